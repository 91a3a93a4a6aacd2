/*
 * Shows the home screen and leads from its buttons to the other top-level states. Initialize ties
 * each button to its target state, Enter brings up the banner, the menu music and the two menus,
 * and Exit takes the menus down again.
 */
#include "game/States/Managers/GameManager/HomeMainState/HomeMainState.h"

#include "engine/audio/AudioSource.h"
#include "game/Managers/SoundManager.h"
#include "game/Shell/AdsManager.h"
#include "game/States/Managers/GameManager/ExitMainState/ExitMainState.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PrepareForMatchMainState.h"
#include "game/States/Managers/GameManager/SettingsMainState/SettingsMainState.h"
#include "game/States/Managers/GameManager/TrophyMainState/TrophyMainState.h"
#include "game/UI/Menus/MainMenus.h"

namespace game_manager {

namespace {
// Next is the state the button leads to, so one template serves all five buttons. The returned
// handler keeps a reference to the state, which therefore has to live as long as the button can be
// clicked.
template <class Next>
std::function<void()> ClickThenGo(HomeMainState& state) {
    return [&state] {
        state.Owner()->OnButtonClicked();
        state.TopMachine()->ChangeState<Next>();
    };
}
}  // namespace

void HomeMainState::Initialize() {
    GameManagerState::Initialize();
    HomeMainMenu* menu = FindMenu<HomeMainMenu>();
    if (!menu) return;
    OnClick(menu->BtnExit, ClickThenGo<ExitMainState>(*this));
    OnClick(menu->BtnKickOff, ClickThenGo<PrepareForMatchMainState>(*this));
    OnClick(menu->BtnKickOff2, ClickThenGo<PrepareForMatchMainState>(*this));
    OnClick(menu->BtnSettings, ClickThenGo<SettingsMainState>(*this));
    OnClick(menu->BtnTrophy, ClickThenGo<TrophyMainState>(*this));
}

void HomeMainState::Enter() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowTopBanner();
    if (SoundManager* sound = SoundManager::Instance()) {
        auto [found, music] = sound->GetAudioSource(GameManager::kMenuMusicSoundId);
        // Coming back from another screen must not restart the tune.
        if (found && music && !music->IsPlaying()) music->Play();
    }
    EnableMenu<BackgroundMainMenu>();
    EnableMenu<HomeMainMenu>();
}

// Only the menus are taken down. The music is left playing, which is why Enter checks it before
// starting it.
void HomeMainState::Exit() {
    DisableMenu<BackgroundMainMenu>();
    DisableMenu<HomeMainMenu>();
}

}  // namespace game_manager

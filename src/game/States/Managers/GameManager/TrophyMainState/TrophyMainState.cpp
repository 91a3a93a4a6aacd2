#include "game/States/Managers/GameManager/TrophyMainState/TrophyMainState.h"

#include "engine/services/KeyValueStore.h"
#include "game/Data/WinRecord.h"
#include "game/States/Managers/GameManager/HomeMainState/HomeMainState.h"
#include "game/UI/Menus/MainMenus.h"

namespace game_manager {

void TrophyMainState::Initialize() {
    GameManagerState::Initialize();
    if (auto* menu = FindMenu<TrophyPanelMenu>())
        OnClick(menu->BtnCancelTrophy, [this] {
            Owner()->OnButtonClicked();
            TopMachine()->ChangeState<HomeMainState>();
        });
}

// The record is read afresh each time: it is written at full time, while this state sleeps.
void TrophyMainState::Enter() {
    if (auto* menu = FindMenu<TrophyPanelMenu>()) menu->ShowRecord(WinRecord::Load(engine::KeyValueStore::Default()));
    EnableMenu<BackgroundMainMenu>();
    EnableMenu<TrophyPanelMenu>();
}

void TrophyMainState::Exit() {
    DisableMenu<BackgroundMainMenu>();
    DisableMenu<TrophyPanelMenu>();
}

}  // namespace game_manager

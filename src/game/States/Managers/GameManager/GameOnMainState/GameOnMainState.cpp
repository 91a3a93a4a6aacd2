#include "game/States/Managers/GameManager/GameOnMainState/GameOnMainState.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/SoundIds.h"
#include "game/Managers/SoundManager.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnState.h"
#include "game/States/Managers/GameManager/GameOnMainState/HalfTimeState/HalfTimeState.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/InitMainState.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchInPlayMainState/MatchInPlayMainState.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/MatchPausedState.h"
#include "game/States/Managers/GameManager/HomeMainState/HomeMainState.h"

namespace game_manager {

void GameOnMainState::AddStates() {
    AddState<game_on::HalfTimeState>();
    AddState<game_on::InitMainState>();
    AddState<game_on::MatchInPlayMainState>();
    AddState<game_on::MatchPausedState>();
    SetInitialState<game_on::InitMainState>();
}

void GameOnMainState::Enter() {
    ++_entries;
    _match.reset();
    AwayTeamData.reset();
    HomeTeamData.reset();
    CpuMatchDifficultyParams = nullptr;
    UserMatchDifficultyParams = nullptr;
    if (GameOnMainMenu* menu = game_on::Menu()) menu->DisableChildren();
    GameManagerHState::Enter();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAudioClip(GameManager::kMenuMusicSoundId);
    EnableMenu<GameOnMainMenu>();
}

void GameOnMainState::Exit() {
    GameManagerHState::Exit();
    DisableMenu<GameOnMainMenu>();
    game_on::ShowTouchControls(false);
    // A quit during the walk-out must not take its tune to the home screen.
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAudioClip(sound_ids::WalkOutTheme);
    PutMatchSceneToSleep();
}

MatchManager* GameOnMainState::Match() const { return _match.get(); }

void GameOnMainState::SetHandedOver(MatchManager& match) {
    _match = match.WeakSelf(&match);
    OnMatchHandedOver.Invoke(match);
}

void GameOnMainState::Quit() {
    engine::Time::SetTimeScale(1.0f);
    TopMachine()->ChangeState<HomeMainState>();
}

void GameOnMainState::Restart() {
    engine::Time::SetTimeScale(1.0f);
    TopMachine()->ChangeState<GameOnMainState>();
}

// The match scene stays loaded behind the menus until the next match replaces it, but it
// must not go on playing there: with the time scale back at 1 the footballers would run,
// the clock tick and the keys steer a match nobody sees. Its objects are switched off.
void GameOnMainState::PutMatchSceneToSleep() {
    std::vector<engine::GameObject*> roots;
    for (const auto& scene : engine::Engine::Current().scenes().loadedScenes()) {
        if (scene->name() != kMatchSceneName) continue;
        for (const auto& object : scene->objects())
            if (!object->IsDestroyed() && !object->transform().parent()) roots.push_back(object.get());
    }
    // Switching off runs the components' OnDisable, which may make or destroy objects.
    for (engine::GameObject* root : roots) root->SetActive(false);
    _match.reset();
}

}  // namespace game_manager

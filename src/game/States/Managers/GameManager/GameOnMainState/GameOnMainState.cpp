#include "game/States/Managers/GameManager/GameOnMainState/GameOnMainState.h"

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Shell/AdsManager.h"

namespace game_manager {

bool GameOnMainState::BuildMatchData() {
    GameManager& owner = *Owner();
    if (!owner.MatchDayMatchSettings || !owner.CpuTeamMatchDayTeam || !owner.UserTeamMatchDayTeam) {
        engine::Log::Error("GameOnMainState: no match has been prepared");
        return false;
    }
    const MatchDifficultyEnum level = owner.MatchDayMatchSettings->MatchDifficulty();
    CpuMatchDifficultyParams = owner.GetMatchDifficultyTeamParam(false, level);
    UserMatchDifficultyParams = owner.GetMatchDifficultyTeamParam(true, level);
    if (!CpuMatchDifficultyParams || !UserMatchDifficultyParams) {
        engine::Log::Error("GameOnMainState: the difficulty table has no row for " +
                           std::string(EnumToString(level)));
        return false;
    }
    try {
        AwayTeamData = MatchLauncher::BuildTeam(*owner.CpuTeamMatchDayTeam, owner.SelectedCpuTeamKitId);
        HomeTeamData = MatchLauncher::BuildTeam(*owner.UserTeamMatchDayTeam, owner.SelectedUserTeamKitId);
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(std::string("GameOnMainState: ") + e.what());
        return false;
    }
    return true;
}

void GameOnMainState::Enter() {
    _handedOver = false;
    _loadSceneOperation.reset();
    AwayTeamData.reset();
    HomeTeamData.reset();
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    // The menu tune gives way to the stadium.
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAudioClip(GameManager::kMenuMusicSoundId);
    if (!BuildMatchData()) return;
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    if (!scenes.IsRegistered(kMatchSceneName)) {
        engine::Log::Error(std::string("GameOnMainState: the scene ") + kMatchSceneName + " is not registered");
        return;
    }
    _loadSceneOperation = scenes.LoadSceneAsync(kMatchSceneName);
}

void GameOnMainState::Execute() {
    if (!_handedOver && _loadSceneOperation && _loadSceneOperation->isDone()) HandOver();
}

void GameOnMainState::HandOver() {
    _handedOver = true;
    MatchManager* match = MatchManager::Instance();
    if (!match) {
        engine::Log::Error("GameOnMainState: the match scene has no MatchManager");
        return;
    }
    match->Init(*CpuMatchDifficultyParams, *UserMatchDifficultyParams, *Owner()->MatchDayMatchSettings,
                AwayTeamData, HomeTeamData);
    match->Invoke_OnInitialize();
    OnMatchHandedOver.Invoke(*match);
}

void GameOnMainState::Exit() { _loadSceneOperation.reset(); }

}  // namespace game_manager

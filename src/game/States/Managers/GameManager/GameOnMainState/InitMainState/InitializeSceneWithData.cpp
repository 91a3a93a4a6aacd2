/*
 * Turns the choices held by the game manager into match data and starts the match object with it.
 * Enter checks the scene, has BuildMatchData fill the game-on machine with two difficulty records
 * and two teams, passes them to the match and moves on to WaitForSceneToInitialize. When the scene
 * check or the data fails, Enter logs the reason and sets a flag, and Execute then quits.
 */
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/InitializeSceneWithData.h"

#include <stdexcept>
#include <string>

#include "engine/core/ContentError.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/InitMainState.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/WaitForSceneToInitialize.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/TeamSelection.h"
#include "game/Utilities/EnumNames.h"

namespace game_manager::game_on::init {

// Fills the difficulty records first and the teams last, so a false result can leave the earlier
// ones already replaced. True means that both records and the match settings are non-null, which
// Enter relies on when it dereferences them.
bool InitializeSceneWithData::BuildMatchData() {
    GameManager& owner = *Owner();
    GameOnMainState& gameOn = *GameOn();
    if (!owner.MatchDayMatchSettings || !owner.CpuTeamMatchDayTeam || !owner.UserTeamMatchDayTeam) {
        engine::Log::Error("InitializeSceneWithData: no match has been prepared");
        return false;
    }
    const MatchDifficultyEnum level = owner.MatchDayMatchSettings->MatchDifficulty();
    gameOn.CpuMatchDifficultyParams = owner.GetMatchDifficultyTeamParam(false, level);
    gameOn.UserMatchDifficultyParams = owner.GetMatchDifficultyTeamParam(true, level);
    if (!gameOn.CpuMatchDifficultyParams || !gameOn.UserMatchDifficultyParams) {
        engine::Log::Error("InitializeSceneWithData: the difficulty table has no row for " +
                           std::string(EnumToString(level)));
        return false;
    }
    // A match chosen without the kit screen (a shortcut) is held to the same rule.
    prepare::StepCpuKitOffUserKit(owner);
    // The kit ids are read after the kit step above, so a change it makes to them reaches the
    // teams. A std::invalid_argument from either team becomes a false result here.
    try {
        gameOn.AwayTeamData = MatchLauncher::BuildTeam(*owner.CpuTeamMatchDayTeam, owner.SelectedCpuTeamKitId);
        gameOn.HomeTeamData = MatchLauncher::BuildTeam(*owner.UserTeamMatchDayTeam, owner.SelectedUserTeamKitId);
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(std::string("InitializeSceneWithData: ") + e.what());
        return false;
    }
    return true;
}

void InitializeSceneWithData::Enter() {
    // Cleared on entry, so a failure from an earlier visit does not make Execute quit this one.
    _failed = false;
    try {
        MatchLauncher::CheckMatchScene();
    } catch (const engine::ContentError& e) {
        engine::Log::Error(std::string("InitializeSceneWithData: ") + e.what());
        _failed = true;
        return;
    }
    MatchManager* match = MatchManager::Instance();
    if (!BuildMatchData()) {
        _failed = true;
        return;
    }
    GameOnMainState& gameOn = *GameOn();
    // The scene marks the home team as the player's; a watched match has none.
    if (!gameOn.IsHomeTeamUserControlled && match->TeamHome()) match->TeamHome()->_isUserControlled = false;
    match->Init(*gameOn.CpuMatchDifficultyParams, *gameOn.UserMatchDifficultyParams, *Owner()->MatchDayMatchSettings,
                gameOn.AwayTeamData, gameOn.HomeTeamData);
    gameOn.SetHandedOver(*match);
    GetMachine<InitMainState>()->ChangeState<WaitForSceneToInitialize>();
}

// Going home from inside Enter would leave the machine mid-change; the next frame will do.
void InitializeSceneWithData::Execute() {
    if (_failed) GameOn()->Quit();
}

}  // namespace game_manager::game_on::init

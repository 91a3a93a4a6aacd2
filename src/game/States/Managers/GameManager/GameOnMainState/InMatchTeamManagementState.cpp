/*
 * Puts team management over a match in progress and copies the user's match-day team onto the home
 * team when the state is left. The screen comes from a finder set by the owner, so the same code
 * serves different menus. Changes are applied on every Exit, with no separate step to confirm or
 * discard them.
 */
#include "game/States/Managers/GameManager/GameOnMainState/InMatchTeamManagementState.h"

#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"
#include "game/States/Managers/GameManager/GameOnMainState/UpdateTeamWithChanges.h"

namespace game_manager::game_on {

PreMatchTeamManagementSubMenu* InMatchTeamManagementState::Screen() const {
    PreMatchTeamManagementSubMenu* screen = _findScreen ? _findScreen() : nullptr;
    if (!screen) engine::Log::Error(StateName() + ": no team-management screen to show");
    return screen;
}

void InMatchTeamManagementState::Enter() {
    const bool filled = PrepareScreen();
    // Enabled even when the screen could not be filled, so the title bar with its back button is
    // there in that case too.
    EnableMenu<::UtilityMainMenu>();
    if (filled) SetScreenShown(true);
}

void InMatchTeamManagementState::Exit() {
    ApplyChangesToTheHomeTeam();
    DisableMenu<::UtilityMainMenu>();
    SetScreenShown(false);
}

// The player's team always plays as the home team.
void InMatchTeamManagementState::ApplyChangesToTheHomeTeam() const {
    MatchManager* match = MatchManager::Instance();
    Team* home = match ? match->TeamHome() : nullptr;
    const GameManager& owner = *Owner();
    if (!home || !owner.UserTeamMatchDayTeam) {
        engine::Log::Error(StateName() + ": no match whose home team could take the changes");
        return;
    }
    UpdateTeamWithChanges(*home, *owner.UserTeamMatchDayTeam, owner);
}

}  // namespace game_manager::game_on

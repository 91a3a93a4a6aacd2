/*
 * Holds the three states of a pause and the menu root they share. Each pause begins in the waiting
 * state, which moves on to the information screen, and team management is opened from there.
 */
#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/MatchPausedState.h"

#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/MatchPausedInfoState.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/MatchTeamManagement.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/WaitForMatchToPauseState.h"

namespace game_manager::game_on {

void MatchPausedState::AddStates() {
    AddState<paused::WaitForMatchToPauseState>();
    AddState<paused::MatchPausedInfoState>();
    AddState<MatchTeamManagement>();
    // The screen is looked up when asked for, not stored here, and is null without a menu.
    GetState<MatchTeamManagement>()->SetScreen([]() -> PreMatchTeamManagementSubMenu* {
        GameOnMainMenu* menu = Menu();
        return menu ? &menu->MatchPausedMenu.TeamManagementMenu : nullptr;
    });
    SetInitialState<paused::WaitForMatchToPauseState>();
}

void MatchPausedState::Enter() {
    if (GameOnMainMenu* menu = Menu()) {
        // Children go off before the root comes on, so just the screen of the current inner state
        // shows.
        menu->MatchPausedMenu.DisableChildren();
        SetSubMenuActive(menu->MatchPausedMenu, true);
    }
    GameOnHState::Enter();
}

void MatchPausedState::Exit() {
    // The inner state leaves first and hides its own screen while the root is still on.
    GameOnHState::Exit();
    if (GameOnMainMenu* menu = Menu()) SetSubMenuActive(menu->MatchPausedMenu, false);
}

void MatchPausedState::OpenTeamManagement() { ChangeState<MatchTeamManagement>(); }

}  // namespace game_manager::game_on

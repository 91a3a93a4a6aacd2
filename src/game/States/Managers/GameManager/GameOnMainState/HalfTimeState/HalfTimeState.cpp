/*
 * Runs half time as a small machine with two screens, the information menu it starts on and team
 * management. Enter clears and shows the shared sub-menu before the base Enter runs, and Exit
 * hides it after the base Exit, so the child screens work inside a visible parent.
 */
#include "game/States/Managers/GameManager/GameOnMainState/HalfTimeState/HalfTimeState.h"

#include "game/Shell/UIHandler.h"
#include "game/States/Managers/GameManager/GameOnMainState/HalfTimeState/HalfTimeTeamManagementState.h"
#include "game/States/Managers/GameManager/GameOnMainState/HalfTimeState/ShowHalfTimeMenuState.h"

namespace game_manager::game_on {

void HalfTimeState::AddStates() {
    AddState<HalfTimeTeamManagementState>();
    // A finder instead of a stored pointer: the menu is looked up at each use, and a missing one
    // gives null.
    GetState<HalfTimeTeamManagementState>()->SetScreen([]() -> PreMatchTeamManagementSubMenu* {
        GameOnMainMenu* menu = Menu();
        return menu ? &menu->HalfTimeMainMenu.HalfTimeTeamManagementMenu : nullptr;
    });
    AddState<half_time::ShowHalfTimeMenuState>();
    SetInitialState<half_time::ShowHalfTimeMenuState>();
}

void HalfTimeState::Enter() {
    if (GameOnMainMenu* menu = Menu()) {
        menu->HalfTimeMainMenu.DisableChildren();
        SetSubMenuActive(menu->HalfTimeMainMenu, true);
    }
    engine::Log::Info(" -------------------------- Half Time Panel Show Called Here");
    if (UIHandler* shell = UIHandler::Instance()) shell->ShowloadingAd();
    ShowTouchControls(false);
    GameOnHState::Enter();
}

void HalfTimeState::Exit() {
    GameOnHState::Exit();
    if (GameOnMainMenu* menu = Menu()) SetSubMenuActive(menu->HalfTimeMainMenu, false);
    engine::Log::Info(" -------------------------- Half Time Panel Hide Called Here");
    // On a quit or restart this would leave the controls showing, so GameOnMainState::Exit hides
    // them after its own base Exit.
    ShowTouchControls(true);
}

void HalfTimeState::OpenTeamManagement() { ChangeState<HalfTimeTeamManagementState>(); }

}  // namespace game_manager::game_on

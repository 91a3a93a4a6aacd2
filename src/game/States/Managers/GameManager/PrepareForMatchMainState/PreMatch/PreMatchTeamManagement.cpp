/*
 * Supplies TeamManagementState with the pre-match sub menu and the way back, and shows or hides
 * the screen as the state is entered and left.
 */
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatchTeamManagement.h"

#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatch.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"

namespace game_manager::prepare {

PreMatchTeamManagementSubMenu* PreMatchTeamManagement::Screen() const {
    auto* menu = FindMenu<PrepareForMatchMainMenu>();
    return menu ? &menu->PreMatchSubMenu.PreMatchTeamManagementSubMenu : nullptr;
}

void PreMatchTeamManagement::OnClickBack() { GetMachine<PreMatch>()->GoToPreviousState(); }

// The screen is not shown when PrepareScreen returns false.
void PreMatchTeamManagement::Enter() {
    if (PrepareScreen()) SetScreenShown(true);
}

void PreMatchTeamManagement::Exit() { SetScreenShown(false); }

}  // namespace game_manager::prepare

/*
 * Frames the way from team choice to kits to the pre-match screens. It keeps the background, the
 * preparation menu and the utility menu up while its child states swap sub menus and set the
 * utility menu's buttons.
 */
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PrepareForMatchMainState.h"

#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatch.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/SelectTeams.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/SelectTeamsKits.h"
#include "game/UI/Menus/MainMenus.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"
#include "game/UI/Menus/UtilityMainMenu.h"

namespace game_manager {

void PrepareForMatchMainState::AddStates() {
    AddState<prepare::PreMatch>();
    AddState<prepare::SelectTeams>();
    AddState<prepare::SelectTeamsKits>();
    SetInitialState<prepare::SelectTeams>();
}

// Sub menus are cleared before the base Enter, so that the one a child state shows is not switched
// off again.
void PrepareForMatchMainState::Enter() {
    if (auto* menu = FindMenu<PrepareForMatchMainMenu>()) menu->DisableAllSubMenus();
    EnableMenu<BackgroundMainMenu>();
    EnableMenu<PrepareForMatchMainMenu>();
    EnableMenu<UtilityMainMenu>();
    GameManagerHState::Enter();
}

void PrepareForMatchMainState::Exit() {
    GameManagerHState::Exit();
    DisableMenu<BackgroundMainMenu>();
    DisableMenu<PrepareForMatchMainMenu>();
    DisableMenu<UtilityMainMenu>();
}

}  // namespace game_manager

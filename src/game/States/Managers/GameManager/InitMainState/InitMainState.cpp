/*
 * Runs start-up as a chain of child states: loading fills the staged Settings and TeamsData, the
 * next state passes them on, and the last waits for input.
 */
#include "game/States/Managers/GameManager/InitMainState/InitMainState.h"

#include "game/States/Managers/GameManager/InitMainState/InitializeDataDependentEntities.h"
#include "game/States/Managers/GameManager/InitMainState/LoadDataFromSource.h"
#include "game/States/Managers/GameManager/InitMainState/WaitForContinueInstruction.h"
#include "game/UI/Menus/MainMenus.h"

namespace game_manager {

void InitMainState::AddStates() {
    AddState<init::InitializeDataDependentEntities>();
    AddState<init::LoadDataFromSource>();
    AddState<init::WaitForContinueInstruction>();
    SetInitialState<init::LoadDataFromSource>();
}

// Old menus and sub menus are cleared before the base Enter, so that what a child state turns on
// is not hidden again.
void InitMainState::Enter() {
    if (::MenuManager* menus = Menus()) menus->DisableAllMenus();
    if (auto* init = FindMenu<InitMainMenu>()) init->DisableAll();
    EnableMenu<BackgroundMainMenu>();
    EnableMenu<InitMainMenu>();
    GameManagerHState::Enter();
}

void InitMainState::Exit() {
    GameManagerHState::Exit();
    DisableMenu<BackgroundMainMenu>();
    DisableMenu<InitMainMenu>();
}

}  // namespace game_manager

#include "game/States/Managers/GameManager/InitMainState/WaitForContinueInstruction.h"

#include "engine/input/Input.h"
#include "game/States/Managers/GameManager/HomeMainState/HomeMainState.h"
#include "game/UI/Menus/MainMenus.h"

namespace game_manager::init {

void WaitForContinueInstruction::Enter() {
    if (auto* menu = FindMenu<InitMainMenu>()) menu->EnableWaitForContinueInstructionSubMenu();
}

void WaitForContinueInstruction::Execute() {
    // Taps count as "any key" in the input layer.
    if (!engine::Input::anyKeyDown()) return;
    TopMachine()->ChangeState<HomeMainState>();
    // The click follows the home screen, which is already up.
    Owner()->OnButtonClicked();
}

void WaitForContinueInstruction::Exit() {
    if (auto* menu = FindMenu<InitMainMenu>()) menu->DisableWaitForContinueInstructionSubMenu();
}

}  // namespace game_manager::init

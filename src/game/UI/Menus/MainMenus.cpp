/*
 * Switches the two start-up sub-menus on and off through their roots, skipping one that has no
 * root. Enabling one does not hide the other, so a caller swapping them must also disable the
 * first.
 */
#include "game/UI/Menus/MainMenus.h"

#include "engine/scene/GameObject.h"

namespace {

void SetShown(BSubMenu& menu, bool shown) {
    if (menu.Root()) menu.Root()->SetActive(shown);
}

}  // namespace

void InitMainMenu::DisableAll() {
    SetShown(LoadMenu, false);
    SetShown(WaitForContinueInstruction, false);
}

void InitMainMenu::EnableLoadSubMenu() { SetShown(LoadMenu, true); }
void InitMainMenu::DisableLoadSubMenu() { SetShown(LoadMenu, false); }
void InitMainMenu::EnableWaitForContinueInstructionSubMenu() { SetShown(WaitForContinueInstruction, true); }
void InitMainMenu::DisableWaitForContinueInstructionSubMenu() { SetShown(WaitForContinueInstruction, false); }

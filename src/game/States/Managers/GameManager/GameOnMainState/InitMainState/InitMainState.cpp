/*
 * Leads from the loading screen to the tap that starts play. The children run in the order load,
 * hand over, wait for the teams, wait for the tap, which is not the order of their registration;
 * each one picks its successor.
 */
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/InitMainState.h"

#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/InitializeSceneWithData.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/LoadGameOnScene.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/WaitForContinueToMatchOnInstruction.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/WaitForSceneToInitialize.h"

namespace game_manager::game_on {

void InitMainState::AddStates() {
    AddState<init::InitializeSceneWithData>();
    AddState<init::LoadGameOnScene>();
    AddState<init::WaitForContinueToMatchOnInstruction>();
    AddState<init::WaitForSceneToInitialize>();
    SetInitialState<init::LoadGameOnScene>();
}

void InitMainState::Enter() {
    if (GameOnMainMenu* menu = Menu()) {
        // Clears whatever an earlier entry left on, so that just the current child's screen shows.
        menu->InitMenu.DisableChildren();
        SetSubMenuActive(menu->InitMenu, true);
    }
    EnableMenu<BackgroundMainMenu>();
    GameOnHState::Enter();
}

void InitMainState::Exit() {
    GameOnHState::Exit();
    if (GameOnMainMenu* menu = Menu()) SetSubMenuActive(menu->InitMenu, false);
    // The tap state also turns the backdrop off, but a quit after a failed load never reaches it.
    DisableMenu<BackgroundMainMenu>();
}

}  // namespace game_manager::game_on

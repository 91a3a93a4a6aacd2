/*
 * Shows the trophy panel and the backdrop from Enter until Exit, while the cancel button, wired in
 * Initialize, sends the top machine to HomeMainState.
 */
#include "game/States/Managers/GameManager/TrophyMainState/TrophyMainState.h"

#include "game/States/Managers/GameManager/HomeMainState/HomeMainState.h"
#include "game/UI/Menus/MainMenus.h"

namespace game_manager {

void TrophyMainState::Initialize() {
    GameManagerState::Initialize();
    // If the panel is not found, no button is wired.
    if (auto* menu = FindMenu<TrophyPanelMenu>())
        OnClick(menu->BtnCancelTrophy, "BtnCancelTrophy", [this] {
            Owner()->OnButtonClicked();
            TopMachine()->ChangeState<HomeMainState>();
        });
}

void TrophyMainState::Enter() {
    EnableMenu<BackgroundMainMenu>();
    EnableMenu<TrophyPanelMenu>();
}

void TrophyMainState::Exit() {
    DisableMenu<BackgroundMainMenu>();
    DisableMenu<TrophyPanelMenu>();
}

}  // namespace game_manager

#pragma once
// "Quit the game?": cancel goes home; confirm saves the settings with the sound manager's
// current values and quits the application.

#include "game/States/Managers/GameManager/GameManagerState.h"

namespace game_manager {

class ExitMainState : public GameManagerState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

    void Instance_OnConfirmQuit();
};

}  // namespace game_manager

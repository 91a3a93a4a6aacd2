#pragma once
// "Press any key": the first key or touch goes to the home screen.

#include "game/States/Managers/GameManager/GameManagerState.h"

namespace game_manager::init {

class WaitForContinueInstruction : public GameManagerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;
};

}  // namespace game_manager::init

#pragma once
// Hands the loaded records to the controller and the saved sound settings to the sound
// manager.

#include "game/States/Managers/GameManager/GameManagerState.h"

namespace game_manager::init {

class InitializeDataDependentEntities : public GameManagerState {
public:
    void Enter() override;
    void Exit() override;
};

}  // namespace game_manager::init

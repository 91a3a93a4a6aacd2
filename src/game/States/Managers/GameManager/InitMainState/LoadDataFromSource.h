#pragma once
// Reads the team list and the saved settings (the authored defaults when there is no
// usable file). Synchronous: the loading message is up for this one frame only.

#include "game/States/Managers/GameManager/GameManagerState.h"

namespace game_manager::init {

class LoadDataFromSource : public GameManagerState {
public:
    void Enter() override;
};

}  // namespace game_manager::init

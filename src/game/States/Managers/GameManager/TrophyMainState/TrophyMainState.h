#pragma once
// The trophy panel over the backdrop: the player's record of matches played to the final
// whistle, read from the key-value store each time the panel opens. Its only way out is
// back home.

#include "game/States/Managers/GameManager/GameManagerState.h"

namespace game_manager {

class TrophyMainState : public GameManagerState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;
};

}  // namespace game_manager

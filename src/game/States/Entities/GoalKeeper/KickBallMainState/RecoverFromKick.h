#pragma once
// Finding its feet after the kick: at least half a second, and until the kick clip has
// ended; then home.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::kick_ball {

class RecoverFromKick : public GoalKeeperState {
public:
    void Enter() override;
    void Execute() override;

    float waitTime = 0.0f;
};

}  // namespace goalkeeper::kick_ball

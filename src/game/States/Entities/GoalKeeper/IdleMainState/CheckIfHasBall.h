#pragma once
// Picks the idle behaviour on entry: holding the ball, or looking after the goal.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::idle {

class CheckIfHasBall : public GoalKeeperState {
public:
    void Enter() override;
};

}  // namespace goalkeeper::idle

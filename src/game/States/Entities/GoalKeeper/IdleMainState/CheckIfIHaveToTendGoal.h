#pragma once
// Empty-handed and idle: back to the goal line as soon as the ball threatens the goal.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::idle {

class CheckIfIHaveToTendGoal : public GoalKeeperState {
public:
    void Execute() override;
};

}  // namespace goalkeeper::idle

#pragma once
// Half a second after the goal kick, the goalkeeper goes home.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::take_goal_kick {

class RecoverFromKick : public GoalKeeperState {
public:
    void Enter() override;
    void Execute() override;

    float waitTime = 0.0f;
};

}  // namespace goalkeeper::take_goal_kick

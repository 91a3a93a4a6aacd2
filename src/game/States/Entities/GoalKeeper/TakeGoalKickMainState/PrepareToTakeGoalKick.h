#pragma once
// A pause before the goalkeeper's first goal kick of the match; later goal kicks go
// straight on.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::take_goal_kick {

class PrepareToTakeGoalKick : public GoalKeeperState {
public:
    void Execute() override;

    // Set once per match, not on entry: only the first goal kick waits.
    float waitTime = 1.0f;
};

}  // namespace goalkeeper::take_goal_kick

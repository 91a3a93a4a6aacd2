#pragma once
// Kicking the ball away after a chase ended outside the own penalty area: the kick chosen
// by the chase (a pass or a clearance, in the goalkeeper's Pass), then a short recovery and
// home. Once the kick has begun nothing interrupts it.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper {

class KickBallMainState : public GoalKeeperHState {
public:
    void AddStates() override;
};

}  // namespace goalkeeper

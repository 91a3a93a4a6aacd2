#pragma once
// Holding a caught ball. A goalkeeper who caught it in the goal mouth first walks a few
// metres out into the pitch; then it stands with the ball until its team calls for the
// counter kick.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::idle {

class HoldBall : public GoalKeeperState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // The walk out of the goal mouth has started during this hold.
    bool _isSteering = false;
    // Where the walk out ends.
    engine::Vec3 _steeringTarget;

private:
    void Instance_OnInstructedToPutBallBackIntoPlay();
};

}  // namespace goalkeeper::idle

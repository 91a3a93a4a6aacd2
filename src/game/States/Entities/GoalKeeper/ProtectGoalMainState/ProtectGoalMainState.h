#pragma once
// While the opponents have the ball the goalkeeper tends its goal line: it keeps a point
// between the posts that follows the ball sideways (damped), re-deciding that point at a
// randomised interval that is shorter for a better goalkeeper, and it watches every shot
// for one aimed at its own goal.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

class Shot;

namespace goalkeeper {

class ProtectGoalMainState : public GoalKeeperState {
public:
    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    // Only the layer of the goals' inner volumes: shots are swept against nothing else.
    int _goalLayerMask = 0;
    // Count-down to the next re-positioning decision (seconds).
    float _timeSinceLastUpdate = 0.0f;
    // The point on the goal line the goalkeeper is moving to.
    engine::Vec3 _steeringTarget;
    // The ball's ground position at the last decision.
    engine::Vec3 _prevBallPosition;

private:
    void Instance_OnBecameTheClosestPlayerToBall();
    void Instance_OnShotTaken(const ::Shot& shot);
    void Instance_OnInstructedToWait();
};

}  // namespace goalkeeper

#pragma once
// The computer's chaser: it runs at the point the ball (or its holder) will have reached in
// half of the chaser's own jogging time, and sprints unless it is already goal-side.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::chase_ball {

class AutomaticChase : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool _isBewteenBallAndTeamGoal = false;
    bool _shouldSprint = false;
    float _distance = 0.0f;
    float _targetSpeed = 0.0f;
    float _timeToTarget = 0.0f;
    float _timeOfTargetToPoint = 0.0f;
    engine::Vec3 _targetPosition;
    engine::Vec3 _targetVelocity;
    engine::Vec3 _targetFuturePosition;
    engine::Vec3 SteeringTarget;
};

}  // namespace infield::chase_ball

#pragma once
// The step across: with no time to dive, the goalkeeper walks straight to the intercept
// point at its tending speed and catches the ball as soon as it comes within reach,
// whatever its height. Standing on the point half a second without the ball, or half a
// second after the walk there should have brought it, it gives up and goes back to tending
// its line.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::intercept_shot {

class MoveToInterceptPoint : public GoalKeeperState {
public:
    void Enter() override;
    void Execute() override;
    void OnAnimatorExecuteIK(int layerIndex) override;
    void Exit() override;

    // Copied from the plan.
    engine::Vec3 _dirOfPlayerToInitialBallInterceptPoint;
    engine::Vec3 _initialBallInterceptPoint;
    engine::Vec3 _relativeBallPositionAtInitialBallInterceptPoint;

    float _animatorHeightValue = 0.0f;
    float _turn = -1.0f;
    engine::Vec3 _relativeDirectionOfPlayerToBallInterceptPoint;
    // Count-down once standing on the intercept point.
    float _waitTime = 0.0f;
    // Seconds the walk to the intercept point takes at the tending speed, and seconds spent
    // on the way so far: the count-down starts by then even if the goalkeeper is not there.
    float _walkTime = 0.0f;
    float _timeOnTheWay = 0.0f;
    bool _isCountingDown = false;
    // The ball came within reach and was caught. One catch per interception: a ball let go
    // before the clip is over (play stopped meanwhile) is not caught again.
    bool _hasCaught = false;
    // The catch clip has closed the hands on the ball.
    bool _hasGrabbedBall = false;
    // Seconds since the catch began, while the hands have not closed on the ball yet.
    float _timeSinceCatch = 0.0f;

private:
    void Instance_OnInstructedToInteractWithBall();
};

}  // namespace goalkeeper::intercept_shot

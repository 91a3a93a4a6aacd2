#pragma once
// The dive: the goalkeeper throws itself from where it stands towards the intercept point,
// as far as its dive reaches, and takes the ball into its hands when the ball comes within
// reach while the dive has carried it to its end point. The hands and the look reach for
// the ball over its last metres. A dive whose ball never comes is given up shortly after
// the ball was due; either way the goalkeeper is idle once the dive clip has ended.

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::intercept_shot {

class DiveToInterceptPoint : public GoalKeeperState {
public:
    void Enter() override;
    void Execute() override;
    void OnAnimatorExecuteIK(int layerIndex) override;
    void Exit() override;

    // Copied from the plan.
    float _initDistOfBallToBallInterceptPoint = 0.0f;
    float _timeOfBallToInitialBallInterceptPoint = 0.0f;
    engine::Vec3 _dirOfPlayerToInitialBallInterceptPoint;
    engine::Vec3 _initialBallInterceptPoint;
    engine::Vec3 _relativeBallPositionAtInitialBallInterceptPoint;

    // How far the dive carries the goalkeeper, and where it ends.
    float _playerDiveDistance = 0.0f;
    engine::Vec3 _finalBallInterceptPoint;
    // Count-down to giving the dive up.
    float _waitTime = 0.0f;
    bool _hasGrabbedBall = false;
    // A parry is never played: every ball within reach is caught.
    bool _hasSavedBall = false;
    bool _isBallCatchable = true;
    float _animatorHeightValue = 0.0f;
    float _turn = -1.0f;
    engine::Vec3 _relativeDirectionOfPlayerToBallInterceptPoint;
    // Hand weight after the catch, letting go of the ball slowly.
    float _initHandWeight = 1.0f;
    // The last approach weight of hands and look.
    float _weightMultiplier = 0.0f;
    engine::Vec3 _normalizedBallPosition;

    // The hands' and the look's weight while the ball approaches.
    float ApproachWeight();
    bool IsGivenUp() const { return !_hasGrabbedBall && _waitTime <= 0.0f; }
};

}  // namespace goalkeeper::intercept_shot

#pragma once
// The interception plan, made once on entry from the shot record: the point of the ball's
// path on the ground nearest to the goalkeeper, when the ball gets there, how high it will
// be, and whether the goalkeeper could walk there with more than half a second to spare
// (then it dives) or not (then it steps across).

#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::intercept_shot {

// The ball's height at the intercept point as a share of the goalkeeper's reach (jump
// height plus body height, three quarters of it), 0 at the feet to 1 at full stretch.
float InterceptHeightValue(const Player& keeper, const engine::Vec3& relativeBallPosition);
// -1 for the goalkeeper's left, 1 for its right; straight ahead counts as left.
float InterceptSideValue(const Player& keeper, const engine::Vec3& directionToInterceptPoint,
                         engine::Vec3& relativeDirection);

class CheckIfIShouldDiveOrMoveToInterceptPoint : public GoalKeeperState {
public:
    void Enter() override;

    engine::Vec3 _normalizedBallInitialPosition;
    engine::Vec3 _normalizedShotTarget;
    engine::Vec3 _normalizedPlayerPosition;
    engine::Vec3 _initialBallInterceptPoint;
    float _initDistOfBallToBallInterceptPoint = 0.0f;
    float _timeOfBallToInitialBallInterceptPoint = 0.0f;
    engine::Vec3 _ballPositionAtInitialBallInterceptPoint;
    engine::Vec3 _relativeBallPositionAtInitialBallInterceptPoint;
    engine::Vec3 _dirOfPlayerToInitialBallInterceptPoint;
    float _playerDiveDistance = 0.0f;
};

}  // namespace goalkeeper::intercept_shot

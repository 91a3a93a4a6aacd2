#include "game/States/Entities/GoalKeeper/InterceptShotMainState/CheckIfIShouldDiveOrMoveToInterceptPoint.h"

#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/DiveToInterceptPoint.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/MoveToInterceptPoint.h"

using engine::Vec3;

namespace goalkeeper::intercept_shot {

namespace {
// A shot that leaves the goalkeeper more than this much time over its walk to the
// intercept point is dived at; with less it steps across.
constexpr float kDiveSpareTime = 0.5f;
}  // namespace

float InterceptHeightValue(const Player& keeper, const Vec3& relativeBallPosition) {
    const float reach = (keeper.ActuaJumpHeight + keeper.Height) * 0.75f;
    const float h = relativeBallPosition.y / reach;
    // Written so that an undefined height (no prediction possible) reads as the feet too.
    if (!(h > 0.0f)) return 0.0f;
    return h > 1.0f ? 1.0f : h;
}

float InterceptSideValue(const Player& keeper, const Vec3& directionToInterceptPoint, Vec3& relativeDirection) {
    relativeDirection = keeper.transform().InverseTransformDirection(directionToInterceptPoint);
    return relativeDirection.x > 0.0f ? 1.0f : -1.0f;
}

void CheckIfIShouldDiveOrMoveToInterceptPoint::Enter() {
    Player* owner = Owner();
    // Tending the line may have left the goalkeeper walking; the interception moves it
    // itself from here on, and a walk nobody re-aims any more would carry it off its path.
    owner->RPGMovement()->SetSteeringOff();

    const ::Shot& shot = owner->Shot;
    const float v = shot.KickPower();
    _normalizedBallInitialPosition = shot.FromPosition().Flat();
    _normalizedShotTarget = shot.ToPosition().Flat();
    _normalizedPlayerPosition = owner->Position();

    const Vec3 b = _normalizedBallInitialPosition;
    const Vec3 p = _normalizedPlayerPosition;
    const Vec3 i = owner->GetPointOrthogonalToLine(b, _normalizedShotTarget, p);
    _initialBallInterceptPoint = i;
    _initDistOfBallToBallInterceptPoint = Vec3::Distance(i, b);
    _timeOfBallToInitialBallInterceptPoint = _initDistOfBallToBallInterceptPoint / v;
    _ballPositionAtInitialBallInterceptPoint = Ball::Instance()->FuturePosition(_timeOfBallToInitialBallInterceptPoint);
    _relativeBallPositionAtInitialBallInterceptPoint =
        owner->transform().InverseTransformPoint(_ballPositionAtInitialBallInterceptPoint);
    _dirOfPlayerToInitialBallInterceptPoint = Vec3(i.x - p.x, 0.0f, i.z - p.z);
    const float walkTime = Vec3::Distance(i, p) / owner->TendGoalSpeed();

    // A comparison that fails (an undefined ball time) steps across.
    if (_timeOfBallToInitialBallInterceptPoint > walkTime + kDiveSpareTime) {
        auto* dive = Machine()->GetState<DiveToInterceptPoint>();
        dive->_initDistOfBallToBallInterceptPoint = _initDistOfBallToBallInterceptPoint;
        dive->_timeOfBallToInitialBallInterceptPoint = _timeOfBallToInitialBallInterceptPoint;
        dive->_dirOfPlayerToInitialBallInterceptPoint = _dirOfPlayerToInitialBallInterceptPoint;
        dive->_initialBallInterceptPoint = _initialBallInterceptPoint;
        dive->_relativeBallPositionAtInitialBallInterceptPoint = _relativeBallPositionAtInitialBallInterceptPoint;
        dive->_playerDiveDistance = _playerDiveDistance;
        Machine()->ChangeState<DiveToInterceptPoint>();
    } else {
        auto* move = Machine()->GetState<MoveToInterceptPoint>();
        move->_dirOfPlayerToInitialBallInterceptPoint = _dirOfPlayerToInitialBallInterceptPoint;
        move->_initialBallInterceptPoint = _initialBallInterceptPoint;
        move->_relativeBallPositionAtInitialBallInterceptPoint = _relativeBallPositionAtInitialBallInterceptPoint;
        Machine()->ChangeState<MoveToInterceptPoint>();
    }
}

}  // namespace goalkeeper::intercept_shot

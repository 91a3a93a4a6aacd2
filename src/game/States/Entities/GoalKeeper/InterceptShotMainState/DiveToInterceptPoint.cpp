#include "game/States/Entities/GoalKeeper/InterceptShotMainState/DiveToInterceptPoint.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/IdleMainState.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/CheckIfIShouldDiveOrMoveToInterceptPoint.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/GoalKeeperBallActions.h"
#include "game/Utilities/ActionUtility.h"

using engine::AvatarIKGoal;
using engine::Vec3;

namespace goalkeeper::intercept_shot {

namespace {
// The dive is given up this long after the ball was due at the intercept point.
constexpr float kGiveUpDelay = 0.1f;
// A shot with no usable speed has no time of arrival; the dive then waits this long for
// the ball instead of for ever (nothing else ends an interception).
constexpr float kUntimedDiveWait = 3.0f;
// The hands reach for the ball over its last metres to the intercept point.
constexpr float kReachOutDistance = 5.0f;
// After a catch the hands let go of the ball's sides at this rate (weight per second)...
constexpr float kCaughtHandFade = 0.25f;
// ...and after a dive given up at this one.
constexpr float kGivenUpHandFade = 0.125f;

void PlaceOnTargets(engine::Animator& animator, const BallReference* reference) {
    if (!reference) return;
    const IKTargets& t = reference->BallIkTargets();
    if (t.IkTargetLeft()) animator.SetIKPosition(AvatarIKGoal::LeftHand, t.IkTargetLeft()->position());
    if (t.IkTargetRight()) animator.SetIKPosition(AvatarIKGoal::RightHand, t.IkTargetRight()->position());
}
}  // namespace

void DiveToInterceptPoint::Enter() {
    Player* owner = Owner();
    _hasGrabbedBall = false;
    _hasSavedBall = false;
    _initHandWeight = 1.0f;
    _waitTime = _timeOfBallToInitialBallInterceptPoint + kGiveUpDelay;
    if (!std::isfinite(_waitTime)) _waitTime = kUntimedDiveWait;
    _playerDiveDistance = std::fmin(_dirOfPlayerToInitialBallInterceptPoint.magnitude(), owner->ActuaDiveDistance);
    _isBallCatchable = true;
    // A goalkeeper already standing on the ball's path dives on the spot.
    _finalBallInterceptPoint =
        owner->Position() + _dirOfPlayerToInitialBallInterceptPoint.normalized() * _playerDiveDistance;
    _animatorHeightValue = InterceptHeightValue(*owner, _relativeBallPositionAtInitialBallInterceptPoint);
    _turn = InterceptSideValue(*owner, _dirOfPlayerToInitialBallInterceptPoint,
                               _relativeDirectionOfPlayerToBallInterceptPoint);

    SetBool(owner, "IsBallCatchable", true);
    SetFloatNow(owner, "Height", _animatorHeightValue);
    SetFloatNow(owner, "Turn", _turn);
    SetTrigger(owner, "Dive");
}

void DiveToInterceptPoint::Execute() {
    Player* owner = Owner();
    Ball* ball = Ball::Instance();
    const float dt = engine::Time::deltaTime();

    // The stand-in ball the hands aim at sits on the real one, turned the goalkeeper's way.
    if (owner->_ballReference) {
        engine::Transform& ref = owner->_ballReference->transform();
        if (ref.parent()) ref.SetParent(nullptr);
        ref.SetPositionAndRotation(ball->Position(), owner->Rotation());
    }

    owner->SetPosition(
        Vec3::MoveTowards(owner->Position(), _finalBallInterceptPoint, owner->RPGMovement()->Speed * dt));
    _waitTime -= dt;

    const bool withinReach =
        owner->IsBallWithinControllableDistance(ball->NormalizedPosition(), _initialBallInterceptPoint) &&
        owner->IsBallWithinControllableDistance(owner->Position(), _finalBallInterceptPoint);

    if (IsGivenUp()) {
        // Too late: get up again.
        SetTrigger(owner, "Exit");
    } else if (withinReach && !_hasGrabbedBall) {
        _hasGrabbedBall = true;
        owner->HasBall = true;
        // A footballer who had the ball at its feet, or was about to receive it, loses it to
        // the hands, as to a tackle.
        TakeBallFromItsHolder(*owner);
        ball->DisablePhysics();
        ball->Trap();
        ActionUtility::Invoke_Action(owner->OnGoalKeeperGainedControlOfBall);
        SetTrigger(owner, "Exit");
    }

    if (_hasGrabbedBall) {
        if (IsLayerAtRest(*owner, kDiveLayer)) SuperMachine()->ChangeState<IdleMainState>();
        // A ball let go (play stopped during the dive) is a ball in play again.
        if (owner->HasBall) PutBallInHand(owner->_ballRightHand);
    } else if (IsGivenUp() && IsLayerAtRest(*owner, kDiveLayer)) {
        SuperMachine()->ChangeState<IdleMainState>();
    }
}

float DiveToInterceptPoint::ApproachWeight() {
    _normalizedBallPosition = Ball::Instance()->NormalizedPosition();
    const float d = Vec3::Distance(_normalizedBallPosition, _initialBallInterceptPoint);
    if (d > kReachOutDistance) return 0.0f;
    const float r = d / _initDistOfBallToBallInterceptPoint;
    const float w = r > 0.01f ? 1.0f - r : 1.0f;
    _weightMultiplier = engine::Mathf::Clamp(w, 0.0f, 1.0f);
    return _weightMultiplier;
}

void DiveToInterceptPoint::OnAnimatorExecuteIK(int /*layerIndex*/) {
    Player* owner = Owner();
    engine::Animator* animator = owner->Animator();
    if (!animator) return;
    const float dt = engine::Time::deltaTime();
    if (_hasGrabbedBall) {
        _initHandWeight -= kCaughtHandFade * dt;
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, _initHandWeight);
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, _initHandWeight);
        PlaceOnTargets(*animator, owner->_ballReference);
    } else if (IsGivenUp()) {
        for (AvatarIKGoal hand : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand})
            animator->SetIKPositionWeight(hand, animator->GetIKPositionWeight(hand) - kGivenUpHandFade * dt);
    } else {
        const float w = ApproachWeight();
        animator->SetLookAtWeight(w);
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, w);
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, w);
        animator->SetLookAtPosition(Ball::Instance()->Position());
        PlaceOnTargets(*animator, owner->_ballReference);
    }
}

void DiveToInterceptPoint::Exit() {
    ::RPGMovement* movement = Owner()->RPGMovement();
    movement->Steer = false;
    movement->Track = false;
}

}  // namespace goalkeeper::intercept_shot

#include "game/States/Entities/GoalKeeper/InterceptShotMainState/MoveToInterceptPoint.h"

#include <limits>

#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/IdleMainState.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/CheckIfIShouldDiveOrMoveToInterceptPoint.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/GoalKeeperBallActions.h"
#include "game/States/Entities/GoalKeeper/ProtectGoalMainState/ProtectGoalMainState.h"
#include "game/Utilities/ActionUtility.h"

using engine::AvatarIKGoal;
using engine::Vec3;

namespace goalkeeper::intercept_shot {

namespace {
// Standing this close to the intercept point counts as having arrived (metres)...
constexpr float kArrivedDistance = 0.3f;
// ...and after this long there without the ball the goalkeeper gives up (seconds).
constexpr float kGiveUpWait = 0.5f;
}  // namespace

void MoveToInterceptPoint::Enter() {
    Player* owner = Owner();
    _waitTime = kGiveUpWait;
    _hasCaught = false;
    _hasGrabbedBall = false;
    _isCountingDown = false;
    _timeSinceCatch = 0.0f;
    _timeOnTheWay = 0.0f;
    const float tendGoalSpeed = owner->TendGoalSpeed();
    _walkTime = tendGoalSpeed > 0.0f ? _dirOfPlayerToInitialBallInterceptPoint.magnitude() / tendGoalSpeed
                                     : std::numeric_limits<float>::infinity();
    owner->HasBall = false;
    _subscriptions.Add<&MoveToInterceptPoint::Instance_OnInstructedToInteractWithBall>(
        owner->OnInstructedToInteractWithBall, this);
    _animatorHeightValue = InterceptHeightValue(*owner, _relativeBallPositionAtInitialBallInterceptPoint);
    _turn = InterceptSideValue(*owner, _dirOfPlayerToInitialBallInterceptPoint,
                               _relativeDirectionOfPlayerToBallInterceptPoint);
    SetFloatNow(owner, "Turn", _turn);
}

void MoveToInterceptPoint::Execute() {
    Player* owner = Owner();
    Ball* ball = Ball::Instance();
    const float dt = engine::Time::deltaTime();

    owner->SetPosition(Vec3::MoveTowards(owner->Position(), _initialBallInterceptPoint, owner->TendGoalSpeed() * dt));

    bool isGivingUp = false;
    if (!owner->HasBall) {
        // Standing on the point, or as long on the way as the walk there takes. A goalkeeper
        // put somewhere else meanwhile (its team's set-up when the ends change at half time)
        // would otherwise walk after a ball long gone for as far as it was put, and catch
        // whatever ball it met at the end, in the other goalkeeper's hands as readily as any.
        _timeOnTheWay += dt;
        const bool isThere = Vec3::Distance(owner->Position(), _initialBallInterceptPoint) <= kArrivedDistance;
        if ((isThere || _timeOnTheWay >= _walkTime) && !_isCountingDown) {
            _isCountingDown = true;
            SetFloatNow(owner, "Turn", 0.0f);
        } else if (_isCountingDown) {
            _waitTime -= dt;
            isGivingUp = _waitTime <= 0.0f;
        }
    }

    if (!_hasCaught && !owner->HasBall && owner->IsBallWithinControllableDistance()) {
        ::RPGMovement* movement = owner->RPGMovement();
        if (movement->Steer) movement->SetSteeringOff();
        _hasCaught = true;
        // A footballer who had the ball at its feet, or was about to receive it, loses it to
        // the hands, as to a tackle.
        TakeBallFromItsHolder(*owner);
        ball->DisablePhysics();
        ball->transform().SetRotation(owner->Rotation());
        owner->HasBall = true;
        ActionUtility::Invoke_Action(owner->OnGoalKeeperGainedControlOfBall);
        SetFloatNow(owner, "Height", _animatorHeightValue);
        SetTrigger(owner, "CatchBall");
    } else if (owner->HasBall && !_hasGrabbedBall) {
        // The catch clip closes the hands on the ball at its contact frame; if that frame
        // never comes the hands close all the same, or the goalkeeper would stand here for
        // good with the ball hanging in front of it.
        _timeSinceCatch += dt;
        if (_timeSinceCatch >= kContactTimeout) Instance_OnInstructedToInteractWithBall();
    }

    // The ball did not come: back to the line. Decided after the catch, so that a ball
    // arriving on this very frame is caught and the catch played out to holding the ball;
    // caught on the way out, it stayed frozen where it was caught while the goalkeeper,
    // believing it held it, tended its line and went home instead of putting it back.
    if (isGivingUp && !owner->HasBall) {
        SuperMachine()->ChangeState<ProtectGoalMainState>();
        return;
    }

    if (_hasGrabbedBall) {
        if (IsLayerAtRest(*owner, kCatchLayer)) SuperMachine()->ChangeState<IdleMainState>();
        // A ball let go is a ball in play again, no longer carried.
        if (owner->HasBall) PutBallInHand(owner->_ballRightHand);
    }
}

void MoveToInterceptPoint::OnAnimatorExecuteIK(int /*layerIndex*/) {
    if (_hasGrabbedBall) return;
    Player* owner = Owner();
    engine::Animator* animator = owner->Animator();
    if (!animator) return;
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, animator->GetFloat("WeightHandLeft"));
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, animator->GetFloat("WeightHandRight"));
    const IKTargets& targets = Ball::Instance()->BallIkTargets;
    if (targets.IkTargetLeft()) animator->SetIKPosition(AvatarIKGoal::LeftHand, targets.IkTargetLeft()->position());
    if (targets.IkTargetRight()) animator->SetIKPosition(AvatarIKGoal::RightHand, targets.IkTargetRight()->position());
}

void MoveToInterceptPoint::Exit() {
    Player* owner = Owner();
    _subscriptions.Clear();
    owner->RPGMovement()->Steer = false;
    owner->RPGMovement()->Track = false;
}

void MoveToInterceptPoint::Instance_OnInstructedToInteractWithBall() {
    // The hands close on a ball caught and still held; one let go meanwhile stays let go,
    // or the goalkeeper would believe it held a ball others play on with.
    if (!Owner()->HasBall) return;
    _hasGrabbedBall = true;
}

}  // namespace goalkeeper::intercept_shot

#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/AutomaticChase.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/TackleMainState/TackleMainState.h"

using engine::Vec3;

namespace infield::chase_ball {

void AutomaticChase::Enter() {
    Player* owner = Owner();
    SteeringTarget = Ball::Instance()->NormalizedPosition();
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetMoveTarget(SteeringTarget);
    movement->SetRotateFacePosition(SteeringTarget);
    movement->SetSteeringOn();
    movement->SetTrackingOn();
    _stillHolder = nullptr;
    _stillHolderTime = 0.0f;
}

void AutomaticChase::Execute() {
    Player* owner = Owner();
    Ball* ball = Ball::Instance();
    Player* holder = ball->CurrentOwner;

    // Win the ball: tackle its holder, or take a loose ball that is low enough. A team-mate
    // with the ball at its feet keeps it. A holder standing on the ball is tackled: walking
    // up to it, the chaser would come within its control reach before its tackle reach and
    // merely take the ball over. The rest of the frame still runs after either change.
    const bool heldAtFeet = holder && IsBallAtHoldersFeet(holder);
    const bool heldByTeamMate = heldAtFeet && owner->IsTeamMate(holder);
    const bool pressing = IsPressingAStillHolder(holder);
    if (heldAtFeet && !heldByTeamMate && owner->IsBallTacklable())
        SuperMachine()->ChangeState<TackleMainState>();
    else if (!heldByTeamMate && !pressing && owner->IsBallContrallable())
        SuperMachine()->ChangeState<ControlBallMainState>();

    _timeToTarget = Vec3::Distance(owner->Position(), ball->NormalizedPosition()) / owner->ActualJogSpeed;

    // Whoever has the ball now: a change above may have handed it over.
    holder = ball->CurrentOwner;
    WatchForAStillHolder(holder);
    Vec3 direction;
    if (IsPressingAStillHolder(holder)) {
        // A holder who stands keeps the speed and direction of its last run, so aiming ahead
        // of it parks the chaser at its side with the ball just out of reach.
        _targetPosition = ball->NormalizedPosition();
        _targetSpeed = 0.0f;
        direction = Vec3::zero();
    } else if (!holder) {
        _targetPosition = ball->Position();
        _targetVelocity = ball->Rigidbody->velocity();
        _targetSpeed = _targetVelocity.magnitude();
        direction = _targetVelocity;
    } else {
        ::RPGMovement* holderMovement = holder->RPGMovement();
        _targetPosition = holder->Position();
        _targetSpeed = holderMovement->Speed;
        direction = holderMovement->MovementDirection;
    }

    // Aim where the target will be after half of the chaser's own jogging time.
    _distance = _targetSpeed * _timeToTarget * 0.5f;
    _targetFuturePosition = _targetPosition + direction.normalized() * _distance;
    SteeringTarget = _targetFuturePosition;

    // Goal-side chasers jog; the others sprint to get back. The second test can only come
    // true if the aim point were farther than the chaser's own time allows, which the aim
    // above never produces.
    _isBewteenBallAndTeamGoal =
        owner->IsPositionBetweenTwoPoints(ball->Position(), owner->TeamGoal()->Position(), owner->Position());
    _timeOfTargetToPoint =
        _targetSpeed > 0.0f ? Vec3::Distance(_targetPosition, _targetFuturePosition) / _targetSpeed : 0.0f;
    _shouldSprint = !_isBewteenBallAndTeamGoal || _timeOfTargetToPoint > _timeToTarget;

    ::RPGMovement* movement = owner->RPGMovement();
    if (_shouldSprint) {
        movement->Speed = owner->ActualSprintSpeed;
        SetForward(owner, owner->SprintAnimatorValue);
    } else {
        movement->Speed = owner->ActualJogSpeed;
        SetForward(owner, 0.5f);
    }
    movement->SetMoveTarget(SteeringTarget);
    movement->SetRotateFacePosition(SteeringTarget);
}

void AutomaticChase::WatchForAStillHolder(const Player* holder) {
    const Player* owner = Owner();
    // Only an opponent with the ball at its feet: one waiting for a pass to arrive stands
    // still too, and the ball on its way is no reason to run at it.
    const bool onTheBall = holder && holder != owner && !owner->IsTeamMate(holder) && IsBallAtHoldersFeet(holder);
    if (!onTheBall || holder != _stillHolder ||
        Vec3::Distance(holder->Position(), _stillHolderPosition) > kStillHolderTolerance) {
        _stillHolder = onTheBall ? holder : nullptr;
        if (onTheBall) _stillHolderPosition = holder->Position();
        _stillHolderTime = 0.0f;
        return;
    }
    _stillHolderTime += engine::Time::deltaTime();
}

bool AutomaticChase::IsPressingAStillHolder(const Player* holder) const {
    return holder && holder == _stillHolder && _stillHolderTime >= kStillHolderPressDelay;
}

void AutomaticChase::Exit() {
    Player* owner = Owner();
    owner->RPGMovement()->SetSteeringOff();
    owner->RPGMovement()->SetTrackingOff();
    SetForwardNow(owner, 0.0f);
}

}  // namespace infield::chase_ball

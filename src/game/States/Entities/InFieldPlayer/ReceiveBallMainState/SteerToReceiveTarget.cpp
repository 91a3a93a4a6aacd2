/*
 * Runs a pass receiver to its target and falls back to chasing the ball when it would be late.
 * Enter compares the ball's time with the jog time to choose between jogging and sprinting, and
 * hands the target to the movement component. Execute checks for arrival and drives the animation,
 * while ManualExecute re-checks the timing of a sprint or re-aims at the moving ball. The time and
 * target fields must be set before Enter, which computes everything from them.
 */
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/SteerToReceiveTarget.h"

#include "engine/physics/Physics.h"
#include "engine/core/Random.h"
#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/WaitForBallAtReceiveTarget.h"

using engine::Vec3;

namespace infield::receive_ball {

float LimitRunSpeed(const Player& player, float speed) {
    // The negated test also catches NaN, for which every comparison is false; `speed <
    // ActualJogSpeed` would let it through.
    if (!(speed >= player.ActualJogSpeed)) return player.ActualJogSpeed;
    if (speed > player.ActualSprintSpeed) return player.ActualSprintSpeed;
    return speed;
}

void SteerToReceiveTarget::Enter() {
    Player* owner = Owner();
    const float distance = Vec3::Distance(owner->Position(), _steeringTarget);
    const float jogTime = distance / owner->ActualJogSpeed;
    _isSprinting = _ballTime <= jogTime;
    // Decided afresh for every pass: a receiver that can jog there in time runs to the
    // target whatever it did on an earlier pass.
    _isNoLongeSteeringToTarget = false;
    if (_isSprinting) {
        // The draw shortens the time allowed, so receivers do not all run at the bare minimum: 20
        // units in 4 s with a draw of 0.5 asks for a speed of 10, not 5, before the limits apply.
        _speed = LimitRunSpeed(*owner, distance / (_ballTime * engine::Random::value()));
        const float runTime = distance / _speed;
        // The sprint limit can still make the run too slow. At a limited speed of 8, 20 units take
        // 2.5 s, so a ball time of 2 s starts the chase at once.
        _isNoLongeSteeringToTarget = _ballTime < runTime;
        if (!_isNoLongeSteeringToTarget) owner->RPGMovement()->Speed = _speed;
    }
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetMoveTarget(_steeringTarget);
    movement->SetRotateFacePosition(_steeringTarget);
    movement->SetSteeringOn();
    movement->SetTrackingOn();
    SetTrigger(owner, "Move");
}

void SteerToReceiveTarget::Execute() {
    Player* owner = Owner();
    if (owner->IsAtTarget(_steeringTarget)) Machine()->ChangeState<WaitForBallAtReceiveTarget>();
    SetForwardFixedStep(owner, _isSprinting ? owner->SprintAnimatorValue : 0.5f);
}

void SteerToReceiveTarget::ManualExecute() {
    Player* owner = Owner();
    if (_isNoLongeSteeringToTarget) {
        // Too late for the target: head for where the ball will be in half the time it
        // takes to get to it.
        Ball* ball = Ball::Instance();
        _targetPosition = ball->Position();
        _targetVelocity = ball->Rigidbody->velocity();
        _targetSpeed = _targetVelocity.magnitude();
        _timeToTarget = Vec3::Distance(owner->Position(), ball->NormalizedPosition()) / _speed;
        // A receiver 10 units away at speed 5 needs 2 s; a ball moving at 6 is then met 6 units
        // ahead of its position, half of the 12 it would cover.
        _distance = _timeToTarget * _targetSpeed * 0.5f;
        _targetFuturePosition = _targetPosition + _targetVelocity.normalized() * _distance;
        // Overwriting the target makes the arrival check in Execute test the interception point,
        // not the original pass target.
        _steeringTarget = _targetFuturePosition;
        owner->RPGMovement()->SetMoveTarget(_steeringTarget);
        owner->RPGMovement()->SetRotateFacePosition(_steeringTarget);
    } else if (_isSprinting) {
        _timeToTarget = Vec3::Distance(owner->Position(), _steeringTarget) / _speed;
        // Once this turns true the branch above takes over, and nothing sets it back until the
        // next Enter.
        _isNoLongeSteeringToTarget = _ballTime < _timeToTarget;
    }
}

void SteerToReceiveTarget::Exit() {
    Player* owner = Owner();
    owner->RPGMovement()->SetSteeringOff();
    owner->RPGMovement()->SetTrackingOff();
    SetForwardNow(owner, 0.0f);
    ResetTrigger(owner, "Move");
}

}  // namespace infield::receive_ball

/*
 * Runs a footballer to a point and calls OnArrived, which the derived class supplies, once it is
 * there. Target, speed and sprint flag come in through setters and may change during the run.
 * Enter and ManualExecute copy target and speed into the movement component, while Execute reads
 * the target and flag directly.
 */
#include "game/States/Entities/InFieldPlayer/SteerToPointState.h"

#include "game/Movement/RPGMovement.h"

namespace infield {

void SteerToPointState::Enter() {
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetMoveTarget(_steeringTarget);
    movement->SetRotateFacePosition(_steeringTarget);
    movement->Speed = _steeringSpeed;
    movement->SetSteeringOn();
    movement->SetTrackingOn();
    SetTrigger(owner, "Move");
}

void SteerToPointState::Execute() {
    Player* owner = Owner();
    if (owner->IsAtTarget(_steeringTarget)) OnArrived();
    SetForwardFixedStep(owner, _isSprinting ? owner->SprintAnimatorValue : 0.5f);
}

void SteerToPointState::ManualExecute() {
    ::RPGMovement* movement = Owner()->RPGMovement();
    // Repeated so that a target or speed set since the last tick takes effect without entering the
    // state again.
    movement->SetMoveTarget(_steeringTarget);
    movement->SetRotateFacePosition(_steeringTarget);
    movement->Speed = _steeringSpeed;
}

void SteerToPointState::Exit() {
    Player* owner = Owner();
    owner->RPGMovement()->SetSteeringOff();
    owner->RPGMovement()->SetTrackingOff();
    SetForwardNow(owner, 0.0f);
    ResetTrigger(owner, "Move");
}

}  // namespace infield

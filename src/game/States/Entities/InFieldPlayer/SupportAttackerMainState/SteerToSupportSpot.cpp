#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/SteerToSupportSpot.h"

#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/WaitAtSupportSpot.h"

namespace infield::support_attacker {

void SteerToSupportSpot::Enter() {
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetMoveTarget(_steeringTarget);
    movement->SetRotateFacePosition(_steeringTarget);
    movement->Speed = _steeringSpeed;
    movement->SetSteeringOn();
    movement->SetTrackingOn();
    SetTrigger(owner, "Move");
}

void SteerToSupportSpot::Execute() {
    Player* owner = Owner();
    if (owner->IsAtTarget(_steeringTarget)) Machine()->ChangeState<WaitAtSupportSpot>();
    SetForwardFixedStep(owner, _isSprinting ? owner->SprintAnimatorValue : 0.5f);
}

void SteerToSupportSpot::ManualExecute() {
    ::RPGMovement* movement = Owner()->RPGMovement();
    movement->SetMoveTarget(_steeringTarget);
    movement->SetRotateFacePosition(_steeringTarget);
    movement->Speed = _steeringSpeed;
}

void SteerToSupportSpot::Exit() {
    Player* owner = Owner();
    owner->RPGMovement()->SetSteeringOff();
    owner->RPGMovement()->SetTrackingOff();
    SetForwardNow(owner, 0.0f);
    ResetTrigger(owner, "Move");
}

}  // namespace infield::support_attacker

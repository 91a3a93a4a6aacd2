#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/SteerToThreat.h"

#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/WaitAtThreatPosition.h"

namespace infield::pick_out_threat {

void SteerToThreat::Enter() {
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetMoveTarget(_steeringTarget);
    movement->SetRotateFacePosition(_steeringTarget);
    movement->Speed = _steeringSpeed;
    movement->SetSteeringOn();
    movement->SetTrackingOn();
    SetTrigger(owner, "Move");
}

void SteerToThreat::Execute() {
    Player* owner = Owner();
    if (owner->IsAtTarget(_steeringTarget)) Machine()->ChangeState<WaitAtThreatPosition>();
    SetForwardFixedStep(owner, _isSprinting ? owner->SprintAnimatorValue : 0.5f);
}

void SteerToThreat::ManualExecute() {
    ::RPGMovement* movement = Owner()->RPGMovement();
    movement->SetMoveTarget(_steeringTarget);
    movement->SetRotateFacePosition(_steeringTarget);
    movement->Speed = _steeringSpeed;
}

void SteerToThreat::Exit() {
    Player* owner = Owner();
    owner->RPGMovement()->SetSteeringOff();
    owner->RPGMovement()->SetTrackingOff();
    SetForwardNow(owner, 0.0f);
    ResetTrigger(owner, "Move");
}

}  // namespace infield::pick_out_threat

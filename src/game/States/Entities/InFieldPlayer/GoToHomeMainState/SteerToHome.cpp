#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/SteerToHome.h"

#include "engine/scene/Transform.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/WaitAtHome.h"

namespace infield::go_to_home {

void SteerToHome::Enter() {
    Player* owner = Owner();
    SetTrigger(owner, "Move");
    SteeringTarget = owner->HomePosition()->position();
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetMoveTarget(SteeringTarget);
    movement->SetRotateFacePosition(SteeringTarget);
    movement->SetSteeringOn();
    movement->SetTrackingOn();
}

void SteerToHome::Execute() {
    Player* owner = Owner();
    if (owner->IsAtTarget(SteeringTarget)) Machine()->ChangeState<WaitAtHome>();
    SetForwardFixedStep(owner, 0.5f);
}

void SteerToHome::ManualExecute() {
    Player* owner = Owner();
    // The home spot moves with the formation, so follow where it is now.
    SteeringTarget = owner->HomePosition()->position();
    owner->RPGMovement()->SetMoveTarget(SteeringTarget);
    owner->RPGMovement()->SetRotateFacePosition(SteeringTarget);
}

void SteerToHome::Exit() {
    Player* owner = Owner();
    SetForwardNow(owner, 0.0f);
    ResetTrigger(owner, "Move");
    // Steering stays on: the waiting sub-state decides when to stop.
}

}  // namespace infield::go_to_home

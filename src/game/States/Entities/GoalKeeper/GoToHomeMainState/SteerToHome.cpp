/*
 * Steers the goalkeeper to its home spot, re-aiming on each ManualExecute, and on arrival hands
 * over to WaitAtHome, whose Enter switches off the steering turned on here.
 */
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/SteerToHome.h"

#include "engine/scene/Transform.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/WaitAtHome.h"

namespace goalkeeper::go_to_home {

void SteerToHome::Enter() {
    Player* owner = Owner();
    SteeringTarget = owner->HomePosition()->position();
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetMoveTarget(SteeringTarget);
    movement->SetRotateFacePosition(SteeringTarget);
    movement->SetSteeringOn();
    movement->SetTrackingOn();
}

void SteerToHome::Execute() {
    // Arrival is judged against the stored target, which is only as fresh as the last Enter or
    // ManualExecute.
    if (Owner()->IsAtTarget(SteeringTarget)) Machine()->ChangeState<WaitAtHome>();
}

void SteerToHome::ManualExecute() {
    Player* owner = Owner();
    // The home spot moves with the formation, so aim at where it is now.
    SteeringTarget = owner->HomePosition()->position();
    owner->RPGMovement()->SetMoveTarget(SteeringTarget);
    owner->RPGMovement()->SetRotateFacePosition(SteeringTarget);
}

}  // namespace goalkeeper::go_to_home

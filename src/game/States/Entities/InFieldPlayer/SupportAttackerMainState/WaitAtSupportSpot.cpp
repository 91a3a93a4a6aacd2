/*
 * Stands the footballer at its support spot and keeps it facing the ball. Execute refreshes the
 * facing point, and ManualExecute goes back to SteerToSupportSpot once the target, updated by the
 * main state, is no longer where the footballer stands.
 */
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/WaitAtSupportSpot.h"

#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/SteerToSupportSpot.h"

namespace infield::support_attacker {

void WaitAtSupportSpot::Enter() {
    Player* owner = Owner();
    owner->RPGMovement()->SetSteeringOff();
    // The running state turned tracking off in its Exit, and facing the ball needs it on again.
    owner->RPGMovement()->SetTrackingOn();
    SetTrigger(owner, "Idle");
}

void WaitAtSupportSpot::Execute() {
    Owner()->RPGMovement()->SetRotateFacePosition(Ball::Instance()->NormalizedPosition());
}

void WaitAtSupportSpot::ManualExecute() {
    if (!Owner()->IsAtTarget(_steeringTarget)) Machine()->ChangeState<SteerToSupportSpot>();
}

void WaitAtSupportSpot::Exit() { ResetTrigger(Owner(), "Idle"); }

}  // namespace infield::support_attacker

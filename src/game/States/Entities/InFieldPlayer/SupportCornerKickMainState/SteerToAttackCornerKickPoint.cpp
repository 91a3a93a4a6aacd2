/*
 * Jogs the supporter to the point chosen by FindRandomPointToAttackCornerKick, then switches to
 * the waiting state. The target has to be set before Enter, and Execute hands it to the movement
 * component again on each call.
 */
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/SteerToAttackCornerKickPoint.h"

#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/WaitAtAttackCornerKickPoint.h"

namespace infield::support_corner_kick {

void SteerToAttackCornerKickPoint::Enter() {
    Player* owner = Owner();
    SetTrigger(owner, "Move");
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetRotateFacePosition(_target);
    movement->SetMoveTarget(_target);
    movement->Speed = owner->ActualJogSpeed;
    // Exit does not clear this flag; WaitAtAttackCornerKickPoint::Enter does, which stops the
    // footballer at its point.
    movement->Steer = true;
    movement->Track = true;
}

void SteerToAttackCornerKickPoint::Execute() {
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetRotateFacePosition(_target);
    movement->SetMoveTarget(_target);
    if (owner->IsAtTarget(_target)) Machine()->ChangeState<WaitAtAttackCornerKickPoint>();
    // The run is at jog speed throughout, so the forward value is the fixed 0.5 that the other
    // steering states use when not sprinting.
    SetForwardFixedStep(owner, 0.5f);
}

void SteerToAttackCornerKickPoint::Exit() {
    Player* owner = Owner();
    SetForwardNow(owner, 0.0f);
    ResetTrigger(owner, "Move");
}

}  // namespace infield::support_corner_kick

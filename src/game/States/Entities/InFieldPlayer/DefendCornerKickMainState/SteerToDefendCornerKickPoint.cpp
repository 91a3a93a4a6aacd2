/*
 * Sets the movement going towards a point fixed beforehand, then checks on each tick whether the
 * defender has arrived.
 */
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/SteerToDefendCornerKickPoint.h"

#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/WaitAtDefendCornerKickPoint.h"

namespace infield::defend_corner_kick {

void SteerToDefendCornerKickPoint::Enter() {
    Player* owner = Owner();
    SetTrigger(owner, "Move");
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetRotateFacePosition(_target);
    // The move target is given only here, since the point does not change during the run.
    movement->SetMoveTarget(_target);
    movement->Speed = owner->ActualJogSpeed;
    movement->Steer = true;
    movement->Track = true;
}

void SteerToDefendCornerKickPoint::Execute() {
    Player* owner = Owner();
    owner->RPGMovement()->SetRotateFacePosition(_target);
    if (owner->IsAtTarget(_target)) Machine()->ChangeState<WaitAtDefendCornerKickPoint>();
    SetForwardFixedStep(owner, 0.5f);
}

// Clears the running animation but leaves steering on; the waiting sub-state turns that off when
// it is entered.
void SteerToDefendCornerKickPoint::Exit() {
    Player* owner = Owner();
    SetForwardNow(owner, 0.0f);
    ResetTrigger(owner, "Move");
}

}  // namespace infield::defend_corner_kick

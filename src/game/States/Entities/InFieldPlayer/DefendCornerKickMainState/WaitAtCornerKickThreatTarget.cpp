/*
 * Holds the defender still beside its attacker and compares its place with a freshly computed
 * marking point on the periodic tick.
 */
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/WaitAtCornerKickThreatTarget.h"

#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/DefendCornerKickMainState.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/PickOutCornerKickThreat.h"

namespace infield::defend_corner_kick {

void WaitAtCornerKickThreatTarget::Enter() {
    Player* owner = Owner();
    SetTrigger(owner, "Idle");
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetRotateFacePosition(Ball::Instance()->NormalizedPosition());
    movement->Steer = false;
    movement->Track = true;
}

// Marking stops at a random gap between 0 and 0.25, while this check uses 0.25 itself, so the
// arrival tolerance has to absorb the difference or the defender would keep setting off again.
void WaitAtCornerKickThreatTarget::ManualExecute() {
    Player* owner = Owner();
    const engine::Vec3 p = DefendCornerKickMainState::MarkingPoint(*owner, *_threat, kCheckGap);
    if (!owner->IsAtTarget(p)) {
        Machine()->GetState<PickOutCornerKickThreat>()->SetThreat(_threat);
        Machine()->ChangeState<PickOutCornerKickThreat>();
    }
}

void WaitAtCornerKickThreatTarget::Exit() { ResetTrigger(Owner(), "Idle"); }

}  // namespace infield::defend_corner_kick

/*
 * Stops the supporter for a random time of roughly 0.1 to 1 s, then returns to the decision state.
 * The random length keeps supporters from all deciding in the same step.
 */
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/WaitAtAttackCornerKickPoint.h"

#include "engine/core/Random.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/SupportCornerKickMainState/FindRandomPointToAttackCornerKick.h"

namespace infield::support_corner_kick {

void WaitAtAttackCornerKickPoint::Enter() {
    Player* owner = Owner();
    // Drawn afresh on each entry, so what is left of an earlier wait does not matter.
    _waitTime = engine::Random::Range(0.1f, 1.0f);
    SetTrigger(owner, "Idle");
    owner->RPGMovement()->Steer = false;
    owner->RPGMovement()->SetRotateFacePosition(Ball::Instance()->Position());
}

void WaitAtAttackCornerKickPoint::Execute() {
    _waitTime -= engine::Time::deltaTime();
    // A wait of 0.25 s with steps of 0.1 s falls to 0.15, 0.05 and -0.05, and so ends on the third
    // step.
    if (_waitTime <= 0.0f) Machine()->ChangeState<FindRandomPointToAttackCornerKick>();
}

void WaitAtAttackCornerKickPoint::Exit() { ResetTrigger(Owner(), "Idle"); }

}  // namespace infield::support_corner_kick

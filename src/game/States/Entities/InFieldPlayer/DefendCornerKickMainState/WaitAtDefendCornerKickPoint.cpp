/*
 * Counts down a short random pause, then asks for a new free point.
 */
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/WaitAtDefendCornerKickPoint.h"

#include "engine/core/Random.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/DefendCornerKickMainState/FindRandomPointToDefendCornerKick.h"

namespace infield::defend_corner_kick {

void WaitAtDefendCornerKickPoint::Enter() {
    Player* owner = Owner();
    // The lower bound matters: when no free point is found the finder sends the defender straight
    // back here, and the pause of at least 0.1 s keeps the two from swapping on every tick.
    _waitTime = engine::Random::Range(0.1f, 1.0f);
    SetTrigger(owner, "Idle");
    owner->RPGMovement()->Steer = false;
    owner->RPGMovement()->SetRotateFacePosition(Ball::Instance()->Position());
}

void WaitAtDefendCornerKickPoint::Execute() {
    _waitTime -= engine::Time::deltaTime();
    if (_waitTime <= 0.0f) Machine()->ChangeState<FindRandomPointToDefendCornerKick>();
}

void WaitAtDefendCornerKickPoint::Exit() { ResetTrigger(Owner(), "Idle"); }

}  // namespace infield::defend_corner_kick

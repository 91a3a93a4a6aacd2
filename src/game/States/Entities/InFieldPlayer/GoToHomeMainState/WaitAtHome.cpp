/*
 * Keeps the footballer standing and turned to the ball, and sends it walking again once the home
 * spot has moved away and a random delay has run out.
 */
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/WaitAtHome.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/SteerToHome.h"

namespace infield::go_to_home {

void WaitAtHome::Enter() {
    Player* owner = Owner();
    // A draw of 0.5 with a Speed of 0.8 gives 0.4 seconds.
    _randomWaitTime = engine::Random::value() * owner->Speed();
    SetTrigger(owner, "Idle");
    owner->RPGMovement()->SetSteeringOff();
    owner->RPGMovement()->SetTrackingOn();
}

void WaitAtHome::Execute() {
    Player* owner = Owner();
    _isAtTarget = owner->IsAtTarget(owner->HomePosition()->position());
    // The delay runs only while the footballer is off its spot, and it is not refilled on return.
    if (!_isAtTarget && _randomWaitTime > 0.0f) _randomWaitTime -= engine::Time::deltaTime();
    owner->RPGMovement()->SetRotateFacePosition(Ball::Instance()->NormalizedPosition());
}

void WaitAtHome::ManualExecute() {
    // Relies on the arrival flag last stored by the per-tick method.
    if (!_isAtTarget && _randomWaitTime <= 0.0f) Machine()->ChangeState<SteerToHome>();
}

void WaitAtHome::Exit() { ResetTrigger(Owner(), "Idle"); }

}  // namespace infield::go_to_home

/*
 * Holds the marking spot with steering off and tracking on, and refreshes the facing point in
 * Execute as the ball moves.
 */
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/WaitAtThreatPosition.h"

#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/SteerToThreat.h"

namespace infield::pick_out_threat {

void WaitAtThreatPosition::Enter() {
    Player* owner = Owner();
    owner->RPGMovement()->SetSteeringOff();
    owner->RPGMovement()->SetTrackingOn();
    SetTrigger(owner, "Idle");
}

void WaitAtThreatPosition::Execute() {
    Owner()->RPGMovement()->SetRotateFacePosition(Ball::Instance()->NormalizedPosition());
}

void WaitAtThreatPosition::ManualExecute() {
    // PickOutThreatMainState rewrites _steeringTarget after running its sub-state, so this check
    // sees the target from the previous update.
    if (!Owner()->IsAtTarget(_steeringTarget)) Machine()->ChangeState<SteerToThreat>();
}

void WaitAtThreatPosition::Exit() { ResetTrigger(Owner(), "Idle"); }

}  // namespace infield::pick_out_threat

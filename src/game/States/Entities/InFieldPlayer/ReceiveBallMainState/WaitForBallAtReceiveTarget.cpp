/*
 * Holds the receiver in its idle pose and keeps turning it to the ball. It has no transition of
 * its own, so it lasts until something outside it changes the state.
 */
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/WaitForBallAtReceiveTarget.h"

#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"

namespace infield::receive_ball {

void WaitForBallAtReceiveTarget::Enter() {
    Player* owner = Owner();
    // SteerToReceiveTarget::Exit switched tracking off, so it has to come back on for the facing
    // point set in Execute.
    owner->RPGMovement()->SetTrackingOn();
    SetTrigger(owner, "Idle");
}

void WaitForBallAtReceiveTarget::Execute() {
    Owner()->RPGMovement()->SetRotateFacePosition(Ball::Instance()->NormalizedPosition());
}

void WaitForBallAtReceiveTarget::Exit() {
    Player* owner = Owner();
    owner->RPGMovement()->SetTrackingOff();
    ResetTrigger(owner, "Idle");
}

}  // namespace infield::receive_ball

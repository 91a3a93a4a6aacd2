/*
 * Keeps the goalkeeper turning towards the ball in Execute, while ManualExecute hands over to
 * SteerToHome once the goalkeeper no longer counts as at its home position.
 */
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/WaitAtHome.h"

#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/SteerToHome.h"

namespace goalkeeper::go_to_home {

void WaitAtHome::Enter() {
    ::RPGMovement* movement = Owner()->RPGMovement();
    movement->SetSteeringOff();
    movement->SetTrackingOn();
}

void WaitAtHome::Execute() { Owner()->RPGMovement()->SetRotateFacePosition(Ball::Instance()->NormalizedPosition()); }

void WaitAtHome::ManualExecute() {
    Player* owner = Owner();
    // The home position is read afresh on each call, so a formation shift alone restarts the walk.
    if (!owner->IsAtTarget(owner->HomePosition()->position())) Machine()->ChangeState<SteerToHome>();
}

}  // namespace goalkeeper::go_to_home

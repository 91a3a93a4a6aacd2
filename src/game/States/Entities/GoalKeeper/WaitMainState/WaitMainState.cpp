#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"

#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/GoalKeeperBallActions.h"
#include "game/States/Entities/GoalKeeper/ProtectGoalMainState/ProtectGoalMainState.h"
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/TakeGoalKickMainState.h"

namespace goalkeeper {

void WaitMainState::Enter() {
    Player* owner = Owner();
    // Play has stopped and the restart will put the ball where it is taken from. A ball
    // caught after the whistle (an interception hears no instructions and runs to its end)
    // is let go here; kept, the goalkeeper would go on believing it held it, and the next
    // time it stood idle it would hold the ball in play, pulling it out of others' feet.
    LetGoOfBall(*owner);
    SetTrigger(owner, "Idle");
    owner->RPGMovement()->SetSteeringOff();
    owner->RPGMovement()->SetTrackingOff();
    _subscriptions.Add<&WaitMainState::Instance_OnInstructedToDefendCornerKick>(owner->OnInstructedToDefendCornerKick,
                                                                                this);
    _subscriptions.Add<&WaitMainState::Instance_OnInstructedToGoToHome>(owner->OnInstructedToGoToHome, this);
    _subscriptions.Add<&WaitMainState::Instance_OnInstructedToTakeGoalKick>(owner->OnInstructedToTakeGoalKick, this);
}

void WaitMainState::Exit() {
    Player* owner = Owner();
    ResetTrigger(owner, "Idle");
    _subscriptions.Clear();
}

// A corner against us: the goalkeeper's place is on its line.
void WaitMainState::Instance_OnInstructedToDefendCornerKick() { Machine()->ChangeState<ProtectGoalMainState>(); }

void WaitMainState::Instance_OnInstructedToGoToHome() { Machine()->ChangeState<GoToHomeMainState>(); }

void WaitMainState::Instance_OnInstructedToTakeGoalKick() { Machine()->ChangeState<TakeGoalKickMainState>(); }

}  // namespace goalkeeper

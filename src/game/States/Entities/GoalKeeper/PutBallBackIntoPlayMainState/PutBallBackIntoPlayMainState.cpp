/*
 * Runs the counter kick as a nested state machine that starts in TakeCounterKick, which itself
 * moves on to RecoverFromKick once the ball is released. This outer state adds what holds for both
 * steps: the visible name plate and the orders to go home or wait.
 */
#include "game/States/Entities/GoalKeeper/PutBallBackIntoPlayMainState/PutBallBackIntoPlayMainState.h"

#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/GoalKeeper/PutBallBackIntoPlayMainState/RecoverFromKick.h"
#include "game/States/Entities/GoalKeeper/PutBallBackIntoPlayMainState/TakeCounterKick.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"

namespace goalkeeper {

namespace {
void ShowNamePlate(Player* p, bool visible) {
    if (p->_playerNameInfoWidget.Root) p->_playerNameInfoWidget.Root->SetActive(visible);
}
}  // namespace

void PutBallBackIntoPlayMainState::AddStates() {
    GoalKeeperHState::AddStates();
    AddState<put_ball_back_into_play::TakeCounterKick>();
    AddState<put_ball_back_into_play::RecoverFromKick>();
    SetInitialState<put_ball_back_into_play::TakeCounterKick>();
}

void PutBallBackIntoPlayMainState::Enter() {
    GoalKeeperHState::Enter();
    Player* owner = Owner();
    _subscriptions.Add<&PutBallBackIntoPlayMainState::Instance_OnInstructedToGoToHome>(owner->OnInstructedToGoToHome,
                                                                                       this);
    _subscriptions.Add<&PutBallBackIntoPlayMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
    ShowNamePlate(owner, true);
}

void PutBallBackIntoPlayMainState::Exit() {
    GoalKeeperHState::Exit();
    Player* owner = Owner();
    // Without this, an order arriving after the state was left would still switch the outer
    // machine.
    _subscriptions.Clear();
    ShowNamePlate(owner, false);
}

void PutBallBackIntoPlayMainState::Instance_OnInstructedToGoToHome() {
    // The change goes to the machine that holds this whole state, so it ends the counter kick
    // whichever inner step is running.
    SuperMachine()->ChangeState<GoToHomeMainState>();
}

void PutBallBackIntoPlayMainState::Instance_OnInstructedToWait() { SuperMachine()->ChangeState<WaitMainState>(); }

}  // namespace goalkeeper

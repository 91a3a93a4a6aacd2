/*
 * Runs the goal kick through three sub-states, beginning with the pause, while this outer state
 * handles what holds for all of them. On entry it credits the goalkeeper with the last touch,
 * before any kick is made, and starts listening for the order to wait. That order ends the goal
 * kick whichever sub-state is active.
 */
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/TakeGoalKickMainState.h"

#include "game/Entities/Ball.h"
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/AutomaticTakeGoalKick.h"
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/PrepareToTakeGoalKick.h"
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/RecoverFromKick.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"

namespace goalkeeper {

namespace {
void ShowNamePlate(Player* p, bool visible) {
    if (p->_playerNameInfoWidget.Root) p->_playerNameInfoWidget.Root->SetActive(visible);
}
}  // namespace

void TakeGoalKickMainState::AddStates() {
    GoalKeeperHState::AddStates();
    AddState<take_goal_kick::PrepareToTakeGoalKick>();
    AddState<take_goal_kick::AutomaticTakeGoalKick>();
    AddState<take_goal_kick::RecoverFromKick>();
    SetInitialState<take_goal_kick::PrepareToTakeGoalKick>();
}

void TakeGoalKickMainState::Enter() {
    GoalKeeperHState::Enter();
    Player* owner = Owner();
    Ball::Instance()->OwnerWithLastTouch = owner;
    _subscriptions.Add<&TakeGoalKickMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
    ShowNamePlate(owner, true);
}

void TakeGoalKickMainState::Exit() {
    GoalKeeperHState::Exit();
    Player* owner = Owner();
    // Entry subscribes afresh each time, so a handler left behind would still send the goalkeeper
    // to WaitMainState after the goal kick is over.
    _subscriptions.Clear();
    ShowNamePlate(owner, false);
}

void TakeGoalKickMainState::Instance_OnInstructedToWait() { SuperMachine()->ChangeState<WaitMainState>(); }

}  // namespace goalkeeper

/*
 * Groups the idle sub-states under one main state, which itself handles what they share: the wait
 * instruction, the Idle trigger and switching steering off. Sub-states change among themselves
 * through their own machine, while leaving idle goes through the top one.
 */
#include "game/States/Entities/GoalKeeper/IdleMainState/IdleMainState.h"

#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/CheckIfHasBall.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/CheckIfIHaveToTendGoal.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/HoldBall.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"

namespace goalkeeper {

void IdleMainState::AddStates() {
    GoalKeeperHState::AddStates();
    AddState<idle::CheckIfHasBall>();
    AddState<idle::CheckIfIHaveToTendGoal>();
    AddState<idle::HoldBall>();
    // Starting from the check makes a new entry choose by the current HasBall, not by the
    // sub-state left last time.
    SetInitialState<idle::CheckIfHasBall>();
}

void IdleMainState::Enter() {
    // The initial sub-state hands over at once to holding the ball or tending the goal.
    GoalKeeperHState::Enter();
    Player* owner = Owner();
    _subscriptions.Add<&IdleMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
    SetBool(owner, "HasBall", owner->HasBall);
    SetTrigger(owner, "Idle");
    owner->RPGMovement()->Steer = false;
}

void IdleMainState::Exit() {
    GoalKeeperHState::Exit();
    Player* owner = Owner();
    _subscriptions.Clear();
    // An Idle trigger not yet consumed would otherwise stay set and could fire during the next
    // main state.
    ResetTrigger(owner, "Idle");
}

void IdleMainState::Instance_OnInstructedToWait() { SuperMachine()->ChangeState<WaitMainState>(); }

}  // namespace goalkeeper

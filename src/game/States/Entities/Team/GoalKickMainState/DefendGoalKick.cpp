/*
 * Listens for the opposing team's goal-kick event and, when it comes, leaves the whole goal-kick
 * state for open defending through the outer machine.
 */
#include "game/States/Entities/Team/GoalKickMainState/DefendGoalKick.h"

#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"

namespace team::goal_kick {

void DefendGoalKick::Enter() {
    Owner()->Opponent()->OnTakeGoalKick.Add<&DefendGoalKick::Instance_OnOppTakeGoalKick>(this);
}

void DefendGoalKick::Exit() {
    Owner()->Opponent()->OnTakeGoalKick.Remove<&DefendGoalKick::Instance_OnOppTakeGoalKick>(this);
}

void DefendGoalKick::Instance_OnOppTakeGoalKick() { SuperMachine()->ChangeState<DefendMainState>(); }

}  // namespace team::goal_kick

/*
 * Links the opponent's goal-kick event to this team's outer machine: the report that the kick is
 * taken moves the team into open-play defence.
 */
#include "game/States/Entities/Team/GoalKickMainState/DefendGoalKick.h"

#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"

namespace team::goal_kick {

void DefendGoalKick::Enter() {
    _subscriptions.Add<&DefendGoalKick::Instance_OnOppTakeGoalKick>(Owner()->Opponent()->OnTakeGoalKick, this);
}

void DefendGoalKick::Exit() { _subscriptions.Clear(); }

void DefendGoalKick::Instance_OnOppTakeGoalKick() { SuperMachine()->ChangeState<DefendMainState>(); }

}  // namespace team::goal_kick

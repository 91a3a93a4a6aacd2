/*
 * Registers the three goal-kick sub-states and starts in the preparing one, which sends the team
 * to take or to defend the kick depending on HasGoalKick.
 */
#include "game/States/Entities/Team/GoalKickMainState/GoalKickMainState.h"

#include "game/States/Entities/Team/GoalKickMainState/DefendGoalKick.h"
#include "game/States/Entities/Team/GoalKickMainState/PrepareForGoalKick.h"
#include "game/States/Entities/Team/GoalKickMainState/TakeGoalKick.h"

namespace team {

void GoalKickMainState::AddStates() {
    TeamHState::AddStates();
    AddState<goal_kick::DefendGoalKick>();
    AddState<goal_kick::PrepareForGoalKick>();
    AddState<goal_kick::TakeGoalKick>();
    SetInitialState<goal_kick::PrepareForGoalKick>();
}

}  // namespace team

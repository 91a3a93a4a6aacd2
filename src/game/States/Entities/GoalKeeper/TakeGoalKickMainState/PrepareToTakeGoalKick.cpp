/*
 * Counts the wait down and then hands over to the kick; once used up, the wait lets later entries
 * through on their first frame.
 */
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/PrepareToTakeGoalKick.h"

#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/AutomaticTakeGoalKick.h"

namespace goalkeeper::take_goal_kick {

void PrepareToTakeGoalKick::Execute() {
    waitTime -= engine::Time::deltaTime();
    if (waitTime <= 0.0f) Machine()->ChangeState<AutomaticTakeGoalKick>();
}

}  // namespace goalkeeper::take_goal_kick

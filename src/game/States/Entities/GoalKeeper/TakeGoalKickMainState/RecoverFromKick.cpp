/*
 * Refills the wait on entry, counts it down, and then changes the outer machine, which leaves the
 * goal kick as a whole and not just this step.
 */
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/RecoverFromKick.h"

#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"
#include "game/Utilities/Globals.h"

namespace goalkeeper::take_goal_kick {

void RecoverFromKick::Enter() { waitTime = Globals::RecoverFromKickWaitTime; }

void RecoverFromKick::Execute() {
    waitTime -= engine::Time::deltaTime();
    if (waitTime <= 0.0f) SuperMachine()->ChangeState<GoToHomeMainState>();
}

}  // namespace goalkeeper::take_goal_kick

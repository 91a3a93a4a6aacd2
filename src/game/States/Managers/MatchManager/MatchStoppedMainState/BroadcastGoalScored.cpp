/*
 * Announces a goal and, three seconds later, sends the match to the kick-off wait, which puts the
 * ball back on the centre spot.
 */
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastGoalScored.h"

#include "engine/core/Time.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/MatchOnMainState.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/WaitForKickOffToComplete.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_stopped {

void BroadcastGoalScored::Enter() {
    MatchManagerState::Enter();
    waitTime = 3.0f;
    ActionUtility::Invoke_Action<std::string>("Goal", Owner()->OnStartBroadcastMessage);
}

void BroadcastGoalScored::Execute() {
    MatchManagerState::Execute();
    waitTime -= engine::Time::deltaTime();
    // The change is made on MatchOnMainState, which owns the kick-off wait; that also takes the
    // match out of its stopped state.
    if (waitTime <= 0.0f)
        SuperMachine()->GetState<MatchOnMainState>()->ChangeState<match_on::WaitForKickOffToComplete>();
}

void BroadcastGoalScored::Exit() {
    MatchManagerState::Exit();
    ActionUtility::Invoke_Action(Owner()->OnFinishBroadcastMessage);
}

}  // namespace match::match_stopped

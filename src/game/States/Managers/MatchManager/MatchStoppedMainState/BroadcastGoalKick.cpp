/*
 * Announces a goal kick, counts three seconds down by frame time and then passes control to the
 * goal-kick wait; the message is ended from Exit.
 */
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastGoalKick.h"

#include "engine/core/Time.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/MatchOnMainState.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/WaitForGoalKickToComplete.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_stopped {

void BroadcastGoalKick::Enter() {
    MatchManagerState::Enter();
    waitTime = 3.0f;
    ActionUtility::Invoke_Action<std::string>("Goal Kick", Owner()->OnStartBroadcastMessage);
}

void BroadcastGoalKick::Execute() {
    MatchManagerState::Execute();
    waitTime -= engine::Time::deltaTime();
    // Goes through SuperMachine because the next state is registered in MatchOnMainState, outside
    // the stopped-play machine that holds this banner.
    if (waitTime <= 0.0f)
        SuperMachine()->GetState<MatchOnMainState>()->ChangeState<match_on::WaitForGoalKickToComplete>();
}

void BroadcastGoalKick::Exit() {
    MatchManagerState::Exit();
    ActionUtility::Invoke_Action(Owner()->OnFinishBroadcastMessage);
}

}  // namespace match::match_stopped

/*
 * Raises the start-broadcast action with the banner text on entry, counts one second down in frame
 * time, then changes to NormalTimeOver. The finish action is raised in Exit rather than when the
 * timer ends, so it accompanies whatever transition leaves the state.
 */
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastNormalTimeIsOver.h"

#include "engine/core/Time.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/NormalTimeOver.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_stopped {

void BroadcastNormalTimeIsOver::Enter() {
    MatchManagerState::Enter();
    waitTime = 1.0f;
    ActionUtility::Invoke_Action<std::string>("Normal Time Over", Owner()->OnStartBroadcastMessage);
}

void BroadcastNormalTimeIsOver::Execute() {
    MatchManagerState::Execute();
    waitTime -= engine::Time::deltaTime();
    if (waitTime <= 0.0f) Machine()->ChangeState<NormalTimeOver>();
}

void BroadcastNormalTimeIsOver::Exit() {
    MatchManagerState::Exit();
    ActionUtility::Invoke_Action(Owner()->OnFinishBroadcastMessage);
}

}  // namespace match::match_stopped

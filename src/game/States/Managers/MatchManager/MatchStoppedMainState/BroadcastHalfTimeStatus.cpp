/*
 * Announces half time for one second and then changes to HalfTime. The start event in Enter is
 * matched by the finish event in Exit, so the message is closed however the state is left.
 */
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastHalfTimeStatus.h"

#include "engine/core/Time.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/HalfTime.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_stopped {

void BroadcastHalfTimeStatus::Enter() {
    MatchManagerState::Enter();
    waitTime = 1.0f;
    ActionUtility::Invoke_Action<std::string>("Half Time", Owner()->OnStartBroadcastMessage);
}

void BroadcastHalfTimeStatus::Execute() {
    MatchManagerState::Execute();
    waitTime -= engine::Time::deltaTime();
    // Reaching zero is enough: steps of 0.25 s end the wait on the fourth update.
    if (waitTime <= 0.0f) Machine()->ChangeState<HalfTime>();
}

void BroadcastHalfTimeStatus::Exit() {
    MatchManagerState::Exit();
    ActionUtility::Invoke_Action(Owner()->OnFinishBroadcastMessage);
}

}  // namespace match::match_stopped

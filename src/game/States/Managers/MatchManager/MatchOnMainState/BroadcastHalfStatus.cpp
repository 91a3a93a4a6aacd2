/*
 * Announces the current half, waits one second of game time, then hands over to
 * WaitForKickOffToComplete; Exit reports the message as finished.
 */
#include "game/States/Managers/MatchManager/MatchOnMainState/BroadcastHalfStatus.h"

#include "engine/core/Time.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/WaitForKickOffToComplete.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_on {

void BroadcastHalfStatus::Enter() {
    MatchManagerState::Enter();
    // Reset on entry, since the same state serves both halves.
    waitTime = 1.0f;
    const bool firstHalf = Owner()->CurrentHalf() == 1;
    ActionUtility::Invoke_Action<std::string>(firstHalf ? "First Half" : "Second Half",
                                              Owner()->OnStartBroadcastMessage);
}

void BroadcastHalfStatus::Execute() {
    MatchManagerState::Execute();
    // The wait ends on the first frame that brings it to zero or below.
    waitTime -= engine::Time::deltaTime();
    if (waitTime <= 0.0f) Machine()->ChangeState<WaitForKickOffToComplete>();
}

void BroadcastHalfStatus::Exit() {
    MatchManagerState::Exit();
    ActionUtility::Invoke_Action(Owner()->OnFinishBroadcastMessage);
}

}  // namespace match::match_on

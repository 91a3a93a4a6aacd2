/*
 * Announces normal or extra time for one second of game time, then passes control to
 * BroadcastHalfStatus, which names the half.
 */
#include "game/States/Managers/MatchManager/MatchOnMainState/BroadcastMatchStatus.h"

#include "engine/core/Time.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/BroadcastHalfStatus.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_on {

void BroadcastMatchStatus::Enter() {
    MatchManagerState::Enter();
    // Each entry starts a full wait again.
    waitTime = 1.0f;
    const bool normalTime = Owner()->CurrGameTime() == GameTimeEnum::NormalTime;
    ActionUtility::Invoke_Action<std::string>(normalTime ? "Normal Time" : "Extra Time",
                                              Owner()->OnStartBroadcastMessage);
}

void BroadcastMatchStatus::Execute() {
    MatchManagerState::Execute();
    waitTime -= engine::Time::deltaTime();
    if (waitTime <= 0.0f) Machine()->ChangeState<BroadcastHalfStatus>();
}

// Closes the message opened in Enter, before the next state opens its own.
void BroadcastMatchStatus::Exit() {
    MatchManagerState::Exit();
    ActionUtility::Invoke_Action(Owner()->OnFinishBroadcastMessage);
}

}  // namespace match::match_on

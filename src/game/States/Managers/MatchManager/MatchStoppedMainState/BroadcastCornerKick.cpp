/*
 * Shows the corner banner for three seconds of game time, then moves the match on to waiting for
 * the corner; leaving the state raises the event that ends the message.
 */
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastCornerKick.h"

#include "engine/core/Time.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/MatchOnMainState.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/WaitForCornerKickToComplete.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_stopped {

void BroadcastCornerKick::Enter() {
    MatchManagerState::Enter();
    waitTime = 3.0f;
    ActionUtility::Invoke_Action<std::string>("Corner Kick", Owner()->OnStartBroadcastMessage);
}

void BroadcastCornerKick::Execute() {
    MatchManagerState::Execute();
    waitTime -= engine::Time::deltaTime();
    // The waiting state belongs to MatchOnMainState, not to the machine this banner runs in, so
    // the change is made there.
    if (waitTime <= 0.0f)
        SuperMachine()->GetState<MatchOnMainState>()->ChangeState<match_on::WaitForCornerKickToComplete>();
}

void BroadcastCornerKick::Exit() {
    MatchManagerState::Exit();
    ActionUtility::Invoke_Action(Owner()->OnFinishBroadcastMessage);
}

}  // namespace match::match_stopped

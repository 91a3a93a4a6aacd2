/*
 * Announces a throw-in for three seconds, then hands over to the throw-in wait, which tells the
 * teams where to take it.
 */
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastThrowIn.h"

#include "engine/core/Time.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/MatchOnMainState.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/WaitForThrowInToComplete.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_stopped {

void BroadcastThrowIn::Enter() {
    MatchManagerState::Enter();
    waitTime = 3.0f;
    ActionUtility::Invoke_Action<std::string>("Throw In", Owner()->OnStartBroadcastMessage);
}

void BroadcastThrowIn::Execute() {
    MatchManagerState::Execute();
    waitTime -= engine::Time::deltaTime();
    // Needs the outer MatchOnMainState, since the throw-in wait is registered there and not among
    // the stopped-play states.
    if (waitTime <= 0.0f)
        SuperMachine()->GetState<MatchOnMainState>()->ChangeState<match_on::WaitForThrowInToComplete>();
}

void BroadcastThrowIn::Exit() {
    MatchManagerState::Exit();
    ActionUtility::Invoke_Action(Owner()->OnFinishBroadcastMessage);
}

}  // namespace match::match_stopped

/*
 * Sets the time scale to 0 on entry and leaves for ExhaustHalf when OnExitMatchPaused arrives. The
 * way out has to be an event, since a countdown on game time would not advance here.
 */
#include "game/States/Managers/MatchManager/MatchOnMainState/MatchPausedMainState.h"

#include "engine/core/Time.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/ExhaustHalf.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_on {

void MatchPausedMainState::Enter() {
    MatchManagerState::Enter();
    _subscriptions.Add<&MatchPausedMainState::Instance_OnExitMatchPaused>(Owner()->OnExitMatchPaused, this);
    // Physics, animation, every countdown and the clock stand still.
    engine::Time::SetTimeScale(0.0f);
}

void MatchPausedMainState::Exit() {
    MatchManagerState::Exit();
    // Goes back to a fixed 1, not to an earlier scale, and does so before the exit event is
    // raised.
    engine::Time::SetTimeScale(1.0f);
    _subscriptions.Clear();
    ActionUtility::Invoke_Action(Owner()->OnExitMatchPausedState);
}

void MatchPausedMainState::Instance_OnExitMatchPaused() { Machine()->ChangeState<ExhaustHalf>(); }

}  // namespace match::match_on

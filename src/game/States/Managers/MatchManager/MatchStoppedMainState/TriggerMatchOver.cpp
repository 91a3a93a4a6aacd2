/*
 * Ends the match as soon as it is entered, by switching the super machine rather than its own.
 */
#include "game/States/Managers/MatchManager/MatchStoppedMainState/TriggerMatchOver.h"

#include "game/States/Managers/MatchManager/MatchOverMainState/MatchOverMainState.h"

namespace match::match_stopped {

void TriggerMatchOver::Enter() {
    MatchManagerState::Enter();
    SuperMachine()->ChangeState<MatchOverMainState>();
}

}  // namespace match::match_stopped

/*
 * Holds the match until the owner's go message arrives, then switches to MatchOnMainState.
 */
#include "game/States/Managers/MatchManager/InitMainState/WaitForMatchOnInstruction.h"

#include "game/States/Managers/MatchManager/MatchOnMainState/MatchOnMainState.h"
#include "game/Utilities/ActionUtility.h"

namespace match::init {

void WaitForMatchOnInstruction::Enter() {
    MatchManagerState::Enter();
    // Subscribing comes before the announcement, so a listener that answers it at once is still
    // heard.
    Owner()->OnMesssagedToSwitchToMatchOn
        .Add<&WaitForMatchOnInstruction::Instance_OnMesssagedToSwitchToMatchOn>(this);
    ActionUtility::Invoke_Action(Owner()->OnEnterWaitForMatchOnInstruction);
}

void WaitForMatchOnInstruction::Exit() {
    MatchManagerState::Exit();
    Owner()->OnMesssagedToSwitchToMatchOn
        .Remove<&WaitForMatchOnInstruction::Instance_OnMesssagedToSwitchToMatchOn>(this);
    ActionUtility::Invoke_Action(Owner()->OnExitWaitForMatchOnInstruction);
}

// The target belongs to the enclosing machine, hence SuperMachine and not Machine.
void WaitForMatchOnInstruction::Instance_OnMesssagedToSwitchToMatchOn() {
    SuperMachine()->ChangeState<MatchOnMainState>();
}

}  // namespace match::init

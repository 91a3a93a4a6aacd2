/*
 * Raises one event on entry and another on exit, around a wait that the go signal ends. The
 * handler changes state on SuperMachine and not on Machine, so the switch leaves the whole init
 * group.
 */
#include "game/States/Managers/MatchManager/InitMainState/WaitForMatchOnInstruction.h"

#include "game/States/Managers/MatchManager/MatchOnMainState/MatchOnMainState.h"
#include "game/Utilities/ActionUtility.h"

namespace match::init {

void WaitForMatchOnInstruction::Enter() {
    MatchManagerState::Enter();
    // Subscribed before the entry event, so a listener may answer that event with the go signal at
    // once.
    _subscriptions.Add<&WaitForMatchOnInstruction::Instance_OnMesssagedToSwitchToMatchOn>(
        Owner()->OnMesssagedToSwitchToMatchOn, this);
    ActionUtility::Invoke_Action(Owner()->OnEnterWaitForMatchOnInstruction);
}

void WaitForMatchOnInstruction::Exit() {
    MatchManagerState::Exit();
    _subscriptions.Clear();
    ActionUtility::Invoke_Action(Owner()->OnExitWaitForMatchOnInstruction);
}

void WaitForMatchOnInstruction::Instance_OnMesssagedToSwitchToMatchOn() {
    SuperMachine()->ChangeState<MatchOnMainState>();
}

}  // namespace match::init

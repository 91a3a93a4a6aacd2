/*
 * Calls both teams to the corner kick and waits for either to report it taken. Execute asks
 * RestartCallDue on each update, and a yes leads to MakeCall, whose event Enter has already linked
 * to the teams. The first OnTakeCornerKick hands play back to ExhaustHalf.
 */
#include "game/States/Managers/MatchManager/MatchOnMainState/WaitForCornerKickToComplete.h"

#include "engine/core/Time.h"
#include "game/Entities/Team.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/ExhaustHalf.h"
#include "game/States/Managers/MatchManager/RestartCall.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_on {

void WaitForCornerKickToComplete::Enter() {
    MatchManagerState::Enter();
    MatchManager& m = *Owner();
    // Reset on entry, because the flag still holds its value from the last corner.
    hasInvokedTakeCornerKickEvent = false;
    waitTime = 1.0f;
    _subscriptions.Add<&Team::Invoke_OnMessagedToTakeCornerKick>(m.OnBroadcastTakeCornerKick, m.TeamAway());
    _subscriptions.Add<&Team::Invoke_OnMessagedToTakeCornerKick>(m.OnBroadcastTakeCornerKick, m.TeamHome());
    _subscriptions.Add<&WaitForCornerKickToComplete::Instance_OnTakeCornerKick>(m.TeamAway()->OnTakeCornerKick, this);
    _subscriptions.Add<&WaitForCornerKickToComplete::Instance_OnTakeCornerKick>(m.TeamHome()->OnTakeCornerKick, this);
}

void WaitForCornerKickToComplete::Execute() {
    MatchManagerState::Execute();
    if (RestartCallDue(*Owner(), hasInvokedTakeCornerKickEvent, waitTime, callRepeatWaitTime)) MakeCall();
}

void WaitForCornerKickToComplete::Exit() {
    MatchManagerState::Exit();
    // Enter adds all four links again at the next corner, so the old ones have to go or a call
    // could reach a team twice.
    _subscriptions.Clear();
}

void WaitForCornerKickToComplete::MakeCall() {
    MatchManager& m = *Owner();
    ActionUtility::Invoke_Action(m.OnBroadcastTakeCornerKick);
}

void WaitForCornerKickToComplete::Instance_OnTakeCornerKick() { Machine()->ChangeState<ExhaustHalf>(); }

}  // namespace match::match_on

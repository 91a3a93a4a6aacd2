/*
 * Waits between the corner banner and the corner being taken. Enter connects both teams in two
 * directions: they hear the call to take the corner, and their report that it was taken comes back
 * here. Execute makes the call when it is due, and the first report resumes play in ExhaustHalf.
 * Unlike the goal-kick and throw-in waits, this one leaves the camera alone.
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
    // The state object is entered again for later corners, so the flag and the delay must be reset
    // each time.
    hasInvokedTakeCornerKickEvent = false;
    waitTime = 1.0f;
    m.OnBroadcastTakeCornerKick.Add<&Team::Invoke_OnMessagedToTakeCornerKick>(m.TeamAway());
    m.OnBroadcastTakeCornerKick.Add<&Team::Invoke_OnMessagedToTakeCornerKick>(m.TeamHome());
    m.TeamAway()->OnTakeCornerKick.Add<&WaitForCornerKickToComplete::Instance_OnTakeCornerKick>(this);
    m.TeamHome()->OnTakeCornerKick.Add<&WaitForCornerKickToComplete::Instance_OnTakeCornerKick>(this);
}

void WaitForCornerKickToComplete::Execute() {
    MatchManagerState::Execute();
    if (RestartCallDue(*Owner(), hasInvokedTakeCornerKickEvent, waitTime, callRepeatWaitTime)) MakeCall();
}

// Mirrors the four Adds in Enter; a handler left behind would let a later report change state
// while another state is running.
void WaitForCornerKickToComplete::Exit() {
    MatchManagerState::Exit();
    MatchManager& m = *Owner();
    m.OnBroadcastTakeCornerKick.Remove<&Team::Invoke_OnMessagedToTakeCornerKick>(m.TeamAway());
    m.OnBroadcastTakeCornerKick.Remove<&Team::Invoke_OnMessagedToTakeCornerKick>(m.TeamHome());
    m.TeamAway()->OnTakeCornerKick.Remove<&WaitForCornerKickToComplete::Instance_OnTakeCornerKick>(this);
    m.TeamHome()->OnTakeCornerKick.Remove<&WaitForCornerKickToComplete::Instance_OnTakeCornerKick>(this);
}

void WaitForCornerKickToComplete::MakeCall() {
    MatchManager& m = *Owner();
    ActionUtility::Invoke_Action(m.OnBroadcastTakeCornerKick);
}

void WaitForCornerKickToComplete::Instance_OnTakeCornerKick() { Machine()->ChangeState<ExhaustHalf>(); }

}  // namespace match::match_on

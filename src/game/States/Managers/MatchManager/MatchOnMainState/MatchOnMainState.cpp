/*
 * Sets up the machine for the match proper: AddStates registers the child states and names the
 * first, and Enter links the controller's stop event to both teams. The children then pass control
 * among themselves through Machine(): ExhaustHalf goes to a stop or a pause, and the states that
 * wait for a restart lead back to ExhaustHalf.
 */
#include "game/States/Managers/MatchManager/MatchOnMainState/MatchOnMainState.h"

#include "game/Entities/Team.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/BroadcastHalfStatus.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/BroadcastMatchStatus.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/ExhaustHalf.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/MatchPausedMainState.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/WaitForCornerKickToComplete.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/WaitForGoalKickToComplete.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/WaitForKickOffToComplete.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/WaitForThrowInToComplete.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/MatchStoppedMainState.h"

namespace match {

void MatchOnMainState::AddStates() {
    AddState<match_on::BroadcastHalfStatus>();
    AddState<match_on::BroadcastMatchStatus>();
    AddState<match_on::ExhaustHalf>();
    // Registered as a sibling of ExhaustHalf, which changes to it through Machine() whenever play
    // stops.
    AddState<match_on::MatchStoppedMainState>();
    AddState<match_on::MatchPausedMainState>();
    AddState<match_on::WaitForCornerKickToComplete>();
    AddState<match_on::WaitForGoalKickToComplete>();
    AddState<match_on::WaitForKickOffToComplete>();
    AddState<match_on::WaitForThrowInToComplete>();
    SetInitialState<match_on::BroadcastMatchStatus>();
}

void MatchOnMainState::Enter() {
    MatchManagerHState::Enter();
    // Every stop of play reaches both teams from here to the end of the match.
    MatchManager& m = *Owner();
    // Each child clears its own _subscriptions on leaving. These links are held by the parent, so
    // they outlast the changes between children.
    _connectionsForTheMatch.Add<&Team::Invoke_OnMessagedToStop>(m.OnStopMatch, m.TeamAway());
    _connectionsForTheMatch.Add<&Team::Invoke_OnMessagedToStop>(m.OnStopMatch, m.TeamHome());
}

}  // namespace match

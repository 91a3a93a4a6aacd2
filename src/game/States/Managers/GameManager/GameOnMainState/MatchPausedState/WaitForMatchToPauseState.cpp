/*
 * Sends the pause request and passes the answer on. Enter subscribes and raises OnPauseMatch; when
 * the match reports its paused state, the handler gives the score line to the information state
 * and changes to it. If no answer has moved the machine on, Execute goes back to play.
 */
#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/WaitForMatchToPauseState.h"

#include "game/Managers/MatchManager.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchInPlayMainState/MatchInPlayMainState.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/MatchPausedInfoState.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/MatchPausedState.h"

namespace game_manager::game_on::paused {

void WaitForMatchToPauseState::Enter() {
    _subscribed = Match();
    if (!_subscribed) return;
    OnPauseMatch.Add([match = _subscribed] { match->Instance_OnMatchPlayPaused(); });
    // Must come before the raise below, since the answer can arrive while that call is still
    // running.
    _subscribed->OnEnterMatchPausedState.Add<&WaitForMatchToPauseState::Instance_OnEnterMatchPausedState>(this);
    OnPauseMatch.Invoke();
}

// Still here a frame later: the match was not playing and did not pause.
void WaitForMatchToPauseState::Execute() {
    engine::Log::Info("WaitForMatchToPauseState: the match did not pause; back to the match");
    ShowTouchControls(true);
    GameOn()->ChangeState<MatchInPlayMainState>();
}

void WaitForMatchToPauseState::Exit() {
    // Each Enter adds a listener, so without this the next pause would send the request twice.
    OnPauseMatch.Clear();
    if (_subscribed)
        _subscribed->OnEnterMatchPausedState.Remove<&WaitForMatchToPauseState::Instance_OnEnterMatchPausedState>(this);
    _subscribed = nullptr;
}

void WaitForMatchToPauseState::Instance_OnEnterMatchPausedState(std::string scoreLine) {
    MatchPausedState& paused = *GetMachine<MatchPausedState>();
    // The message is set before the change because the information state's Enter writes it to the
    // screen.
    paused.GetState<MatchPausedInfoState>()->SetMessage(std::move(scoreLine));
    paused.ChangeState<MatchPausedInfoState>();
}

}  // namespace game_manager::game_on::paused

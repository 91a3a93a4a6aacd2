/*
 * Turns a pause request into either the pause menu or a return to play. Enter subscribes to the
 * match and then asks it to pause. If the match reports that it has, the handler passes the score
 * line on and switches to the pause menu; otherwise the next Execute goes back to the match
 * display.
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
    _subscriptions.Add(OnPauseMatch, [match = _subscribed] { match->Instance_OnMatchPlayPaused(); });
    _subscriptions.Add<&WaitForMatchToPauseState::Instance_OnEnterMatchPausedState>(
        _subscribed->OnEnterMatchPausedState, this);
    // Raised last, because the match may answer within this call, and the handler above must
    // already be in place to hear it.
    OnPauseMatch.Invoke();
}

// Still here a frame later: the match was not playing and did not pause.
void WaitForMatchToPauseState::Execute() {
    engine::Log::Info("WaitForMatchToPauseState: the match did not pause; back to the match");
    ShowTouchControls(true);
    GameOn()->ChangeState<MatchInPlayMainState>();
}

void WaitForMatchToPauseState::Exit() {
    _subscriptions.Clear();
    _subscribed = nullptr;
}

void WaitForMatchToPauseState::Instance_OnEnterMatchPausedState(std::string scoreLine) {
    MatchPausedState& paused = *GetMachine<MatchPausedState>();
    // Set before the switch, since the pause menu reads its message on entry.
    paused.GetState<MatchPausedInfoState>()->SetMessage(std::move(scoreLine));
    paused.ChangeState<MatchPausedInfoState>();
}

}  // namespace game_manager::game_on::paused

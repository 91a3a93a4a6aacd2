/*
 * Announces half time with the full-name score line and then idles: there is no Execute here, so
 * the continue event is what moves the match on, to SwitchSides.
 */
#include "game/States/Managers/MatchManager/MatchStoppedMainState/HalfTime.h"

#include "game/States/Managers/MatchManager/MatchStoppedMainState/SwitchSides.h"
#include "game/States/Managers/MatchManager/ScoreLine.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_stopped {

void HalfTime::Enter() {
    MatchManagerState::Enter();
    MatchManager& m = *Owner();
    // Subscribed before the announcement, so a listener that answers it at once is still heard.
    _subscriptions.Add<&HalfTime::Instance_OnContinueToSecondHalf>(m.OnContinueToSecondHalf, this);
    ActionUtility::Invoke_Action<std::string>(ScoreLineWithFullNames(m), m.OnEnterHalfTimeState);
}

void HalfTime::Exit() {
    MatchManagerState::Exit();
    MatchManager& m = *Owner();
    _subscriptions.Clear();
    ActionUtility::Invoke_Action(m.OnExitHalfTimeState);
}

void HalfTime::Instance_OnContinueToSecondHalf() { Machine()->ChangeState<SwitchSides>(); }

}  // namespace match::match_stopped

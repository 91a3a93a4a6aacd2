#include "game/States/Managers/MatchManager/MatchStoppedMainState/NormalTimeOver.h"

#include "engine/core/Random.h"
#include "game/Entities/Team.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/BroadcastMatchStatus.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/MatchOnMainState.h"
#include "game/States/Managers/MatchManager/ScoreLine.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_stopped {

void NormalTimeOver::Enter() {
    MatchManagerState::Enter();
    MatchManager& m = *Owner();
    _subscriptions.Add<&NormalTimeOver::Instance_OnContinueToNormalTime>(m.OnContinueToNormalTime, this);
    ActionUtility::Invoke_Action<std::string>(ScoreLineWithFullNames(m), m.OnEnterNormalTimeIsOverState);
}

void NormalTimeOver::Exit() {
    MatchManagerState::Exit();
    MatchManager& m = *Owner();
    _subscriptions.Clear();
    ActionUtility::Invoke_Action(m.OnExitNormalTimeIsOverState);
}

void NormalTimeOver::Instance_OnContinueToNormalTime() {
    MatchManager& m = *Owner();
    // SwitchSides later reads this to choose the extra-time half length.
    m.SetCurrGameTime(GameTimeEnum::ExtraTime);
    // A fresh draw for extra time. It decides the kick-off of its second half; the first
    // is kicked off by whichever side still holds the kick-off from normal time.
    m.TeamAway()->HasInitialKickOff = false;
    // Both flags are cleared first, so exactly one side holds the flag after the draw.
    m.TeamHome()->HasInitialKickOff = false;
    if (engine::Random::value() <= 0.5f)
        m.TeamAway()->HasInitialKickOff = true;
    else
        m.TeamHome()->HasInitialKickOff = true;
    m.SetCurrentHalf(1);
    // Added to the last stop time, as the clock is not reset here: a stop at 90 with halves of 15
    // becomes 105, and SwitchSides later makes it 120.
    m.SetNextStopTime(m.NextStopTime() + m.ExtraTimeHalfLength());
    SuperMachine()->GetState<MatchOnMainState>()->ChangeState<match_on::BroadcastMatchStatus>();
}

}  // namespace match::match_stopped

/*
 * Chooses what follows a stop in play. It does all its work on entry: it reads the match status
 * and changes at once to the matching banner, or to TriggerMatchOver when the match is decided.
 * The status, half, period and goals must therefore be up to date before this state is entered.
 */
#include "game/States/Managers/MatchManager/MatchStoppedMainState/CheckNextMatchStatus.h"

#include "game/Entities/Team.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastCornerKick.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastGoalKick.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastGoalScored.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastHalfTimeStatus.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastNormalTimeIsOver.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/BroadcastThrowIn.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/TriggerMatchOver.h"

namespace match::match_stopped {

void CheckNextMatchStatus::Enter() {
    MatchManagerState::Enter();
    const MatchManager& m = *Owner();
    switch (m.MatchStatus()) {
        case MatchStatuses::CornerKick:
            Machine()->ChangeState<BroadcastCornerKick>();
            break;
        case MatchStatuses::GoalKick:
            Machine()->ChangeState<BroadcastGoalKick>();
            break;
        case MatchStatuses::GoalScored:
            Machine()->ChangeState<BroadcastGoalScored>();
            break;
        case MatchStatuses::ThrowIn:
            Machine()->ChangeState<BroadcastThrowIn>();
            break;
        case MatchStatuses::HalfExhausted:
            // The period is not looked at for a first half, so it leads to the half-time banner in
            // normal and extra time alike.
            if (m.CurrentHalf() == 1) {
                Machine()->ChangeState<BroadcastHalfTimeStatus>();
            } else if (m.CurrentHalf() == 2) {
                if (m.CurrGameTime() == GameTimeEnum::NormalTime) {
                    // Only a level score takes normal time further: 1-1 leads to the normal-time
                    // banner, 2-1 ends the match.
                    if (m.TeamAway()->Goals == m.TeamHome()->Goals)
                        Machine()->ChangeState<BroadcastNormalTimeIsOver>();
                    else
                        Machine()->ChangeState<TriggerMatchOver>();
                } else if (m.CurrGameTime() == GameTimeEnum::ExtraTime) {
                    // Extra time ends the match whatever the score, so a match can finish as a
                    // draw.
                    Machine()->ChangeState<TriggerMatchOver>();
                }
            }
            break;
        case MatchStatuses::CounterKick:
            // The match never stops play for a counter kick.
            break;
    }
}

}  // namespace match::match_stopped

#include "game/States/Managers/MatchManager/MatchOnMainState/ExhaustHalf.h"

#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Team.h"
#include "game/Managers/TimeManager.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/MatchPausedMainState.h"
#include "game/States/Managers/MatchManager/MatchStoppedMainState/MatchStoppedMainState.h"
#include "game/States/Managers/MatchManager/ScoreLine.h"
#include "game/Triggers/CornerGoalKickTriggers.h"
#include "game/Triggers/ThrowInTrigger.h"
#include "game/Utilities/ActionUtility.h"

namespace match::match_on {

void ExhaustHalf::Enter() {
    MatchManagerState::Enter();
    MatchManager& m = *Owner();
    Team* away = m.TeamAway();
    Team* home = m.TeamHome();

    ActionUtility::Invoke_Action(m.OnEnterExhaustHalfState);

    m.OnMatchPaused.Add<&ExhaustHalf::Instance_OnMatchPaused>(this);

    // The teams' own bookkeeping comes before the goal handler below, so the score line
    // it builds already counts the goal and the conceding side holds the kick-off.
    away->Goal()->OnCollideWithBall.Add<&Team::OnOppScoredAGoal>(away);
    home->Goal()->OnCollideWithBall.Add<&Team::OnOppScoredAGoal>(home);
    away->Goal()->OnCollideWithBall.Add<&Team::OnTeamScoredAGoal>(home);
    home->Goal()->OnCollideWithBall.Add<&Team::OnTeamScoredAGoal>(away);

    m.LeftThrowInTrigger()->OnCollidedWithBall.Add<&ExhaustHalf::Instance_OnThrowIn>(this);
    m.RightThrowInTrigger()->OnCollidedWithBall.Add<&ExhaustHalf::Instance_OnThrowIn>(this);

    away->Goal()->OnCollideWithBall.Add<&ExhaustHalf::Instance_OnGoalScored>(this);
    home->Goal()->OnCollideWithBall.Add<&ExhaustHalf::Instance_OnGoalScored>(this);

    away->_cornerGoalKickTriggers->OnCollidedWithBall.Add<&ExhaustHalf::Instance_OnCornerGoalKick>(
        this);
    home->_cornerGoalKickTriggers->OnCollidedWithBall.Add<&ExhaustHalf::Instance_OnCornerGoalKick>(
        this);

    TimeManager* clock = TimeManager::Instance();
    clock->OnTick.Add<&ExhaustHalf::Instance_OnTick>(this);
    executingCoroutine = engine::Tasks::Start(clock->TickTime(), &m);
}

void ExhaustHalf::Exit() {
    MatchManagerState::Exit();
    MatchManager& m = *Owner();
    Team* away = m.TeamAway();
    Team* home = m.TeamHome();

    ActionUtility::Invoke_Action(m.OnExitExhaustHalfState);

    m.OnMatchPaused.Remove<&ExhaustHalf::Instance_OnMatchPaused>(this);

    away->Goal()->OnCollideWithBall.Remove<&Team::OnOppScoredAGoal>(away);
    home->Goal()->OnCollideWithBall.Remove<&Team::OnOppScoredAGoal>(home);
    away->Goal()->OnCollideWithBall.Remove<&Team::OnTeamScoredAGoal>(home);
    home->Goal()->OnCollideWithBall.Remove<&Team::OnTeamScoredAGoal>(away);

    m.LeftThrowInTrigger()->OnCollidedWithBall.Remove<&ExhaustHalf::Instance_OnThrowIn>(this);
    m.RightThrowInTrigger()->OnCollidedWithBall.Remove<&ExhaustHalf::Instance_OnThrowIn>(this);

    away->Goal()->OnCollideWithBall.Remove<&ExhaustHalf::Instance_OnGoalScored>(this);
    home->Goal()->OnCollideWithBall.Remove<&ExhaustHalf::Instance_OnGoalScored>(this);

    away->_cornerGoalKickTriggers->OnCollidedWithBall
        .Remove<&ExhaustHalf::Instance_OnCornerGoalKick>(this);
    home->_cornerGoalKickTriggers->OnCollidedWithBall
        .Remove<&ExhaustHalf::Instance_OnCornerGoalKick>(this);

    TimeManager::Instance()->OnTick.Remove<&ExhaustHalf::Instance_OnTick>(this);
    engine::Tasks::Stop(executingCoroutine);
}

void ExhaustHalf::Instance_OnGoalScored() {
    MatchManager& m = *Owner();
    ActionUtility::Invoke_Action<std::string>(ScoreLineWithShortNames(m), m.OnGoalScored);
    m.SetMatchStatus(MatchStatuses::GoalScored);
    Machine()->ChangeState<MatchStoppedMainState>();
}

void ExhaustHalf::Instance_OnThrowIn(engine::Vec3 position) {
    MatchManager& m = *Owner();
    m.SetCachedBallPosition(position);
    m.SetMatchStatus(MatchStatuses::ThrowIn);
    Machine()->ChangeState<MatchStoppedMainState>();
}

void ExhaustHalf::Instance_OnCornerGoalKick(Team* team, engine::Vec3 position) {
    MatchManager& m = *Owner();
    m.SetCachedBallPosition(position);

    // Whoever put the ball over their own goal line concedes a corner; otherwise the
    // defending side restarts with a goal kick.
    const Player* lastTouch = Ball::Instance()->OwnerWithLastTouch;
    bool touchedLastByTeam = false;
    if (lastTouch) {
        for (const auto& teamPlayer : team->Players)
            if (teamPlayer->Player == lastTouch) {
                touchedLastByTeam = true;
                break;
            }
    }
    if (touchedLastByTeam) {
        team->Opponent()->CachedBallPosition = position;
        m.SetMatchStatus(MatchStatuses::CornerKick);
    } else {
        team->CachedBallPosition = position;
        m.SetMatchStatus(MatchStatuses::GoalKick);
    }
    Machine()->ChangeState<MatchStoppedMainState>();
}

void ExhaustHalf::Instance_OnTick(int minutes, int seconds) {
    MatchManager& m = *Owner();
    ActionUtility::Invoke_Action<int, int, int>(m.CurrentHalf(), minutes, seconds, m.OnTick);
    if (m.NextStopTime() <= static_cast<float>(minutes)) {
        m.SetMatchStatus(MatchStatuses::HalfExhausted);
        Machine()->ChangeState<MatchStoppedMainState>();
    }
}

void ExhaustHalf::Instance_OnMatchPaused() {
    MatchManager& m = *Owner();
    ActionUtility::Invoke_Action<std::string>(ScoreLineWithShortNames(m),
                                              m.OnEnterMatchPausedState);
    Machine()->ChangeState<MatchPausedMainState>();
}

}  // namespace match::match_on

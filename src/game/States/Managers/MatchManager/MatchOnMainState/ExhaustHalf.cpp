/*
 * Turns events from the goals, the line triggers, the clock and the match controller into one
 * change of state. A handler that ends play first records the reason as the match status, with a
 * ball position where the restart needs one, and then goes to MatchStoppedMainState; a pause
 * leaves the status alone. Enter makes the links and starts the clock loop, and Exit undoes both.
 * Execute looks for a ball that got past the triggers and feeds it into the same handlers.
 */
#include "game/States/Managers/MatchManager/MatchOnMainState/ExhaustHalf.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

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

    _subscriptions.Add<&ExhaustHalf::Instance_OnMatchPaused>(m.OnMatchPaused, this);

    // The teams' own bookkeeping comes before the goal handler below, so the score line
    // it builds already counts the goal and the conceding side holds the kick-off.
    _subscriptions.Add<&Team::OnOppScoredAGoal>(away->Goal()->OnCollideWithBall, away);
    // A ball in a team's own Goal() counts against it: a hit on the away goal calls
    // OnOppScoredAGoal on away and OnTeamScoredAGoal on home.
    _subscriptions.Add<&Team::OnOppScoredAGoal>(home->Goal()->OnCollideWithBall, home);
    _subscriptions.Add<&Team::OnTeamScoredAGoal>(away->Goal()->OnCollideWithBall, home);
    _subscriptions.Add<&Team::OnTeamScoredAGoal>(home->Goal()->OnCollideWithBall, away);

    _subscriptions.Add<&ExhaustHalf::Instance_OnThrowIn>(m.LeftThrowInTrigger()->OnCollidedWithBall, this);
    _subscriptions.Add<&ExhaustHalf::Instance_OnThrowIn>(m.RightThrowInTrigger()->OnCollidedWithBall, this);

    _subscriptions.Add<&ExhaustHalf::Instance_OnGoalScored>(away->Goal()->OnCollideWithBall, this);
    _subscriptions.Add<&ExhaustHalf::Instance_OnGoalScored>(home->Goal()->OnCollideWithBall, this);

    _subscriptions.Add<&ExhaustHalf::Instance_OnCornerGoalKick>(away->_cornerGoalKickTriggers->OnCollidedWithBall,
                                                                this);
    _subscriptions.Add<&ExhaustHalf::Instance_OnCornerGoalKick>(home->_cornerGoalKickTriggers->OnCollidedWithBall,
                                                                this);

    // The loop runs the clock's own coroutine, so it belongs to the clock: it must not
    // outlive it. Without a clock (a scene that lacks one) the half runs untimed.
    TimeManager* clock = TimeManager::Instance();
    _clock = clock ? clock->WeakSelf(clock) : engine::WeakRef<TimeManager>();
    if (!clock) return;
    // Linked before the loop starts, so that the first tick is heard too.
    _subscriptions.Add<&ExhaustHalf::Instance_OnTick>(clock->OnTick, this);
    executingCoroutine = engine::Tasks::Start(clock->TickTime(), clock);
}

void ExhaustHalf::Execute() {
    MatchManagerState::Execute();
    CallLostBallOut();
}

// Finds the box face that looks towards x = 0. An unscaled box 4 wide, centred on a trigger at x =
// 40, has outwards 1 and a local offset of -2, which gives 38; its mirror image at -40 gives -38.
// The offset runs along the trigger's local x axis, so that axis has to point the same way as
// world x. Without a box the trigger's own position serves as the line.
float ExhaustHalf::TouchLineX(const ThrowInTrigger& trigger) {
    const engine::Transform& t = trigger.transform();
    const engine::BoxCollider* box = trigger.gameObject().GetComponent<engine::BoxCollider>();
    if (!box) return t.position().x;
    const float outwards = t.position().x < 0.0f ? -1.0f : 1.0f;
    return t.TransformPoint(box->center - engine::Vec3(outwards * box->size.x * 0.5f, 0.0f, 0.0f)).x;
}

bool ExhaustHalf::CallLostBallOut() {
    MatchManager& m = *Owner();
    Ball* ball = Ball::Instance();
    Team* home = m.TeamHome();
    Team* away = m.TeamAway();
    if (!ball || !home || !away || !home->Goal() || !away->Goal() || !m.LeftThrowInTrigger() ||
        !m.RightThrowInTrigger())
        return false;
    const engine::Vec3 p = ball->NormalizedPosition();
    // With a NaN coordinate the comparison with kLostBeyondLine below would be false, and the ball
    // would be called out at a meaningless place.
    if (!std::isfinite(p.x) || !std::isfinite(p.z)) return false;
    const float leftX = TouchLineX(*m.LeftThrowInTrigger());
    const float rightX = TouchLineX(*m.RightThrowInTrigger());
    // Sorted by value, so the code does not depend on which side a trigger or a goal stands.
    const float lowX = std::min(leftX, rightX), highX = std::max(leftX, rightX);
    const float homeZ = home->Goal()->Position().z, awayZ = away->Goal()->Position().z;
    const float lowZ = std::min(homeZ, awayZ), highZ = std::max(homeZ, awayZ);
    // Negative inside the lines and positive beyond them. With touch lines at -38 and 38, x = 55
    // gives max(-93, 17) = 17, while x = 10 gives max(-48, -28) = -28.
    const float beyondTouch = std::max(lowX - p.x, p.x - highX);
    const float beyondGoal = std::max(lowZ - p.z, p.z - highZ);
    if (std::max(beyondTouch, beyondGoal) <= kLostBeyondLine) return false;

    // Over the line it is farther beyond, at the nearest point of that line.
    const float x = std::clamp(p.x, lowX, highX);
    const float z = std::clamp(p.z, lowZ, highZ);
    // A tie counts as a throw-in. With goal lines at -50 and 50, a ball at (55, 60) is 17 beyond
    // touch and 10 beyond goal, so the throw is given at x = 38, z = 50.
    if (beyondTouch >= beyondGoal) {
        Instance_OnThrowIn({p.x < lowX ? lowX : highX, 0.0f, z});
    } else {
        // The goal line nearer to the ball is the one it crossed, and the team of that goal is
        // passed on as the defending side.
        const bool nearHome = std::fabs(p.z - homeZ) < std::fabs(p.z - awayZ);
        Instance_OnCornerGoalKick(nearHome ? home : away, {x, 0.0f, nearHome ? homeZ : awayZ});
    }
    return true;
}

void ExhaustHalf::Exit() {
    MatchManagerState::Exit();
    MatchManager& m = *Owner();

    ActionUtility::Invoke_Action(m.OnExitExhaustHalfState);

    _subscriptions.Clear();
    _clock.reset();
    // Left running, the loop would go on after play has stopped, and the next entry would start a
    // second one beside it.
    engine::Tasks::Stop(executingCoroutine);
}

void ExhaustHalf::Instance_OnGoalScored() {
    MatchManager& m = *Owner();
    ActionUtility::Invoke_Action<std::string>(ScoreLineWithShortNames(m), m.OnGoalScored);
    // Set before the change of state, so that the reason is in place when the next state is
    // entered. The other handlers that stop play keep the same order.
    m.SetMatchStatus(MatchStatuses::GoalScored);
    Machine()->ChangeState<MatchStoppedMainState>();
}

// Serves both the triggers and CallLostBallOut. The position stored here is the one
// WaitForThrowInToComplete later sends to the teams.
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
    const Ball* ball = Ball::Instance();
    // With no ball or no recorded touch this stays null, the search is skipped and the result is a
    // goal kick.
    const Player* lastTouch = ball ? ball->OwnerWithLastTouch : nullptr;
    bool touchedLastByTeam = false;
    if (lastTouch) {
        for (const auto& teamPlayer : team->Players)
            if (teamPlayer->Player == lastTouch) {
                touchedLastByTeam = true;
                break;
            }
    }
    if (touchedLastByTeam) {
        // The spot is stored on the side that gets the restart: the opponent for a corner, `team`
        // itself for a goal kick.
        team->Opponent()->CachedBallPosition = position;
        m.SetMatchStatus(MatchStatuses::CornerKick);
    } else {
        team->CachedBallPosition = position;
        m.SetMatchStatus(MatchStatuses::GoalKick);
    }
    Machine()->ChangeState<MatchStoppedMainState>();
}

// Listeners hear the tick before the stop test, so they also get the one that ends the half. Only
// whole minutes count: with a stop time of 45, a tick of 44:59 lets play run on and 45:00 ends it.
// A clock that skips past the stop minute ends the half as well.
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
    ActionUtility::Invoke_Action<std::string>(ScoreLineWithShortNames(m), m.OnEnterMatchPausedState);
    // Leaving runs Exit, which drops the links and stops the clock loop; the resume enters
    // ExhaustHalf afresh, and Enter builds them again.
    Machine()->ChangeState<MatchPausedMainState>();
}

}  // namespace match::match_on

// The goalkeeper's machine and the states that keep it in position: start-up, waiting on
// instructions, going home, tending the goal line (target, interval, shot filter) and the
// idle states, holding a caught ball included.

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/States/Entities/GoalKeeper/GoalKeeperTestScene.h"
#include "game/States/Entities/GoalKeeper/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/SteerToHome.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/WaitAtHome.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/CheckIfIHaveToTendGoal.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/HoldBall.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/IdleMainState.h"
#include "game/States/Entities/GoalKeeper/InitMainState/InitMainState.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/InterceptShotMainState.h"
#include "game/States/Entities/GoalKeeper/ProtectGoalMainState/ProtectGoalMainState.h"
#include "game/States/Entities/GoalKeeper/PutBallBackIntoPlayMainState/PutBallBackIntoPlayMainState.h"
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/TakeGoalKickMainState.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"
#include "game/Utilities/Globals.h"

namespace goalkeeper_test {
namespace {

using goalkeeper::GoToHomeMainState;
using goalkeeper::IdleMainState;
using goalkeeper::InitMainState;
using goalkeeper::InterceptShotMainState;
using goalkeeper::ProtectGoalMainState;
using goalkeeper::PutBallBackIntoPlayMainState;
using goalkeeper::TakeGoalKickMainState;
using goalkeeper::WaitMainState;

float GroundDistance(const Vec3& a, const Vec3& b) { return Vec3::Distance(a.Flat(), b.Flat()); }

// ------------------------------------------------------------------ start-up and waiting

TEST_F(GoalKeeperTest, StartsInInitWithTheFullRosterAndHearsOnlyTheWaitInstruction) {
    Build();
    std::vector<std::string> names;
    for (IState* s : fsm->GetStates<IState>()) names.push_back(engine::UnqualifiedTypeName(typeid(*s)));
    EXPECT_EQ(names,
              (std::vector<std::string>{"ChaseBallMainState", "GoToHomeMainState", "IdleMainState", "InitMainState",
                                        "InterceptShotMainState", "KickBallMainState", "PutBallBackIntoPlayMainState",
                                        "TakeGoalKickMainState", "ProtectGoalMainState", "WaitMainState"}));

    ASSERT_TRUE(In<InitMainState>());
    for (GameObject* w : widgets) EXPECT_FALSE(w->activeSelf());
    // The match values were derived exactly once: sprint = headroom + jog.
    EXPECT_FLOAT_EQ(keeper->ActualSprintSpeed, 2.0f + kJogSpeed);
    EXPECT_FLOAT_EQ(keeper->RPGMovement()->Speed, 2.0f + kJogSpeed);

    keeper->Invoke_OnInstructedGoToHome();
    keeper->Invoke_OnBecameTheClosestPlayerToBall();
    Step(10);
    EXPECT_TRUE(In<InitMainState>());

    keeper->RPGMovement()->SetSteeringOn();
    keeper->RPGMovement()->SetTrackingOn();
    keeper->Invoke_OnInstructedToWait();
    EXPECT_TRUE(In<WaitMainState>());
    EXPECT_FALSE(keeper->RPGMovement()->Steer);
    EXPECT_FALSE(keeper->RPGMovement()->Track);
}

TEST_F(GoalKeeperTest, WaitingIgnoresPossessionShotsAndChaseCalls) {
    Build({.aiInterval = 0.1f});
    keeper->Invoke_OnInstructedToWait();
    const Vec3 start = keeper->Position();

    keeper->IsTeamInControl = true;
    StepSeconds(0.5f);
    keeper->IsTeamInControl = false;
    StepSeconds(0.5f);
    Shoot({0, 0, -20}, {0, 1, -45.5f});
    keeper->Invoke_OnBecameTheClosestPlayerToBall();
    Step(5);

    EXPECT_TRUE(In<WaitMainState>());
    EXPECT_EQ(keeper->Shot.ToPosition(), Vec3::zero());
    EXPECT_LT(GroundDistance(keeper->Position(), start), 1e-4f);
}

TEST_F(GoalKeeperTest, EachInstructionMovesTheWaitingGoalKeeperOn) {
    Build({.aiInterval = 0.0f});
    struct Case {
        const char* instruction;
        std::function<void()> send;
        std::function<bool()> arrived;
    };
    // The goal-kick shell hears nothing yet, so it comes last.
    const Case cases[] = {
        {"go home", [&] { keeper->Invoke_OnInstructedGoToHome(); }, [&] { return In<GoToHomeMainState>(); }},
        {"defend corner", [&] { keeper->Invoke_OnInstructedToDefendCornerKick(); },
         [&] { return In<ProtectGoalMainState>(); }},
        {"take goal kick", [&] { keeper->Invoke_OnInstructedToTakeGoalKick(); },
         [&] { return In<TakeGoalKickMainState>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instruction);
        keeper->Invoke_OnInstructedToWait();
        ASSERT_TRUE(In<WaitMainState>());
        c.send();
        EXPECT_TRUE(c.arrived());
        Step(2);
        EXPECT_TRUE(c.arrived());
    }
}

// ------------------------------------------------------------------ going home

TEST_F(GoalKeeperTest, WalksHomeWaitsThereFollowsTheSpotAndReturnsToTheLineWhenControlIsLost) {
    Build({.position = {0, 0, -44}, .home = {6, 0, -36}, .aiInterval = 0.1f});
    PlaceBall({10, 0, 0});
    keeper->IsTeamInControl = true;
    keeper->Invoke_OnInstructedToWait();
    keeper->Invoke_OnInstructedGoToHome();
    ASSERT_TRUE((InSub<GoToHomeMainState, goalkeeper::go_to_home::SteerToHome>()));
    EXPECT_TRUE(keeper->RPGMovement()->Steer);

    float maxForward = 0.0f;
    int frames = 0;
    while (!InSub<GoToHomeMainState, goalkeeper::go_to_home::WaitAtHome>() && frames < 600) {
        Step(1);
        ++frames;
        maxForward = std::max(maxForward, animator->GetFloat("Forward"));
    }
    ASSERT_TRUE((InSub<GoToHomeMainState, goalkeeper::go_to_home::WaitAtHome>()));
    EXPECT_LE(GroundDistance(keeper->Position(), home->position()), 0.1f);
    EXPECT_FALSE(keeper->RPGMovement()->Steer);
    // Walking forward the blend heads for 1; standing it settles back to 0.
    EXPECT_GT(maxForward, 0.5f);
    StepSeconds(2.0f);
    EXPECT_LT(std::fabs(animator->GetFloat("Forward")), 0.05f);
    // Standing at home it turns to face the ball.
    const Vec3 toBall = (ball->NormalizedPosition() - keeper->Position()).normalized();
    EXPECT_GT(Vec3::Dot(keeper->transform().forward(), toBall), 0.95f);

    // The formation moves the spot: the goalkeeper follows it.
    home->SetPosition({-4, 0, -38});
    StepSeconds(0.1f + 2 * kFrame);
    EXPECT_TRUE((InSub<GoToHomeMainState, goalkeeper::go_to_home::SteerToHome>()));
    StepSeconds(5.0f);
    EXPECT_TRUE((InSub<GoToHomeMainState, goalkeeper::go_to_home::WaitAtHome>()));
    EXPECT_LE(GroundDistance(keeper->Position(), home->position()), 0.1f);

    // While going home a shot at the own goal is none of its business.
    Shoot({0, 0, -20}, {0, 1, -45.5f});
    EXPECT_TRUE(In<GoToHomeMainState>());

    keeper->IsTeamInControl = false;
    StepSeconds(0.1f + 2 * kFrame);
    EXPECT_TRUE(In<ProtectGoalMainState>());
}

TEST_F(GoalKeeperTest, PossessionSwitchesBetweenLineAndHomeOnlyOnThePeriodicTick) {
    Build({.aiInterval = 0.5f});
    SendToGoalLine();
    // Without the ball the goalkeeper stays on its line, tick after tick.
    StepSeconds(2.0f);
    ASSERT_TRUE(In<ProtectGoalMainState>());

    keeper->IsTeamInControl = true;
    int frames = 0;
    while (In<ProtectGoalMainState>() && frames < 120) {
        Step(1);
        ++frames;
    }
    EXPECT_TRUE(In<GoToHomeMainState>());
    EXPECT_LE(frames, 31);

    // Measured from one tick to the next, the way back takes a full interval.
    keeper->IsTeamInControl = false;
    frames = 0;
    while (In<GoToHomeMainState>() && frames < 120) {
        Step(1);
        ++frames;
    }
    EXPECT_TRUE(In<ProtectGoalMainState>());
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);

    // A wait instruction from the goal line is heard at once.
    keeper->Invoke_OnInstructedToWait();
    EXPECT_TRUE(In<WaitMainState>());
}

// ------------------------------------------------------------------ the goal-line target

struct LineCase {
    const char* name;
    bool awayGoal;  // the goalkeeper defends the goal at z = +45 instead
    Vec3 ball;
    Vec3 expected;  // the target before any random offset
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class GoalLineTarget : public GoalKeeperTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(GoalLineTarget, FollowsTheBallAcrossTheMouthButNeverPastAPost) {
    const LineCase& c = GetParam();
    const float lineZ = c.awayGoal ? kGoalLine - 1.0f : -kGoalLine + 1.0f;
    Build({.goalKeeping = 1.0f, .position = {0, 0, lineZ}});
    if (c.awayGoal) std::swap(keeper->_teamGoal, keeper->_oppGoal);
    PlaceBall(c.ball);
    SendToGoalLine();
    Step(1);

    const auto* protect = fsm->GetCurrentState<ProtectGoalMainState>();
    ASSERT_NE(protect, nullptr);
    EXPECT_NEAR(protect->_steeringTarget.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(protect->_steeringTarget.z, c.expected.z, 1e-4f);

    float widest = 0.0f;
    for (int i = 0; i < 180; ++i) {
        Step(1);
        widest = std::max(widest, std::fabs(keeper->Position().x));
    }
    EXPECT_LE(GroundDistance(keeper->Position(), c.expected), 0.1f);
    EXPECT_FALSE(keeper->RPGMovement()->Steer);
    EXPECT_LE(widest, kPostX + 0.1f);
    EXPECT_TRUE(In<ProtectGoalMainState>());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoalLineTarget,
    ::testing::Values(LineCase{"BallStraightAhead", false, {0, 0, 0}, {0, 0, -44}},
                      LineCase{"BallOffsetIsDamped", false, {6, 0, -20}, {2, 0, -44}},
                      LineCase{"BallFarRightStopsAtThePost", false, {30, 0, -30}, {kPostX, 0, -44}},
                      LineCase{"BallFarLeftStopsAtThePost", false, {-40, 0, -40}, {-kPostX, 0, -44}},
                      LineCase{"TurnedGoalDampedOffset", true, {6, 0, 20}, {2, 0, 44}},
                      LineCase{"TurnedGoalStopsAtThePost", true, {30, 0, 20}, {kPostX, 0, 44}}),
    [](const ::testing::TestParamInfo<LineCase>& p) { return std::string(p.param.name); });

TEST_F(GoalKeeperTest, WeakerGoalKeeperMisjudgesItsSpotAndKeepsItWhileTheBallStands) {
    constexpr float kRating = 0.6f;
    const float d = 1.0f - kRating;
    Build({.goalKeeping = kRating});
    PlaceBall({6, 0, -20});
    const Vec3 exact = OnHomeLine(2.0f);

    // Every entry decides on its first frame, each time with a fresh misjudgement.
    std::vector<Vec3> targets;
    for (int i = 0; i < 8; ++i) {
        SendToGoalLine();
        Step(1);
        const auto* entered = fsm->GetCurrentState<ProtectGoalMainState>();
        ASSERT_NE(entered, nullptr);
        const Vec3 t = entered->_steeringTarget;
        EXPECT_LE(std::fabs(t.x - exact.x), d + 1e-4f);
        EXPECT_LE(std::fabs(t.z - exact.z), d + 1e-4f);
        targets.push_back(t);
    }
    int distinct = 0;
    for (std::size_t i = 1; i < targets.size(); ++i)
        if (targets[i] != targets[0]) ++distinct;
    EXPECT_GE(distinct, 6);

    // The ball standing still: the count-down restarts but the spot stays.
    const auto* protect = fsm->GetState<ProtectGoalMainState>();
    const Vec3 kept = protect->_steeringTarget;
    int restarts = 0;
    float previous = protect->_timeSinceLastUpdate;
    for (int i = 0; i < 300; ++i) {
        Step(1);
        if (protect->_timeSinceLastUpdate > previous) ++restarts;
        previous = protect->_timeSinceLastUpdate;
        ASSERT_EQ(protect->_steeringTarget, kept);
    }
    EXPECT_GE(restarts, 2);

    // Once the ball moves, the next decision takes a new spot on the other side.
    PlaceBall({-6, 0, -20});
    StepSeconds(1.0f / kRating + 2 * kFrame);
    const Vec3 moved = protect->_steeringTarget;
    EXPECT_LE(std::fabs(moved.x - -2.0f), d + 1e-4f);
    EXPECT_LE(std::fabs(moved.z - exact.z), d + 1e-4f);
}

// ------------------------------------------------------------------ the re-positioning interval

class RepositionInterval : public GoalKeeperTest, public ::testing::WithParamInterface<float> {};

TEST_P(RepositionInterval, IsRandomisedAroundTheBaseWaitAndShorterForABetterGoalKeeper) {
    const float rating = GetParam();
    Build({.goalKeeping = rating});
    PlaceBall({3, 0, -10});
    SendToGoalLine();
    const auto* protect = fsm->GetState<ProtectGoalMainState>();

    const float shortest = Globals::MaxProtectGoalWaitTime * 0.1f / rating;
    const float longest = Globals::MaxProtectGoalWaitTime / rating;
    std::vector<float> waits;
    int framesSinceRestart = 0;
    float previous = 0.0f;  // the count-down starts at 0 on entry
    while (waits.size() < 80) {
        Step(1);
        ++framesSinceRestart;
        const float now = protect->_timeSinceLastUpdate;
        if (now > previous) {
            // The count-down restarted this frame and then lost this frame's step.
            const float wait = now + kFrame;
            if (!waits.empty()) {
                // The previous wait ran out on exactly this frame.
                const float elapsed = static_cast<float>(framesSinceRestart) * kFrame;
                EXPECT_GE(elapsed, waits.back() - 1e-4f);
                EXPECT_LT(elapsed, waits.back() + kFrame + 1e-4f);
            }
            waits.push_back(wait);
            framesSinceRestart = 0;
        }
        previous = now;
        ASSERT_LT(framesSinceRestart, 200) << "no restart";
    }
    float sum = 0.0f;
    int atShortest = 0;
    for (float w : waits) {
        EXPECT_GE(w, shortest - 1e-4f);
        EXPECT_LE(w, longest + 1e-4f);
        if (std::fabs(w - shortest) < 1e-4f) ++atShortest;
        sum += w;
    }
    // clamp(r, 0.1, 1) for r uniform in [0, 1] averages 0.505.
    const float mean = sum / static_cast<float>(waits.size());
    EXPECT_GT(mean, 0.42f * longest);
    EXPECT_LT(mean, 0.59f * longest);
    EXPECT_GE(atShortest, 1);  // draws below 0.1 are raised to it
}

INSTANTIATE_TEST_SUITE_P(Ratings, RepositionInterval, ::testing::Values(1.0f, 0.5f),
                         [](const ::testing::TestParamInfo<float>& p) {
                             return p.param == 1.0f ? std::string("Perfect") : std::string("Half");
                         });

TEST_F(GoalKeeperTest, SideStepsToTheTargetWithTheTurnBlend) {
    Build({.goalKeeping = 1.0f});
    PlaceBall({30, 0, -30});
    SendToGoalLine();
    Step(30);
    // Facing up the pitch and moving to its right (+x): a positive turn blend.
    EXPECT_GT(animator->GetFloat("Turn"), 0.3f);
    EXPECT_GT(keeper->Position().x, 0.3f);
    StepSeconds(3.0f);
    EXPECT_LT(std::fabs(animator->GetFloat("Turn")), 0.05f);
    EXPECT_LT(std::fabs(animator->GetFloat("Forward")), 0.05f);
}

// ------------------------------------------------------------------ the shot filter

struct ShotCase {
    const char* name;
    Vec3 from;
    Vec3 to;
    bool intercept;
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

class ShotFilter : public GoalKeeperTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotFilter, OnlyAShotEndingInTheOwnGoalStartsAnInterception) {
    const ShotCase& c = GetParam();
    Build();
    SendToGoalLine();
    Step(2);
    Shoot(c.from, c.to);
    // The interception may hand back at once while it is not built; either way it began.
    const bool intercepted =
        fsm->IsCurrentState<InterceptShotMainState>() || fsm->IsPreviousState<InterceptShotMainState>();
    EXPECT_EQ(intercepted, c.intercept);
    if (c.intercept) {
        EXPECT_EQ(keeper->Shot.FromPosition(), c.from);
        EXPECT_EQ(keeper->Shot.ToPosition(), c.to);
    } else {
        EXPECT_TRUE(In<ProtectGoalMainState>());
        EXPECT_EQ(keeper->Shot.ToPosition(), Vec3::zero());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShotFilter,
                         ::testing::Values(ShotCase{"StraightAtTheOwnGoal", {0, 0, -20}, {0, 1, -45.5f}, true},
                                           ShotCase{"AngledIntoTheOwnGoal", {12, 0, -30}, {-3, 0.5f, -45.5f}, true},
                                           ShotCase{
                                               "AimedShortOfTheLineStillEndsInGoal", {0, 0, -20}, {0, 0.5f, -40}, true},
                                           ShotCase{"FromFarAwayWithinSweepRange", {30, 0, 200}, {0, 1, -45.5f}, true},
                                           ShotCase{"BeyondSweepRange", {40, 0, 260}, {0, 1, -45.5f}, false},
                                           ShotCase{"AtTheOtherGoal", {0, 0, 20}, {0, 1, 45.5f}, false},
                                           ShotCase{"WideOfTheOwnGoal", {0, 0, -20}, {12, 1, -45.5f}, false},
                                           ShotCase{"OverTheOwnGoal", {0, 0, -20}, {0, 4, -45.5f}, false}),
                         [](const ::testing::TestParamInfo<ShotCase>& p) { return std::string(p.param.name); });

TEST_F(GoalKeeperTest, ChaseCallFromTheLineOrFromHomeHandsOverToTheChase) {
    Build({.aiInterval = 0.0f});
    auto chaseBegan = [&] {
        return fsm->IsCurrentState<goalkeeper::ChaseBallMainState>() ||
               fsm->IsPreviousState<goalkeeper::ChaseBallMainState>();
    };
    SendToGoalLine();
    keeper->Invoke_OnBecameTheClosestPlayerToBall();
    EXPECT_TRUE(chaseBegan());

    keeper->Invoke_OnInstructedToWait();
    keeper->Invoke_OnInstructedGoToHome();
    ASSERT_TRUE(In<GoToHomeMainState>());
    keeper->Invoke_OnBecameTheClosestPlayerToBall();
    EXPECT_TRUE(chaseBegan());
}

// ------------------------------------------------------------------ idle

TEST_F(GoalKeeperTest, IdleWithoutTheBallWaitsUntilTheBallComesWithinFiftyMetres) {
    Build({.aiInterval = 0.1f});
    PlaceBall({0, 0, 5.5f});  // 50.5 m from the goal
    keeper->RPGMovement()->SetSteeringOn();
    fsm->ChangeState<IdleMainState>();
    ASSERT_TRUE((InSub<IdleMainState, goalkeeper::idle::CheckIfIHaveToTendGoal>()));
    EXPECT_FALSE(keeper->RPGMovement()->Steer);
    EXPECT_FALSE(animator->GetBool("HasBall"));

    // Neither possession, nor a chase call, nor a shot moves an idle goalkeeper.
    keeper->IsTeamInControl = true;
    StepSeconds(0.5f);
    keeper->IsTeamInControl = false;
    keeper->Invoke_OnBecameTheClosestPlayerToBall();
    Shoot({0, 0, -20}, {0, 1, -45.5f});
    StepSeconds(1.0f);
    EXPECT_TRUE(In<IdleMainState>());

    PlaceBall({0, 0, 5.0f});  // exactly 50 m counts as within
    Step(1);
    EXPECT_TRUE(In<ProtectGoalMainState>());

    fsm->ChangeState<IdleMainState>();
    keeper->Invoke_OnInstructedToWait();
    EXPECT_TRUE(In<WaitMainState>());
}

TEST_F(GoalKeeperTest, CatchInTheGoalMouthWalksStraightOutAtJogSpeedThenStandsHolding) {
    const Vec3 start{1, 0, -44};  // 1 m out, 1.4 m from the middle of the goal
    Build({.position = start});
    PlaceBall({1, 0.5f, -43.5f});
    keeper->HasBall = true;
    fsm->ChangeState<IdleMainState>();
    ASSERT_TRUE((InSub<IdleMainState, goalkeeper::idle::HoldBall>()));
    EXPECT_TRUE(animator->GetBool("HasBall"));

    // The first frame only sets the walk up.
    Step(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 0.95f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Turn"), 0.0f);
    EXPECT_LT(GroundDistance(keeper->Position(), start), 1e-4f);

    const float step = kJogSpeed * kFrame;
    int moving = 0;
    Vec3 last = keeper->Position();
    for (int i = 0; i < 180; ++i) {
        Step(1);
        const Vec3 now = keeper->Position();
        const float moved = GroundDistance(now, last);
        if (moved > 1e-5f) {
            ++moving;
            EXPECT_NEAR(moved, step, 1e-3f);
            EXPECT_NEAR(now.x, start.x, 1e-4f);  // straight out along the goal's forward
            EXPECT_GT(now.z, last.z);
        }
        // The ball stays in the hands all the way (placed before the frame's step).
        EXPECT_LT(Vec3::Distance(ball->Position(), rightHand->position()), step + 1e-3f);
        EXPECT_EQ(ball->transform().rotation(), leftHand->rotation());
        last = now;
    }
    EXPECT_GT(moving, 20);
    // It stops as soon as it has left the goal mouth.
    const float fromGoal = GroundDistance(keeper->Position(), homeGoal->Position());
    EXPECT_GT(fromGoal, 4.15f);
    EXPECT_LE(fromGoal, 4.15f + step + 1e-3f);
    EXPECT_TRUE((InSub<IdleMainState, goalkeeper::idle::HoldBall>()));

    keeper->Invoke_OnInstructedToPutBallBackIntoPlay();
    EXPECT_TRUE(In<PutBallBackIntoPlayMainState>());
}

TEST_F(GoalKeeperTest, CatchOutsideTheGoalMouthJustStandsAndEveryHoldStartsAfresh) {
    const Vec3 outside{0, 0, -35};  // 10 m out
    Build({.position = outside});
    keeper->HasBall = true;
    PlaceBall({0, 1, -34.5f});
    fsm->ChangeState<IdleMainState>();
    StepSeconds(1.0f);
    EXPECT_LT(GroundDistance(keeper->Position(), outside), 1e-4f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 0.0f);
    EXPECT_FALSE(fsm->GetState<IdleMainState>()->GetState<goalkeeper::idle::HoldBall>()->_isSteering);
    EXPECT_LT(Vec3::Distance(ball->Position(), rightHand->position()), 1e-3f);

    // A hold in the goal mouth walks out; told to wait and given the ball again there, it
    // walks out once more.
    const Vec3 inside{0, 0, -44};
    for (int hold = 0; hold < 2; ++hold) {
        SCOPED_TRACE(hold);
        keeper->Invoke_OnInstructedToWait();
        keeper->transform().SetPosition(inside);
        // Waiting empties the hands; the ball is given again.
        keeper->HasBall = true;
        PlaceBall(inside + Vec3(0, 1, 0.5f));
        animator->SetFloat("Forward", 0.0f);
        fsm->ChangeState<IdleMainState>();
        Step(1);
        // A fresh walk: set up on the first frame, no step yet.
        EXPECT_FLOAT_EQ(animator->GetFloat("Forward"), 0.95f);
        EXPECT_LT(GroundDistance(keeper->Position(), inside), 1e-4f);
        StepSeconds(1.5f);
        EXPECT_GT(keeper->Position().z, inside.z + 2.5f);
    }
}

}  // namespace
}  // namespace goalkeeper_test

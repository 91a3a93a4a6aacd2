// Whether a shot was on target, judged from the ball's own flight at the home goal of the
// goalkeeper scene: wide of the post or over the bar is off target whatever it was aimed
// at, a shot the goalkeeper holds is on target and a save, a shot a defender gets in the
// way of is blocked.

#include <optional>
#include <ostream>

#include "game/Managers/ShotWatch.h"
#include "game/States/Entities/GoalKeeper/BallHandlingTestScene.h"
#include "game/States/Entities/GoalKeeper/ProtectGoalMainState/ProtectGoalMainState.h"

namespace goalkeeper_test {
namespace {

class ShotWatchTest : public BallHandlingTest {
protected:
    // Follows the shot frame by frame for at most `seconds`, then ends it.
    ShotOutcome Follow(float seconds = 3.0f) {
        watch.Begin(*homeGoal, keeper);
        std::optional<ShotOutcome> outcome;
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !outcome; ++i) {
            Step(1);
            outcome = watch.Update();
        }
        if (!outcome) outcome = watch.End();
        EXPECT_FALSE(watch.IsOpen());
        return *outcome;
    }

    ShotWatch watch;
};

struct Flight {
    const char* name;
    Vec3 from, to;
    ShotOutcome expected;
};
void PrintTo(const Flight& f, std::ostream* os) { *os << f.name; }

class UnguardedGoal : public ShotWatchTest, public ::testing::WithParamInterface<Flight> {};

// The goalkeeper stands far off its line and takes no part.
TEST_P(UnguardedGoal, TheBallsFlightDecides) {
    const Flight& f = GetParam();
    BuildForBall({.position = {20.0f, 0.0f, -20.0f}});
    RealShot(f.from, f.to, 20.0f);
    const ShotOutcome outcome = Follow();
    EXPECT_EQ(ShotOutcomeName(outcome), std::string(ShotOutcomeName(f.expected)));
    EXPECT_EQ(IsOnTarget(outcome), f.expected == ShotOutcome::Goal);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnguardedGoal,
    ::testing::Values(Flight{"InsideThePost", {0, 0, -25}, {3.3f, 0.5f, -45.5f}, ShotOutcome::Goal},
                      Flight{"UnderTheBar", {0, 0, -25}, {-1.0f, 2.2f, -45.5f}, ShotOutcome::Goal},
                      Flight{"WideOfThePost", {0, 0, -25}, {4.2f, 0.5f, -45.5f}, ShotOutcome::Wide},
                      Flight{"WideOfTheFarPost", {10, 0, -30}, {-4.5f, 1.0f, -45.5f}, ShotOutcome::Wide},
                      Flight{"OverTheBar", {0, 0, -25}, {0.0f, 3.0f, -45.5f}, ShotOutcome::Wide}),
    [](const ::testing::TestParamInfo<Flight>& p) { return std::string(p.param.name); });

TEST_F(ShotWatchTest, AShotTheGoalKeeperHoldsIsOnTargetAndASave) {
    BuildForBall();
    PlaceBall({0, 0, -20});
    SendToGoalLine();
    Step(5);
    ASSERT_TRUE(In<goalkeeper::ProtectGoalMainState>());
    RealShot({0, 0, -20}, {0, 1, -45.5f}, 20.0f);
    const ShotOutcome outcome = Follow();
    EXPECT_EQ(ShotOutcomeName(outcome), std::string("saved"));
    EXPECT_TRUE(IsOnTarget(outcome));
    EXPECT_TRUE(keeper->HasBall);
}

TEST_F(ShotWatchTest, AShotAimedInsideThePostThatADefenderStopsIsBlocked) {
    BuildForBall({.position = {20.0f, 0.0f, -20.0f}});
    // A defender's body in the ball's path, a few metres out.
    Player& defender = AddOpponent({0, 0, -35});
    auto& body = defender.gameObject().AddComponent<engine::CapsuleCollider>();
    body.radius = 0.4f;
    body.height = 1.8f;
    body.center = Vec3(0, 0.9f, 0);
    Step(1);
    RealShot({0, 0, -25}, {0.0f, 0.3f, -45.5f}, 20.0f);
    const ShotOutcome outcome = Follow();
    EXPECT_EQ(ShotOutcomeName(outcome), std::string("blocked"));
    EXPECT_FALSE(IsOnTarget(outcome));
    EXPECT_EQ(ball->OwnerWithLastTouch, &defender);
}

TEST_F(ShotWatchTest, EndingAShotWithPlayStoppedJudgesWhereTheBallIsNow) {
    BuildForBall({.position = {20.0f, 0.0f, -20.0f}});
    RealShot({0, 0, -40}, {1.0f, 0.5f, -45.5f}, 20.0f);
    watch.Begin(*homeGoal, keeper);
    // The ball crosses the line between two looks: the goal stops play before the next one.
    Step(30);
    const std::optional<ShotOutcome> outcome = watch.End();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(ShotOutcomeName(*outcome), std::string("goal"));
    EXPECT_FALSE(watch.End().has_value()) << "a shot ends once";
}

}  // namespace
}  // namespace goalkeeper_test

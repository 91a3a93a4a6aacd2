/*
 * Drives the restarts of a match in a built scene: the ball is put over a line or a call goes
 * unanswered, frames are stepped, and the order and timing of the announced events are checked.
 * The log `heard` ties the steps together. A test notes its size before an action and later reads
 * only the entries added since. Invoking a team's event for taking the restart stands in for a
 * player's kick or throw and must bring the match back to play. Expected times are counted in
 * frames, 60 to the second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/Managers/MatchTestScene.h"

using namespace match_test;
using ::testing::ElementsAre;

namespace {

// Compares each axis separately so that a failure shows which one is off; 1e-3 leaves room for
// float rounding only.
void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Lets a matcher check just the start of a log while later entries stay free. A shorter list comes
// back whole, so a missing entry still fails the match.
std::vector<std::string> FirstN(std::vector<std::string> v, std::size_t n) {
    if (v.size() > n) v.resize(n);
    return v;
}

}  // namespace

TEST_F(MatchTest, AThrowInIsAnnouncedCalledASecondAfterTheBannerAndResumesPlayWhenTaken) {
    StartMatch();
    Step(10);
    const std::size_t ticksBefore = ticks.size();
    const std::size_t from = heard.size();
    // Both the log position and the tick count are taken before this, since the stop is logged as
    // the ball goes out.
    PutBallAt(OverTouchLine(-1.0f, 12.0f));

    EXPECT_EQ(match->MatchStatus(), MatchStatuses::ThrowIn);
    const Vec3 out = match->CachedBallPosition();
    // Accepts a spot between 1 and 2 m beyond the touch line, as the ball may not be caught
    // exactly where it was put.
    EXPECT_NEAR(out.x, -kTouchLine - 1.5f, 0.5f);
    EXPECT_NEAR(out.z, 12.0f, 0.5f);
    EXPECT_THAT(Since(from), ElementsAre("playEnd", "banner:Throw In", "stop", "A:stop", "H:stop"));

    // The count runs over the whole log, where two earlier banners have already ended, so the
    // throw-in's is the third. The limit of 240 frames leaves a second to spare over the 180
    // expected.
    ASSERT_GE(StepUntil([&] { return Count("bannerEnd") == 3; }, 240), 0);
    EXPECT_NEAR(FrameOf("bannerEnd", from) - FrameOf("banner:Throw In", from), 180, 1);
    EXPECT_EQ(StateName(), "MatchOnMainState\nWaitForThrowInToComplete");
    EXPECT_FALSE(camera->CanAutoFollowTarget());

    const std::int64_t waitStart = engine::Time::frameCount();
    ASSERT_GE(StepUntil([&] { return Count("call:throwin") > 0; }, 120), 0);
    // 60 frames are the second between the end of the banner and the call.
    EXPECT_NEAR(FrameOf("call:throwin") - waitStart, 60, 1);
    const int call = IndexOf("call:throwin");
    EXPECT_THAT(FirstN(Since(static_cast<std::size_t>(call)), 3),
                ElementsAre("call:throwin", "A:takeThrowIn", "H:takeThrowIn"));
    ExpectNear(away.team->CachedBallPosition, out, "both teams learn where");
    ExpectNear(home.team->CachedBallPosition, out);
    ExpectNear(camera->Position(), camera->CalculateNextPosition(out), "the camera moves to it");
    // No tick was added from before the ball went out until after the call.
    EXPECT_EQ(ticks.size(), ticksBefore);

    home.team->OnTakeThrowIn.Invoke();
    EXPECT_EQ(StateName(), "MatchOnMainState\nExhaustHalf");
    EXPECT_TRUE(camera->CanAutoFollowTarget());
    EXPECT_EQ(heard.back().what, "play");
}

// Nobody becomes a null last owner of the ball.
enum class Touch { Nobody, Home, Away };

struct GoalLineCase {
    const char* name;
    bool overHomeLine;  // else over the away team's goal line
    Touch lastTouch;
    MatchStatuses status;
    bool homeRestarts;  // whose CachedBallPosition gets the spot
};
// Readable names for the cases in test listings.
void PrintTo(const GoalLineCase& c, std::ostream* os) { *os << c.name; }


// Takes the match scene from MatchTest and one row of the table below for each run.
class GoalLineTest : public MatchTest, public ::testing::WithParamInterface<GoalLineCase> {};

TEST_P(GoalLineTest, TheLastTouchDecidesBetweenCornerAndGoalKick) {
    const GoalLineCase& c = GetParam();
    StartMatch();
    GiveTeamItsFootballer(home);
    GiveTeamItsFootballer(away);
    ball->OwnerWithLastTouch =
        c.lastTouch == Touch::Home ? home.player : (c.lastTouch == Touch::Away ? away.player : nullptr);
    // An impossible spot marks both teams, so a team that was told nothing can be recognised by
    // its unchanged value.
    home.team->CachedBallPosition = away.team->CachedBallPosition = Vec3(99, 99, 99);
    Step(1);

    PutBallAt(OverGoalLine(c.overHomeLine ? home : away, 15.0f));
    EXPECT_EQ(match->MatchStatus(), c.status);
    const Vec3 out = match->CachedBallPosition();
    EXPECT_NEAR(out.x, 15.0f, 0.5f);
    Side& restarting = c.homeRestarts ? home : away;
    Side& other = c.homeRestarts ? away : home;
    ExpectNear(restarting.team->CachedBallPosition, out, "the restarting side learns the spot");
    ExpectNear(other.team->CachedBallPosition, Vec3(99, 99, 99), "the other side does not");

    // The two restarts differ in their names and in the camera, so one body serves both, with the
    // expected texts derived from the status.
    const bool corner = c.status == MatchStatuses::CornerKick;
    const std::string banner = corner ? "banner:Corner Kick" : "banner:Goal Kick";
    const std::string callName = corner ? "call:corner" : "call:goalkick";
    const std::string taken = corner ? "takeCornerKick" : "takeGoalKick";
    EXPECT_EQ(Count(banner), 1u);
    ASSERT_GE(StepUntil([&] { return Count(callName) > 0; }, 60 * 5), 0);
    // 240 frames are the banner's 180 and the following wait of 60; the tolerance of 2 adds up one
    // frame for each.
    EXPECT_NEAR(FrameOf(callName) - FrameOf(banner), 240, 2);
    const int call = IndexOf(callName);
    EXPECT_THAT(FirstN(Since(static_cast<std::size_t>(call)), 3),
                ElementsAre(callName, "A:" + taken, "H:" + taken));
    if (corner) {
        EXPECT_TRUE(camera->CanAutoFollowTarget()) << "a corner leaves the camera alone";
    } else {
        EXPECT_FALSE(camera->CanAutoFollowTarget());
        // Here the camera goes by the ball's own position, where the throw-in test compares with
        // the cached spot.
        ExpectNear(camera->Position(), camera->CalculateNextPosition(ball->NormalizedPosition()),
                   "the camera moves to the ball");
    }

    if (corner)
        restarting.team->OnTakeCornerKick.Invoke();
    else
        restarting.team->OnTakeGoalKick.Invoke();
    EXPECT_EQ(StateName(), "MatchOnMainState\nExhaustHalf");
    EXPECT_TRUE(camera->CanAutoFollowTarget());
}

// A side that last touched the ball over its own line concedes a corner to the other side;
// otherwise the side whose line it is restarts with a goal kick. An untouched ball counts as a
// goal kick: over the home line with Touch::Nobody, home restarts.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoalLineTest,
    ::testing::Values(
        GoalLineCase{"HomeLineHomeTouched", true, Touch::Home, MatchStatuses::CornerKick, false},
        GoalLineCase{"HomeLineAwayTouched", true, Touch::Away, MatchStatuses::GoalKick, true},
        GoalLineCase{"HomeLineNobodyTouched", true, Touch::Nobody, MatchStatuses::GoalKick, true},
        GoalLineCase{"AwayLineAwayTouched", false, Touch::Away, MatchStatuses::CornerKick, true},
        GoalLineCase{"AwayLineHomeTouched", false, Touch::Home, MatchStatuses::GoalKick, false}),
    [](const ::testing::TestParamInfo<GoalLineCase>& p) { return p.param.name; });

// A team busy elsewhere when play stopped hears neither the stop nor the call; the call
// comes again every 3 s, after the stop, until somebody takes the restart.
TEST_F(MatchTest, AnUnansweredRestartCallIsRepeatedWithTheStopUntilATeamTakesIt) {
    StartMatch();
    Step(10);
    PutBallAt(OverTouchLine(1.0f, -5.0f));
    ASSERT_GE(StepUntil([&] { return Count("call:throwin") > 0; }, 60 * 5), 0);
    const std::int64_t firstCall = FrameOf("call:throwin");
    // Taken after the first call and its two answers are logged, so what follows belongs to the
    // repeat alone.
    const std::size_t from = heard.size();

    ASSERT_GE(StepUntil([&] { return Count("call:throwin") > 1; }, 60 * 4), 0);
    EXPECT_NEAR(FrameOf("call:throwin", from) - firstCall, 180, 2);
    EXPECT_THAT(Since(from), ElementsAre("A:stop", "H:stop", "call:throwin", "A:takeThrowIn", "H:takeThrowIn"));
    EXPECT_EQ(StateName(), "MatchOnMainState\nWaitForThrowInToComplete") << "still waiting";
    // Slightly more than one interval of 3 s, enough for the third call and too short for a
    // fourth.
    StepSeconds(3.1f);
    EXPECT_EQ(Count("call:throwin"), 3u);

    away.team->OnTakeThrowIn.Invoke();
    EXPECT_EQ(StateName(), "MatchOnMainState\nExhaustHalf");
    // Would hold two more calls if the repeating were not ended by the restart.
    StepSeconds(7.0f);
    EXPECT_EQ(Count("call:throwin"), 3u) << "no calls once play is on";
}

TEST_F(MatchTest, AnUnansweredKickOffCallIsRepeatedWithTheBallBackOnTheSpot) {
    HandOver();
    TeamsReady();
    ASSERT_GE(StepUntil([&] { return Count("call:kickoff") > 0; }, 60 * 5), 0);
    ball->SetPosition({3.0f, 0.0f, 3.0f});  // moved by whoever was not listening
    const std::size_t from = heard.size();
    // One repeat fits into 3.1 s, and it must both log the calls and move the ball back from (3,
    // 0, 3).
    StepSeconds(3.1f);
    EXPECT_THAT(Since(from), ElementsAre("A:stop", "H:stop", "call:kickoff", "A:takeKickOff", "H:takeKickOff"));
    ExpectNear(ball->Position(), centreSpot->position(), "the ball is put back for the kick-off");
    (home.team->HasKickOff ? home : away).team->OnTakeKickOff.Invoke();
    EXPECT_EQ(StateName(), "MatchOnMainState\nExhaustHalf");
}

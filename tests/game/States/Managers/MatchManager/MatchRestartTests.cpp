/*
 * Checks how play stops and resumes when the ball leaves the pitch: throw-ins, corners, goal kicks
 * and balls lost far beyond a line. A test places the ball in a volume or raises the report
 * itself, then follows the match through banner, call and the team's answer back to ExhaustHalf.
 * The fixture's heard list gives the order and frame of the announcements, and CachedBallPosition
 * on the match and the teams shows who learned the spot. The teams have no machines, so a call
 * stays unanswered until a test raises the matching OnTake event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/States/Managers/MatchManager/MatchTestScene.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/ExhaustHalf.h"

using namespace match_test;
using ::testing::ElementsAre;

namespace {

// Allows 0.001 on each axis separately; what names the check in a failure message.
void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Trims a copy to at most n lines. A shorter list is returned whole, so the comparison that
// follows reports what is lacking.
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
    // The spot is (-35.5, 0, 12), the middle of the left touch-line volume's width. The reported
    // position may differ by up to half a unit, as the checks below allow.
    PutBallAt(OverTouchLine(-1.0f, 12.0f));

    EXPECT_EQ(match->MatchStatus(), MatchStatuses::ThrowIn);
    const Vec3 out = match->CachedBallPosition();
    EXPECT_NEAR(out.x, -kTouchLine - 1.5f, 0.5f);
    EXPECT_NEAR(out.z, 12.0f, 0.5f);
    EXPECT_THAT(Since(from), ElementsAre("playEnd", "banner:Throw In", "stop", "A:stop", "H:stop"));

    // The two kick-off banners have already ended, so the third end belongs to the throw-in. It
    // stays up for 3 s, and the call follows a second after that.
    ASSERT_TRUE(StepUntil([&] { return Count("bannerEnd") == 3; }, 4.0f));
    EXPECT_NEAR(FrameOf("bannerEnd", from) - FrameOf("banner:Throw In", from), 180, 1);
    EXPECT_EQ(StateName(), "MatchOnMainState\nWaitForThrowInToComplete");
    EXPECT_FALSE(camera->CanAutoFollowTarget());

    const std::int64_t waitStart = engine::Time::frameCount();
    ASSERT_TRUE(StepUntil([&] { return Count("call:throwin") > 0; }, 2.0f));
    EXPECT_NEAR(FrameOf("call:throwin") - waitStart, 60, 1);
    const int call = IndexOf("call:throwin");
    EXPECT_THAT(FirstN(Since(static_cast<std::size_t>(call)), 3),
                ElementsAre("call:throwin", "A:takeThrowIn", "H:takeThrowIn"));
    ExpectNear(away.team->CachedBallPosition, out, "both teams learn where");
    ExpectNear(home.team->CachedBallPosition, out);
    ExpectNear(camera->Position(), camera->CalculateNextPosition(out), "the camera moves to it");
    EXPECT_EQ(ticks.size(), ticksBefore);

    // Either team's report ends the wait: home answers here, and the away side does in the test of
    // the repeated call.
    home.team->OnTakeThrowIn.Invoke();
    EXPECT_EQ(StateName(), "MatchOnMainState\nExhaustHalf");
    EXPECT_TRUE(camera->CanAutoFollowTarget());
    EXPECT_EQ(heard.back().what, "play");
}

// A goal-line report that comes when the ball has gone with its object cannot ask who
// touched it last: nobody did, so it is a goal kick.
TEST_F(MatchTest, AGoalLineReportWithTheBallGoneIsAGoalKick) {
    StartMatch();
    engine::Destroy(ball->gameObject());
    Step(1);  // gone at the end of this frame
    ball = nullptr;
    // With no ball left to touch a volume, the report is raised by hand, with the owner of the
    // line and a point on it.
    home.goalLine->OnCollidedWithBall.Invoke(home.team, OverGoalLine(home, 5.0f));
    EXPECT_EQ(match->MatchStatus(), MatchStatuses::GoalKick);
}

enum class Touch { Nobody, Home, Away };

// A ball over one goal line, who touched it last, and the restart that has to follow.
struct GoalLineCase {
    const char* name;
    bool overHomeLine;  // else over the away team's goal line
    Touch lastTouch;
    MatchStatuses status;
    bool homeRestarts;  // whose CachedBallPosition gets the spot
};
// Readable names for the cases in test listings.
void PrintTo(const GoalLineCase& c, std::ostream* os) { *os << c.name; }

class GoalLineTest : public MatchTest, public ::testing::WithParamInterface<GoalLineCase> {};

TEST_P(GoalLineTest, TheLastTouchDecidesBetweenCornerAndGoalKick) {
    const GoalLineCase& c = GetParam();
    StartMatch();
    // The match works out the side of the last touch from the teams' footballers, so each team
    // needs its player in Players before the ball names one as its last owner.
    GiveTeamItsFootballer(home);
    GiveTeamItsFootballer(away);
    ball->OwnerWithLastTouch =
        c.lastTouch == Touch::Home ? home.player : (c.lastTouch == Touch::Away ? away.player : nullptr);
    // A value no restart could produce, so that a team which was not told the spot can be
    // recognised afterwards.
    home.team->CachedBallPosition = away.team->CachedBallPosition = Vec3(99, 99, 99);
    Step(1);

    // At x = 15 the ball falls in the outer part of the goal line, which spans about 10 to 30, and
    // so well clear of the goal.
    PutBallAt(OverGoalLine(c.overHomeLine ? home : away, 15.0f));
    EXPECT_EQ(match->MatchStatus(), c.status);
    const Vec3 out = match->CachedBallPosition();
    EXPECT_NEAR(out.x, 15.0f, 0.5f);
    Side& restarting = c.homeRestarts ? home : away;
    Side& other = c.homeRestarts ? away : home;
    ExpectNear(restarting.team->CachedBallPosition, out, "the restarting side learns the spot");
    ExpectNear(other.team->CachedBallPosition, Vec3(99, 99, 99), "the other side does not");

    const bool corner = c.status == MatchStatuses::CornerKick;
    const std::string banner = corner ? "banner:Corner Kick" : "banner:Goal Kick";
    const std::string callName = corner ? "call:corner" : "call:goalkick";
    const std::string taken = corner ? "takeCornerKick" : "takeGoalKick";
    EXPECT_EQ(Count(banner), 1u);
    ASSERT_TRUE(StepUntil([&] { return Count(callName) > 0; }, 5.0f));
    // The 3 s banner and the one-second wait after it: 180 + 60 = 240 frames.
    EXPECT_NEAR(FrameOf(callName) - FrameOf(banner), 240, 2);
    const int call = IndexOf(callName);
    // Both teams hear the call, even though just the restarting one was given the spot.
    EXPECT_THAT(FirstN(Since(static_cast<std::size_t>(call)), 3), ElementsAre(callName, "A:" + taken, "H:" + taken));
    if (corner) {
        EXPECT_TRUE(camera->CanAutoFollowTarget()) << "a corner leaves the camera alone";
    } else {
        EXPECT_FALSE(camera->CanAutoFollowTarget());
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

// A side that puts the ball over its own line gives the opponents a corner; a touch by the
// opponents, or by nobody, gives the side owning the line a goal kick. So a home touch over the
// home line means a corner for away, hence homeRestarts is false.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoalLineTest,
    ::testing::Values(GoalLineCase{"HomeLineHomeTouched", true, Touch::Home, MatchStatuses::CornerKick, false},
                      GoalLineCase{"HomeLineAwayTouched", true, Touch::Away, MatchStatuses::GoalKick, true},
                      GoalLineCase{"HomeLineNobodyTouched", true, Touch::Nobody, MatchStatuses::GoalKick, true},
                      GoalLineCase{"AwayLineAwayTouched", false, Touch::Away, MatchStatuses::CornerKick, true},
                      GoalLineCase{"AwayLineHomeTouched", false, Touch::Home, MatchStatuses::GoalKick, false}),
    [](const ::testing::TestParamInfo<GoalLineCase>& p) { return p.param.name; });

// A ball that got far beyond a line without any volume reporting it (flung through them, or
// gone out while play was stopped) is called out over that line at its nearest point, as if
// it had crossed there; one flying high above the pitch, or not that far out, is left alone.
struct LostBallCase {
    const char* name;
    Vec3 at;
    bool calledOut;
    MatchStatuses status;
    Vec3 out;
    bool homeGoalKick;  // else the away side's, for goal kicks
};
// GoogleTest finds this through the argument's type, so it has to stay in the same namespace as
// LostBallCase.
void PrintTo(const LostBallCase& c, std::ostream* os) { *os << c.name; }

class LostBallTest : public MatchTest, public ::testing::WithParamInterface<LostBallCase> {};

TEST_P(LostBallTest, ABallLostFarBeyondALineIsCalledOutOverIt) {
    const LostBallCase& c = GetParam();
    StartMatch();
    ASSERT_EQ(StateName(), "MatchOnMainState\nExhaustHalf");
    home.team->CachedBallPosition = away.team->CachedBallPosition = Vec3(99, 99, 99);
    ball->DisablePhysics();  // held where it is put, clear of every volume
    const std::size_t from = heard.size();
    PutBallAt(c.at);
    // For a ball left alone, the state is unchanged and no end of play was heard since the ball
    // was moved. The status and spot of such a case are fillers and are not looked at.
    if (!c.calledOut) {
        EXPECT_EQ(StateName(), "MatchOnMainState\nExhaustHalf");
        EXPECT_EQ(IndexOf("playEnd", from), -1);
        return;
    }
    EXPECT_EQ(match->MatchStatus(), c.status);
    ExpectNear(match->CachedBallPosition(), c.out, "called out where it would have crossed");
    if (c.status == MatchStatuses::GoalKick)
        ExpectNear((c.homeGoalKick ? home : away).team->CachedBallPosition, c.out, "the goal-kick side learns it");
    // The table holds no corner, so whatever is not a throw-in must have shown the goal-kick
    // banner.
    EXPECT_EQ(Count(c.status == MatchStatuses::ThrowIn ? "banner:Throw In" : "banner:Goal Kick"), 1u);
}

// The volumes are centred at 34 + 1.5 = 35.5 and are 1 wide, so their inner face lies at 35.
constexpr float kTouchFace = kTouchLine + 1.0f;  // the touch-line volumes' faces towards the pitch
// Taken from the state itself, so the case just inside the limit moves along if the distance is
// changed.
constexpr float kLost = match::match_on::ExhaustHalf::kLostBeyondLine;
// The spot is the ball's place pulled back to the pitch's edge and to the ground. From (90, 0,
// 200) that is (35, 0, 45), a goal kick, as the ball is 155 past the goal line but 55 past the
// touch face. From (120, 0, -60) it is 85 past the touch face and 15 past the goal line, so a
// throw-in at (35, 0, -45). The last case stops one unit short of the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, LostBallTest,
    ::testing::Values(LostBallCase{"FarAndHighBehindTheHomeGoal",
                                   {-20.0f, 800.0f, -600.0f},
                                   true,
                                   MatchStatuses::GoalKick,
                                   {-20.0f, 0.0f, -kGoalLine},
                                   true},
                      LostBallCase{"BehindTheAwayGoalOffToASide",
                                   {90.0f, 0.0f, 200.0f},
                                   true,
                                   MatchStatuses::GoalKick,
                                   {kTouchFace, 0.0f, kGoalLine},
                                   false},
                      LostBallCase{"OffTheLeftTouchLine",
                                   {-300.0f, 0.0f, 12.0f},
                                   true,
                                   MatchStatuses::ThrowIn,
                                   {-kTouchFace, 0.0f, 12.0f},
                                   false},
                      LostBallCase{"OffTheRightTouchLineLevelWithAGoal",
                                   {120.0f, 0.0f, -60.0f},
                                   true,
                                   MatchStatuses::ThrowIn,
                                   {kTouchFace, 0.0f, -kGoalLine},
                                   false},
                      LostBallCase{
                          "HighAboveThePitch", {5.0f, 300.0f, 5.0f}, false, MatchStatuses::GoalScored, {}, false},
                      LostBallCase{"NotFarEnoughBeyondTheLine",
                                   {0.0f, 0.0f, -kGoalLine - kLost + 1.0f},
                                   false,
                                   MatchStatuses::GoalScored,
                                   {},
                                   false}),
    [](const ::testing::TestParamInfo<LostBallCase>& p) { return p.param.name; });

// A team busy elsewhere when play stopped hears neither the stop nor the call; the call
// comes again every 3 s, after the stop, until somebody takes the restart.
TEST_F(MatchTest, AnUnansweredRestartCallIsRepeatedWithTheStopUntilATeamTakesIt) {
    StartMatch();
    Step(10);
    PutBallAt(OverTouchLine(1.0f, -5.0f));
    ASSERT_TRUE(StepUntil([&] { return Count("call:throwin") > 0; }, 5.0f));
    const std::int64_t firstCall = FrameOf("call:throwin");
    // Taken after the first call and its two team messages, so the list compared below holds the
    // repeat alone.
    const std::size_t from = heard.size();

    ASSERT_TRUE(StepUntil([&] { return Count("call:throwin") > 1; }, 4.0f));
    EXPECT_NEAR(FrameOf("call:throwin", from) - firstCall, 180, 2);
    // The stop goes out again before the call, so a team that missed the first one is halted
    // before it is asked to take the throw-in.
    EXPECT_THAT(Since(from), ElementsAre("A:stop", "H:stop", "call:throwin", "A:takeThrowIn", "H:takeThrowIn"));
    EXPECT_EQ(StateName(), "MatchOnMainState\nWaitForThrowInToComplete") << "still waiting";
    // A little over one 3 s interval, enough for exactly one more call.
    StepSeconds(3.1f);
    EXPECT_EQ(Count("call:throwin"), 3u);

    away.team->OnTakeThrowIn.Invoke();
    EXPECT_EQ(StateName(), "MatchOnMainState\nExhaustHalf");
    // Long enough for two more repeats if the timer had survived the change of state.
    StepSeconds(7.0f);
    EXPECT_EQ(Count("call:throwin"), 3u) << "no calls once play is on";
}

TEST_F(MatchTest, AnUnansweredKickOffCallIsRepeatedWithTheBallBackOnTheSpot) {
    HandOver();
    TeamsReady();
    ASSERT_TRUE(StepUntil([&] { return Count("call:kickoff") > 0; }, 5.0f));
    ball->SetPosition({3.0f, 0.0f, 3.0f});  // moved by whoever was not listening
    const std::size_t from = heard.size();
    // One repeat falls within this time, and it has to bring the ball back to the centre spot as
    // well as repeat the stop and the call.
    StepSeconds(3.1f);
    EXPECT_THAT(Since(from), ElementsAre("A:stop", "H:stop", "call:kickoff", "A:takeKickOff", "H:takeKickOff"));
    ExpectNear(ball->Position(), centreSpot->position(), "the ball is put back for the kick-off");
    (home.team->HasKickOff ? home : away).team->OnTakeKickOff.Invoke();
    EXPECT_EQ(StateName(), "MatchOnMainState\nExhaustHalf");
}

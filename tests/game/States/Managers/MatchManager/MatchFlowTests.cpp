/*
 * Drives the match machine from the hand-over through kick-off, goals, pauses, half time and extra
 * time to the result, checking which state it is in, what it announces and on which frame. The
 * fixture records the match's and teams' events in heard and the clock in ticks; a test notes
 * heard.size() before an action and reads what followed with Since, IndexOf or FrameOf. The usual
 * order is HandOver, TeamsReady, KickOff, which StartMatch bundles. No team machines run here, so
 * the tests raise OnInit and OnTakeKickOff themselves, and the match waits until they do.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/Shell/MyGameManager.h"
#include "game/States/Managers/MatchManager/MatchOnMainState/MatchOnMainState.h"
#include "game/States/Managers/MatchManager/MatchOverMainState/MatchOverMainState.h"
#include "game/States/Managers/MatchManager/WaitMainState/WaitMainState.h"
#include "game/States/Managers/MatchManager/MatchTestScene.h"

using namespace match_test;
using ::testing::ElementsAre;

namespace {

// Compares each axis on its own to within 0.001, so a failure shows which coordinate is off; what
// is added to the message to tell several position checks in one test apart.
void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Works on its own copy and leaves a list shorter than n as it is, so an ElementsAre on the result
// fails with the lines that were heard instead of reading past the end.
std::vector<std::string> FirstN(std::vector<std::string> v, std::size_t n) {
    if (v.size() > n) v.resize(n);
    return v;
}

}  // namespace

// ---------------------------------------------------------------------- initialisation

TEST_F(MatchTest, InitialisationGivesEachTeamItsNumbersAndDataAndWaitsForBothTeams) {
    // Set before HandOver because initialisation picks each side's numbers by this flag: home then
    // gets the userParams values 0.25 and 1.5 from SetUp, while away keeps the cpuParams values
    // 0.75 and 2.5.
    home.team->_isUserControlled = true;
    HandOver(4.0f);

    EXPECT_EQ(StateName(), "InitMainState\nInitialize");
    EXPECT_TRUE(home.object->activeSelf());
    EXPECT_TRUE(away.object->activeSelf());
    // The user's side plays with the user's numbers, the computer's with its own.
    EXPECT_FLOAT_EQ(home.team->AiUpdateFrequency(), 0.25f);
    EXPECT_FLOAT_EQ(home.team->DiveDistance(), 1.5f);
    EXPECT_FLOAT_EQ(away.team->AiUpdateFrequency(), 0.75f);
    EXPECT_FLOAT_EQ(away.team->DiveDistance(), 2.5f);
    EXPECT_FLOAT_EQ(away.team->TightPressFrequency(), 0.5f * 0.5f);
    EXPECT_EQ(home.team->TeamData(), home.data.get());
    EXPECT_EQ(away.team->TeamData(), away.data.get());
    EXPECT_TRUE(ball->IsAutoRotatingBall());

    EXPECT_EQ(match->CurrentHalf(), 1);
    EXPECT_FLOAT_EQ(match->NextStopTime(), 45.0f);
    // The 4-minute half handed over above is spread over 45 match minutes, and the same quotient
    // serves as seconds per tick: 4 / 45 is about 0.089 s for one match second.
    EXPECT_FLOAT_EQ(clock->TimeUpdateFrequency(), 4.0f / 45.0f);
    EXPECT_EQ(match->CurrGameTime(), GameTimeEnum::NormalTime);

    // Exactly one side has the first kick-off; a team copies it when it wakes.
    EXPECT_NE(home.team->HasInitialKickOff, away.team->HasInitialKickOff);
    EXPECT_EQ(home.team->HasKickOff, home.team->HasInitialKickOff);
    EXPECT_EQ(away.team->HasKickOff, away.team->HasInitialKickOff);

    // One report followed by 30 idle frames shows that the machine really waits for the second
    // team, and that the first team's opponent is not told early.
    away.team->OnInit.Invoke();
    Step(30);
    EXPECT_EQ(StateName(), "InitMainState\nInitialize") << "one team is not enough";
    EXPECT_EQ(Count("A:oppFinishedInit"), 0u);

    // The second report completes the pair inside the Invoke itself, so no frame is stepped before
    // the checks. Both teams are told about each other before the wait for the go signal is
    // announced.
    const std::size_t from = heard.size();
    home.team->OnInit.Invoke();
    EXPECT_EQ(StateName(), "InitMainState\nWaitForMatchOnInstruction");
    EXPECT_THAT(Since(from), ElementsAre("A:oppFinishedInit", "H:oppFinishedInit", "enterWaitForGo"));

    StepSeconds(10.0f);
    EXPECT_EQ(StateName(), "InitMainState\nWaitForMatchOnInstruction") << "waits for the go signal";
    match->Instance_OnMessagedSwitchToMatchOn();
    // Skips the three lines already checked above and compares two more, since the new state may
    // say further things after its first banner.
    EXPECT_THAT(FirstN(Since(from + 3), 2), ElementsAre("exitWaitForGo", "banner:Normal Time"));
    EXPECT_TRUE(InTop<match::MatchOnMainState>());
}

TEST_F(MatchTest, TheMatchCanBeStartedStraightAfterTheSceneIsLoadedBeforeAnyFrame) {
    EXPECT_TRUE(InTop<match::WaitMainState>());
    // Leaves out the frame HandOver normally steps first, so initialisation has to work on a scene
    // whose objects have not yet been through an update.
    HandOver(3.0f, /*afterFirstFrame=*/false);
    EXPECT_EQ(StateName(), "InitMainState\nInitialize");
    Step(2);
    TeamsReady();
    EXPECT_TRUE(InTop<match::MatchOnMainState>());
}

TEST_F(MatchTest, ClockIntervalIsTheRealHalfLengthOver45) {
    // Init alone is enough for ActualHalfLength to follow the settings, even with no team data.
    // The clock's interval is checked after HandOver, which also raises the initialisation.
    for (float halfLength : {3.0f, 4.0f, 5.0f}) {
        match->Init(cpuParams, userParams, MatchSettingsDto(false, halfLength, MatchDifficultyEnum::Easy), nullptr,
                    nullptr);
        EXPECT_FLOAT_EQ(match->ActualHalfLength(), halfLength);
    }
    HandOver(5.0f);
    EXPECT_FLOAT_EQ(clock->TimeUpdateFrequency(), 5.0f / 45.0f);
}

class KickOffDrawTest : public MatchTest, public ::testing::WithParamInterface<unsigned> {};

// Predicts the draw by seeding the generator, taking one value, and seeding it again with the same
// number just before initialisation. This holds as long as the kick-off draw is the first random
// value initialisation takes; an earlier draw there would shift the sequence and break the
// prediction for some seeds.
TEST_P(KickOffDrawTest, TheAwayTeamKicksOffWhenTheDrawIsAtMostAHalf) {
    engine::Random::InitState(GetParam());
    const bool expectAway = engine::Random::value() <= 0.5f;
    Step(1);
    // Spells out HandOver by hand, because the reseeding has to come between Init and
    // Invoke_OnInitialize. MakeData is private to the fixture, so the team data is built directly.
    home.data = std::make_shared<InGameScriptableTeam>(attack, defend, nullptr, kit, homeAuthored);
    away.data = std::make_shared<InGameScriptableTeam>(attack, defend, nullptr, kit, awayAuthored);
    match->Init(cpuParams, userParams, MatchSettingsDto(false, 3.0f, MatchDifficultyEnum::Easy), away.data, home.data);
    // Reseeding here also discards whatever the frame stepped above took from the generator.
    engine::Random::InitState(GetParam());
    match->Invoke_OnInitialize();
    EXPECT_EQ(away.team->HasInitialKickOff, expectAway);
    EXPECT_EQ(home.team->HasInitialKickOff, !expectAway);
}

// Range leaves out its end, so the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, KickOffDrawTest, ::testing::Range(1u, 13u));

// ---------------------------------------------------------------------- kick-off

TEST_F(MatchTest, KickOffSequenceBannersBallOnTheSpotCallAfterASecondAndTheClockStarts) {
    HandOver();
    // Moved off the centre spot so that finding it there later proves the match put it back.
    ball->SetPosition({5.0f, 0.0f, 7.0f});
    TeamsReady();
    const std::int64_t go = engine::Time::frameCount();
    EXPECT_EQ(FrameOf("banner:Normal Time"), go);

    // Each of the two opening banners lasts a second, which is 60 frames: First Half is due at
    // frame 60 after the go signal and the wait for the kick-off at frame 120.
    ASSERT_TRUE(StepUntil([&] { return Count("banner:First Half") > 0; }, 2.0f));
    EXPECT_NEAR(FrameOf("banner:First Half") - go, 60, 1);
    // Two banner ends mean that both Normal Time and First Half are over, which is when the
    // kick-off wait begins.
    ASSERT_TRUE(StepUntil([&] { return Count("bannerEnd") == 2; }, 2.0f));
    const std::int64_t waitStart = engine::Time::frameCount();
    EXPECT_NEAR(waitStart - go, 120, 2);
    EXPECT_EQ(StateName(), "MatchOnMainState\nWaitForKickOffToComplete");
    ExpectNear(ball->Position(), centreSpot->position(), "the ball waits on the centre spot");
    EXPECT_FALSE(camera->CanAutoFollowTarget());

    ASSERT_TRUE(StepUntil([&] { return Count("call:kickoff") > 0; }, 2.0f));
    EXPECT_NEAR(FrameOf("call:kickoff") - waitStart, 60, 1);
    const int call = IndexOf("call:kickoff");
    // The match's own call comes first, then the away team's message, then the home team's. FirstN
    // keeps anything said later out of the comparison.
    EXPECT_THAT(FirstN(Since(static_cast<std::size_t>(call)), 3),
                ElementsAre("call:kickoff", "A:takeKickOff", "H:takeKickOff"));
    ExpectNear(camera->Position(), camera->CalculateNextPosition(ball->Position()),
               "the camera is placed for the kick-off");
    // The call alone does not start play or the clock; both wait for a team to report that it has
    // taken the kick-off.
    EXPECT_EQ(Count("play"), 0u);
    EXPECT_TRUE(ticks.empty());

    (home.team->HasKickOff ? home : away).team->OnTakeKickOff.Invoke();
    EXPECT_EQ(StateName(), "MatchOnMainState\nExhaustHalf");
    EXPECT_EQ(Count("play"), 1u);
    EXPECT_TRUE(camera->CanAutoFollowTarget());
    // StartMatch's default half of 3 minutes is used here too: 3 / 45 s is 4 frames at 60 a
    // second, so the fourth frame brings the first tick, one match second.
    Step(4);
    EXPECT_THAT(ticks, ElementsAre("1:00:01"));
}

// One way the walk-out can go: whether a MyGameManager exists in the scene, whether it says a
// scene is playing, when that stops, and how many seconds after the start of the wait the kick-off
// call is due.
struct CutSceneCase {
    const char* name;
    bool present;
    bool playing;
    float endsAfter;  // seconds after the kick-off wait began; < 0: never
    float expectedCallAfter;
};
// Readable names for the cases in test listings.
void PrintTo(const CutSceneCase& c, std::ostream* os) { *os << c.name; }

class KickOffCutSceneTest : public MatchTest, public ::testing::WithParamInterface<CutSceneCase> {};

// The cut scene is created before HandOver so that it is in place when the match begins its wait.
// Times are measured from the end of the second banner, not from the go signal.
TEST_P(KickOffCutSceneTest, TheKickOffWaitsForTheWalkOutButNeverMoreThan19Seconds) {
    const CutSceneCase& c = GetParam();
    MyGameManager* cutScene = nullptr;
    if (c.present) {
        cutScene = &scene.CreateGameObject("CutScene").AddComponent<MyGameManager>();
        cutScene->isSceneplaying = c.playing;
    }
    HandOver();
    TeamsReady();
    ASSERT_TRUE(StepUntil([&] { return Count("bannerEnd") == 2; }, 200 * kFrame));
    const std::int64_t waitStart = engine::Time::frameCount();
    // The condition also plays the cut scene's part: once the given time has passed it clears
    // isSceneplaying, at frame 300 for the 5 s case. A negative endsAfter never clears it, and the
    // 25 s limit leaves room for the 19 s the match waits at most.
    const fixtures::Stepped call = StepUntil(
        [&] {
            if (cutScene && c.endsAfter >= 0.0f &&
                engine::Time::frameCount() - waitStart >= static_cast<int>(c.endsAfter * 60.0f))
                cutScene->isSceneplaying = false;
            return Count("call:kickoff") > 0;
        },
        25.0f);
    ASSERT_TRUE(call);
    EXPECT_NEAR(FrameOf("call:kickoff") - waitStart, c.expectedCallAfter * 60.0f, 2.0f);
}

// Without a playing cut scene the ordinary one-second delay applies. A scene that ends after 5 s
// moves the call to 5 s, not 6, so the two waits overlap instead of adding up.
INSTANTIATE_TEST_SUITE_P(Cases, KickOffCutSceneTest,
                         ::testing::Values(CutSceneCase{"NoCutScene", false, false, -1, 1.0f},
                                           CutSceneCase{"CutSceneOver", true, false, -1, 1.0f},
                                           CutSceneCase{"EndsAfter5s", true, true, 5.0f, 5.0f},
                                           CutSceneCase{"NeverEnds", true, true, -1, 19.0f}),
                         [](const ::testing::TestParamInfo<CutSceneCase>& p) { return p.param.name; });

// ---------------------------------------------------------------------- goals

TEST_F(MatchTest, AGoalCountsForTheScorerGivesTheConcedingTeamTheKickOffAndShowsTheBanner) {
    StartMatch();
    Step(20);
    const std::size_t from = heard.size();
    // The ball lands inside the away goal, so home is the scorer and away concedes. PutBallAt
    // steps three frames, enough for the goal volume to report it.
    PutBallAt(InGoal(away));

    EXPECT_EQ(home.team->Goals, 1);
    EXPECT_EQ(away.team->Goals, 0);
    EXPECT_TRUE(away.team->HasKickOff);
    EXPECT_FALSE(home.team->HasKickOff);
    EXPECT_EQ(match->MatchStatus(), MatchStatuses::GoalScored);
    // The score line names the away side first, so a home goal reads 0-1. Play ends before the
    // banner, and the teams are told to stop after it.
    EXPECT_THAT(Since(from),
                ElementsAre("goal:AWY    0-1    HOM", "playEnd", "banner:Goal", "stop", "A:stop", "H:stop"));
    EXPECT_EQ(StateName(), "MatchOnMainState\nMatchStoppedMainState\nBroadcastGoalScored");
    const std::size_t ticksAtGoal = ticks.size();

    // The third banner end is the goal's, after the two before kick-off. The frame check starts
    // from the goal so that it does not find those earlier ends; 180 frames are 3 s.
    ASSERT_TRUE(StepUntil([&] { return Count("bannerEnd") == 3; }, 4.0f));
    EXPECT_NEAR(FrameOf("bannerEnd", from) - FrameOf("banner:Goal", from), 180, 1);
    EXPECT_EQ(StateName(), "MatchOnMainState\nWaitForKickOffToComplete");
    ExpectNear(ball->Position(), centreSpot->position(), "back on the centre spot");
    EXPECT_EQ(ticks.size(), ticksAtGoal) << "the clock stands still during the stoppage";

    KickOff();
    EXPECT_EQ(StateName(), "MatchOnMainState\nExhaustHalf");

    // The other way: the away side scores and the line reads 1-1.
    const std::size_t second = heard.size();
    PutBallAt(InGoal(home));
    // Finding the line at exactly the index noted before the goal shows that nothing was announced
    // ahead of it.
    EXPECT_EQ(IndexOf("goal:AWY    1-1    HOM", second), static_cast<int>(second));
    EXPECT_TRUE(home.team->HasKickOff);
    EXPECT_FALSE(away.team->HasKickOff);
}

// ---------------------------------------------------------------------- pause

TEST_F(MatchTest, PauseFreezesGameTimeAndTheClockRestartsAFullIntervalAfterTheResume) {
    StartMatch();
    // Ten whole 4-frame intervals plus 2 frames. If the clock resumed where it was, the next tick
    // would come after 2 frames; the check at the end expects 4.
    Step(4 * 10 + 2);  // half-way through an interval
    const std::size_t ticksBefore = ticks.size();
    const std::size_t from = heard.size();

    match->Instance_OnMatchPlayPaused();
    EXPECT_THAT(Since(from), ElementsAre("paused:AWY    0-0    HOM", "playEnd"));
    EXPECT_EQ(StateName(), "MatchOnMainState\nMatchPausedMainState");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // With the time scale at zero, frames still pass but game time does not, so 600 of them bring
    // no tick.
    Step(600);
    EXPECT_EQ(ticks.size(), ticksBefore);

    match->Instance_OnMatchPlayPaused();  // a second request changes nothing
    EXPECT_EQ(Count("paused:AWY    0-0    HOM"), 1u);

    match->Instance_ExitMatchPaused();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Skips the two lines from the pause. The resume is announced before play starts again.
    EXPECT_THAT(Since(from + 2), ElementsAre("resumed", "play"));
    const std::int64_t resumed = engine::Time::frameCount();
    ASSERT_TRUE(StepUntil([&] { return ticks.size() > ticksBefore; }, 10 * kFrame));
    EXPECT_EQ(engine::Time::frameCount() - resumed, 4) << "a whole interval, not the rest of one";
}

// A clock that goes while a half runs (its scene coming apart round the match) takes its
// loop with it, and leaving the half afterwards still works: the half lets go of the clock
// it listened to instead of looking one up again and finding none.
TEST_F(MatchTest, AHalfThatOutlivesItsClockStopsTickingAndStillPauses) {
    StartMatch();
    Step(10);
    ASSERT_FALSE(ticks.empty());
    engine::Destroy(*clock);
    Step(1);  // gone at the end of this frame
    // The object is gone after the step, so the fixture's pointer is cleared to keep it from
    // dangling.
    clock = nullptr;
    const std::size_t ticksBefore = ticks.size();
    Step(60);
    EXPECT_EQ(ticks.size(), ticksBefore) << "a clock loop ran on after its clock";

    const std::size_t from = heard.size();
    match->Instance_OnMatchPlayPaused();
    EXPECT_THAT(Since(from), ElementsAre("paused:AWY    0-0    HOM", "playEnd"));
    EXPECT_EQ(StateName(), "MatchOnMainState\nMatchPausedMainState");
}

// Tries a pause in three moments when the half is not running: during initialisation, during the
// opening banners and during the goal banner. A request is not kept for later either, as KickOff
// still goes through with time running.
TEST_F(MatchTest, APauseRequestWhilePlayIsStoppedIsDropped) {
    HandOver();
    match->Instance_OnMatchPlayPaused();  // before the match runs
    TeamsReady();
    match->Instance_OnMatchPlayPaused();  // during a banner
    KickOff();
    PutBallAt(InGoal(home));
    match->Instance_OnMatchPlayPaused();  // during the goal banner
    Step(10);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // A pause would carry the score of its moment: 0-0 for the first two requests, 1-0 after the
    // away side's goal. Both texts have to be absent.
    EXPECT_EQ(Count("paused:AWY    1-0    HOM") + Count("paused:AWY    0-0    HOM"), 0u);
    EXPECT_EQ(StateName(), "MatchOnMainState\nMatchStoppedMainState\nBroadcastGoalScored");
}

// ---------------------------------------------------------------------- halves

TEST_F(MatchTest, HalfTimeAt45MinutesThenTheTeamsChangeEndsAndTheOtherSideKicksOff) {
    StartMatch(3.0f);
    const bool homeStarted = home.team->HasInitialKickOff;
    const Vec3 homeTeamBefore = home.object->transform().position();

    // Plays the half out in full instead of jumping the clock: 45 minutes are 2700 match seconds
    // at 4 frames each, with 10 frames to spare.
    ASSERT_TRUE(StepUntil([&] { return Count("banner:Half Time") > 0; }, (4 * 2700 + 10) * kFrame));
    EXPECT_EQ(ticks.size(), 2700u);
    EXPECT_EQ(ticks.back(), "1:45:00");
    EXPECT_EQ(match->MatchStatus(), MatchStatuses::HalfExhausted);
    const int stopAt = IndexOf("playEnd");
    EXPECT_THAT(FirstN(Since(static_cast<std::size_t>(stopAt)), 5),
                ElementsAre("playEnd", "banner:Half Time", "stop", "A:stop", "H:stop"));

    // Just over the one second the Half Time banner lasts. Only after it is the half-time score
    // reported, with the teams' full names where the goal line uses the short ones.
    StepSeconds(1.1f);
    EXPECT_EQ(Count("halfTime:Away United    0-0    Home Town"), 1u);
    EXPECT_EQ(StateName(), "MatchOnMainState\nMatchStoppedMainState\nHalfTime");
    StepSeconds(60.0f);
    EXPECT_EQ(StateName(), "MatchOnMainState\nMatchStoppedMainState\nHalfTime")
        << "half time lasts until the application continues";

    const std::size_t from = heard.size();
    match->Instance_OnContinueToSecondHalf();
    EXPECT_THAT(Since(from), ElementsAre("halfTimeEnd", "banner:Second Half"));
    EXPECT_EQ(match->CurrentHalf(), 2);
    EXPECT_FLOAT_EQ(match->NextStopTime(), 90.0f);
    // The ends change by turning the teams' common parent half a turn about the vertical axis, so
    // a team at (0, 0, -10) comes to stand at (0, 0, 10).
    EXPECT_NEAR(rootTeam->eulerAngles().y, 180.0f, 1e-3f);
    ExpectNear(home.object->transform().position(), Vec3(-homeTeamBefore.x, homeTeamBefore.y, -homeTeamBefore.z),
               "ends changed");
    EXPECT_EQ(home.team->HasKickOff, !homeStarted);
    EXPECT_EQ(away.team->HasKickOff, homeStarted);

    KickOff();
    Step(4);
    EXPECT_EQ(ticks.back(), "2:45:01") << "the second half runs on from 45:00";
}

TEST_F(MatchTest, LevelAfterNormalTimeWaitsForExtraTimeAndEndsLevelAfterIt) {
    home.team->_isUserControlled = true;
    StartMatch();
    // Jumps to 44:59 and steps 8 frames, two intervals of a 3-minute half, so that the tick to
    // 45:00 surely falls within them.
    RunClockTo(45);
    StepSeconds(1.1f);
    match->Instance_OnContinueToSecondHalf();
    KickOff();
    home.team->Goals = 2;  // both sides score twice
    away.team->Goals = 2;
    RunClockTo(90);

    EXPECT_EQ(Count("banner:Normal Time Over"), 1u);
    StepSeconds(1.1f);
    EXPECT_EQ(Count("normalTimeOver:Away United    2-2    Home Town"), 1u);
    StepSeconds(30.0f);
    EXPECT_EQ(StateName(), "MatchOnMainState\nMatchStoppedMainState\nNormalTimeOver");
    EXPECT_EQ(Count("matchOver:Draw"), 0u);

    // Remembered because extra time draws HasInitialKickOff again but leaves HasKickOff alone, so
    // the two may disagree during its first half.
    const bool homeHoldsKickOff = home.team->HasKickOff;
    const std::size_t from = heard.size();
    match->Invoke_OnContinueToNormalTime();
    EXPECT_THAT(Since(from), ElementsAre("normalTimeOverEnd", "banner:Extra Time"));
    EXPECT_EQ(match->CurrGameTime(), GameTimeEnum::ExtraTime);
    EXPECT_EQ(match->CurrentHalf(), 1);
    // Extra time counts on from 90 in halves of 15 minutes: the stops are at 105 and then 120.
    EXPECT_FLOAT_EQ(match->NextStopTime(), 105.0f);
    EXPECT_NE(home.team->HasInitialKickOff, away.team->HasInitialKickOff) << "a new draw";
    EXPECT_EQ(home.team->HasKickOff, homeHoldsKickOff) << "the kick-off itself is not redrawn";
    StepSeconds(1.05f);
    EXPECT_EQ(Count("banner:First Half"), 2u);

    KickOff();
    RunClockTo(105);
    EXPECT_EQ(Count("banner:Half Time"), 2u);
    StepSeconds(1.1f);
    EXPECT_EQ(StateName(), "MatchOnMainState\nMatchStoppedMainState\nHalfTime");
    // Taken as a quaternion because the change of ends in extra time is a full turn, after which
    // the rotation has to be equivalent and the teams back where they stood.
    const Quat rotationBefore = rootTeam->rotation();
    const Vec3 homeTeamBefore = home.object->transform().position();
    match->Instance_OnContinueToSecondHalf();
    EXPECT_FLOAT_EQ(match->NextStopTime(), 120.0f);
    EXPECT_EQ(match->CurrentHalf(), 2);
    EXPECT_LT(Quat::Angle(rootTeam->rotation(), rotationBefore), 0.01f) << "a full turn: the ends stay";
    ExpectNear(home.object->transform().position(), homeTeamBefore, "the ends stay");
    EXPECT_EQ(home.team->HasKickOff, !home.team->HasInitialKickOff);

    KickOff();
    // Noted after KickOff, which has already put "play" in the list, so the next line heard is the
    // end of play.
    const std::size_t end = heard.size();
    RunClockTo(120);
    EXPECT_TRUE(InTop<match::MatchOverMainState>());
    // The final whistle at 120 has no banner: the result is announced at once. It reads Draw even
    // though the home side is the user's.
    EXPECT_THAT(FirstN(Since(end), 5), ElementsAre("playEnd", "matchOver:Draw", "stop", "A:stop", "H:stop"));
    StepSeconds(10.0f);
    EXPECT_TRUE(InTop<match::MatchOverMainState>()) << "nothing leaves the end of the match";
    EXPECT_EQ(ticks.back(), "2:120:00");
}

// The final score, who is controlled by the user, and the result text expected for them.
struct ResultCase {
    const char* name;
    bool homeUser, awayUser;
    int homeGoals, awayGoals;
    const char* text;
};
// Readable names for the cases in test listings.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class MatchResultTest : public MatchTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(MatchResultTest, TheEndOfADecidedNormalTimeAnnouncesTheResult) {
    const ResultCase& c = GetParam();
    home.team->_isUserControlled = c.homeUser;
    away.team->_isUserControlled = c.awayUser;
    StartMatch();
    RunClockTo(45);
    StepSeconds(1.1f);
    match->Instance_OnContinueToSecondHalf();
    KickOff();
    // Goals are written straight into the teams, since scoring them in play would add a stoppage
    // and a kick-off for each one.
    home.team->Goals = c.homeGoals;
    away.team->Goals = c.awayGoals;
    RunClockTo(90);
    EXPECT_TRUE(InTop<match::MatchOverMainState>());
    // A decided match goes directly to its end at 90 minutes, without the Normal Time Over banner
    // that a level score brings.
    EXPECT_EQ(Count(std::string("matchOver:") + c.text), 1u);
    EXPECT_EQ(Count("banner:Normal Time Over"), 0u);
}

// With no user the winning side is named; with one, the text is told from the user's view. At 1-2
// the away side wins, which reads "You Lost" for a user at home and "You Won" for a user away.
INSTANTIATE_TEST_SUITE_P(Cases, MatchResultTest,
                         ::testing::Values(ResultCase{"HomeWins", false, false, 2, 1, "Home Team Won"},
                                           ResultCase{"AwayWins", false, false, 0, 3, "Away Team Won"},
                                           ResultCase{"UserAtHomeWins", true, false, 2, 1, "You Won"},
                                           ResultCase{"UserAtHomeLoses", true, false, 1, 2, "You Lost"},
                                           ResultCase{"UserAwayWins", false, true, 1, 2, "You Won"},
                                           ResultCase{"UserAwayLoses", false, true, 4, 0, "You Lost"}),
                         [](const ::testing::TestParamInfo<ResultCase>& p) { return p.param.name; });

// The match in the authored match scene, driven as the application drives it: the
// initialisation, the kick-off, the clock, goals and their kick-offs, pause, half time.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HeadlessRunner.h"
#include "SpoiltMatchScene.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/Data/InGameScriptableTeam.h"
#include "engine/physics/Physics.h"
#include "engine/services/Assets.h"
#include "engine/services/Storage.h"
#include "engine/scene/SceneLoader.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/TimeManager.h"
#include "game/Shell/BillBoard.h"
#include "game/Shell/CameraController.h"
#include "game/Shell/MyGameManager.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/Team/AttackMainState/AttackMainState.h"
#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"

using engine::Vec3;

namespace {
// The fixed step of game time: 60 steps make a second, so a loop of 120 covers two.
constexpr float kFrame = 1.0f / 60.0f;

// Starts a match that the computer plays on both sides and gives the tests a way to step it. SetUp
// launches the match and RunUntil moves it on, answering the wait for the player's go by itself. A
// test that steps the engine directly does not get that answer, so it should first be past the
// walk-out.
class RealScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        // Seeded before the launch, so that random draws made while the match is set up repeat
        // from run to run as well.
        engine::Random::InitState(11);
        launcher = std::make_unique<MatchLauncher>(engine);
        MatchChoice choice;
        choice.homeUserControlled = false;
        match = &launcher->StartMatch(choice);
        // The handler only raises a flag. RunUntil acts on it after the frame is over, so the
        // match is not switched on from inside its own event.
        match->OnEnterWaitForMatchOnInstruction.Add([this] { waitingForGo = true; });
        home = match->TeamHome();
        away = match->TeamAway();
    }
    // The log level is shared by the whole process, so the tests that follow would otherwise run
    // with their information messages hidden.
    void TearDown() override { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }

    // Steps frames until the condition holds or `seconds` of game time pass.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        // The limit is read from the engine's clock, not counted in frames. The pause test counts
        // its own steps while the time scale is 0.
        double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            // Tested before stepping: a condition that already holds costs no frame.
            if (condition()) return true;
            engine.StepFrame(kFrame);
            if (waitingForGo) {
                // Lowered first, so that one instruction is answered once and a later one can
                // raise it again.
                waitingForGo = false;
                match->Instance_OnMessagedSwitchToMatchOn();
                // The walk-out starts with the tap, and an impatient player skips every shot.
                EXPECT_TRUE(MyGameManager::StartWalkOut());
                for (int shot = 0; shot < 4; ++shot) MyGameManager::Instance()->SkipButtonPressed();
            }
        }
        // The last frame may have met the condition just as the time ran out.
        return condition();
    }

    // Declared before the launcher, which is built on it: members are destroyed in reverse order,
    // so the engine outlives the launcher. The match and the teams are plain pointers obtained
    // through the launcher, not owned here.
    engine::Engine engine;
    std::unique_ptr<MatchLauncher> launcher;
    MatchManager* match = nullptr;
    Team* home = nullptr;
    Team* away = nullptr;
    bool waitingForGo = false;
};
}  // namespace

TEST_F(RealScene, InitialisationBuildsBothSquadsAndDrawsOneKickOff) {
    // The squads are filled while frames run, so the test waits for both to reach eleven before
    // looking at them.
    ASSERT_TRUE(RunUntil([&] { return home->Players.size() == 11 && away->Players.size() == 11; }, 2.0));
    EXPECT_NE(home->HasInitialKickOff, away->HasInitialKickOff) << "exactly one side wins the draw";
    // All who do not start are on the bench: a squad of 18 would leave 7.
    EXPECT_EQ(home->Substitues.size(), home->TeamData()->Players().size() - 11);
    // Index 0 of Players is the goalkeeper; later tests pick outfield players by higher indices.
    EXPECT_EQ(home->GoalKeeper(), home->Players[0]->Player);
    // A half of 3 minutes is 180 s for 2700 game seconds, which gives 1/15 s each, the same as 3 /
    // 45.
    EXPECT_NEAR(TimeManager::Instance()->TimeUpdateFrequency(), 3.0f / 45.0f, 1e-6f)
        << "half length / 45: one game second per tick";
    for (auto& tp : home->Players) EXPECT_EQ(tp->Player->Team(), home);
    EXPECT_FALSE(home->Players[3]->Player->IsUserControlled()) << "the runner's override";
}

TEST_F(RealScene, TheKickOffIsLinedUpTakenToATeamMateAndStartsTheClock) {
    Team* taker = nullptr;
    std::vector<Vec3> beforeKick;
    Player* receiver = nullptr;
    Vec3 passFrom, passTo;
    // Watch the kick-off as it happens.
    auto watch = [&](Team* t) {
        // The team is captured by value because the parameter is gone once `watch` returns. The
        // rest is captured by reference to the test's locals, so no frame may be stepped after the
        // test body ends.
        t->OnTakeKickOff.Add([&, t] { taker = t; });
        if (!t->RootPlayers()) return;
        // Goes through the scene's objects rather than Team::Players, as the squads may not be
        // filled before the first frames have run.
        for (Player* p : t->RootPlayers()->gameObject().GetComponentsInChildren<Player>(true))
            p->OnInstructedToReceiveBall.Add([&, p](float, Vec3 to) {
                // Only the first instruction counts, which is the kick-off's. Later passes must
                // not overwrite it, and the ball's position is taken now because it moves on at
                // once.
                if (!receiver) {
                    receiver = p;
                    passTo = to;
                    passFrom = Ball::Instance()->NormalizedPosition();
                }
            });
    };
    watch(home);
    watch(away);
    ASSERT_TRUE(RunUntil([&] { return taker != nullptr; }, 10.0)) << "the kick-off is taken";
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->Team(), taker) << "the kick-off goes to a team-mate";
    EXPECT_LE(Vec3::Distance(passFrom, receiver->Position()), 20.5f);
    EXPECT_LE(Vec3::Distance(passFrom, match->TransformCentreSpot()->position()), 0.5f) << "from the centre spot";
    // The team with the ball attacks, the other defends.
    ASSERT_TRUE(RunUntil([&] { return taker->FSM->IsCurrentState<team::AttackMainState>(); }, 1.0));
    EXPECT_TRUE(taker->Opponent()->FSM->IsCurrentState<team::DefendMainState>());
    // Minutes are folded into seconds so that passing a full minute does no harm: 0:50 to 1:20
    // gives 50 and 80, a difference of 30.
    int before = TimeManager::Instance()->Seconds() + 60 * TimeManager::Instance()->Minutes();
    // A condition that is never true makes RunUntil play out its full time.
    RunUntil([] { return false; }, 2.0);
    int after = TimeManager::Instance()->Seconds() + 60 * TimeManager::Instance()->Minutes();
    // Two seconds at 1/15 s each make 30; one either way allows for where the ticks fall in the
    // window.
    EXPECT_NEAR(after - before, 30, 1) << "2 s of play at 1/15 s per game second";
}

// Each footballer holds its four information widgets as records of the scene's objects; the
// name plate and the recovery meter over the head turn to the match camera, the control
// marker and the direction arrow (which points where the footballer aims) do not.
TEST_F(RealScene, EveryFootballerHoldsItsInformationWidgetsAndThePlatesFaceTheCamera) {
    ASSERT_TRUE(RunUntil([&] { return home->Players.size() == 11 && away->Players.size() == 11; }, 2.0));
    std::vector<Player*> players;
    for (Team* t : {home, away})
        for (auto& tp : t->Players) players.push_back(tp->Player);
    for (Player* p : players) {
        SCOPED_TRACE(p->gameObject().name() + " of " + p->Team()->gameObject().name());
        const PlayerControlInfoWidget& control = p->_playerControlInfoWidget;
        ASSERT_NE(control.Root, nullptr);
        ASSERT_NE(control.Icon(), nullptr);
        ASSERT_NE(control.Meter(), nullptr);
        // Compares the addresses of the owning objects: one object serving as both icon and meter
        // would fail here.
        EXPECT_NE(&control.Icon()->gameObject(), &control.Meter()->gameObject()) << "two images of their own";
        EXPECT_EQ(control.Icon()->transform().parent(), &control.Root->transform());
        const PlayerHealthInfoWidget& health = p->_playerHealthInfoWidget;
        ASSERT_NE(health.Root, nullptr);
        ASSERT_NE(health.Icon, nullptr);
        ASSERT_NE(health.Meter, nullptr);
        EXPECT_EQ(health.Meter->type, engine::Image::Type::Filled) << "its fill is the time still to go";
        const PlayerNameInfoWidget& name = p->_playerNameInfoWidget;
        ASSERT_NE(name.Root, nullptr);
        ASSERT_NE(name.DisplayNameMesh(), nullptr);
        // The plate puts something before the name, ending in a full stop and a space, so for a
        // player named Smith the text must end in ". Smith".
        EXPECT_TRUE(name.DisplayName().ends_with(". " + p->PlayerName())) << name.DisplayName();
        ASSERT_NE(p->_playerDirectionInfoWidget.Root, nullptr);
        EXPECT_NE(health.Root->GetComponent<BillBoard>(), nullptr);
        EXPECT_NE(name.Root->GetComponent<BillBoard>(), nullptr);
        EXPECT_EQ(control.Root->GetComponent<BillBoard>(), nullptr);
        EXPECT_EQ(p->_playerDirectionInfoWidget.Root->GetComponent<BillBoard>(), nullptr);
    }
    // Shown during play, as the footballers run about, the plates look at the camera.
    for (Player* p : players) {
        // Switched on by hand, so that the check does not depend on which plates play happens to
        // show.
        p->_playerNameInfoWidget.Root->SetActive(true);
        p->_playerHealthInfoWidget.Root->SetActive(true);
    }
    RunUntil([] { return false; }, 3.0);
    const engine::Transform* camera = BillBoard::MatchCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(CameraController::Instance(), nullptr);
    EXPECT_EQ(camera, &CameraController::Instance()->transform());
    for (Player* p : players)
        for (engine::GameObject* plate : {p->_playerNameInfoWidget.Root, p->_playerHealthInfoWidget.Root}) {
            // With both directions of length one, the dot product is the cosine of the angle
            // between them. Above 0.999 the plate is turned less than about 2.6 degrees away from
            // the camera.
            const Vec3 toCamera = (camera->position() - plate->transform().position()).normalized();
            EXPECT_GT(Vec3::Dot(plate->transform().forward(), toCamera), 0.999f) << plate->name();
        }
}

TEST_F(RealScene, PauseFreezesTheMatchAndResumeRestoresIt) {
    // Either state will do, since the draw decides which side has the ball.
    ASSERT_TRUE(RunUntil(
        [&] {
            return home->FSM->IsCurrentState<team::AttackMainState>() ||
                   home->FSM->IsCurrentState<team::DefendMainState>();
        },
        10.0));
    RunUntil([] { return false; }, 1.0);
    std::string pausedText;
    match->OnEnterMatchPausedState.Add([&](std::string s) { pausedText = s; });
    match->Instance_OnMatchPlayPaused();
    // One frame lets the pause take hold before anything is checked.
    engine.StepFrame(kFrame);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(pausedText.empty()) << "the paused screen gets the score line";
    // Read after the pause has begun, otherwise movement in the frame before it would look like a
    // failure.
    Vec3 ball = Ball::Instance()->Position();
    int seconds = TimeManager::Instance()->Seconds();
    // Were play still running, these 120 frames would be 2 s and move the clock on by 30 game
    // seconds, so even a partial freeze would show.
    for (int i = 0; i < 120; ++i) engine.StepFrame(kFrame);
    EXPECT_EQ(Ball::Instance()->Position(), ball);
    EXPECT_EQ(TimeManager::Instance()->Seconds(), seconds);
    match->Instance_ExitMatchPaused();
    engine.StepFrame(kFrame);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The ball sent over a goal line wide of the goal in open play: whoever touched it last
// decides between a corner and a goal kick, the restart is taken, and play goes on.
TEST_F(RealScene, ABallOverTheGoalLineIsACornerOrAGoalKickAndPlayGoesOn) {
    // Follows the state of open play through its enter and exit events. The handlers are added
    // before any frame is stepped, so the first entry is not missed.
    bool playing = false;
    match->OnEnterExhaustHalfState.Add([&] { playing = true; });
    match->OnExitExhaustHalfState.Add([&] { playing = false; });
    std::vector<std::pair<Team*, std::string>> restarts;
    for (Team* t : {home, away}) {
        t->OnTakeCornerKick.Add([&, t] { restarts.emplace_back(t, "corner"); });
        t->OnTakeGoalKick.Add([&, t] { restarts.emplace_back(t, "goal kick"); });
    }
    Ball* ball = Ball::Instance();
    for (bool defenderTouchedLast : {true, false}) {
        SCOPED_TRACE(defenderTouchedLast ? "the defenders' touch" : "the attackers' touch");
        // In open play, with the ball loose (nobody dribbling it).
        ASSERT_TRUE(RunUntil([&] { return playing && !ball->CurrentOwner; }, 60.0));
        // Play may have had corners or goal kicks of its own during the wait; without this, the
        // first entry could be one of those.
        restarts.clear();
        Goal& goal = *home->Goal();
        // The position is in the goal's own space, so it holds at either end: 15 to the side,
        // clear of the goal, and 0.5 in front. At 12 a second towards the line, that takes about
        // 0.04 s, or three frames.
        ball->SetPosition(goal.transform().TransformPoint(Vec3(15, 0, 0.5f)));
        ball->Rigidbody->SetVelocity(goal.transform().TransformDirection(Vec3(0, 0, -12)));
        // Set directly, as nobody really kicks this ball. At the home goal, a home touch gives the
        // away side a corner and an away touch gives the home side a goal kick. Index 5 is just an
        // outfield player.
        ball->OwnerWithLastTouch = (defenderTouchedLast ? home : away)->Players[5]->Player;
        ASSERT_TRUE(RunUntil([&] { return !playing; }, 1.0)) << "the ball went out";
        ASSERT_TRUE(RunUntil([&] { return !restarts.empty(); }, 30.0)) << "the restart is taken";
        if (defenderTouchedLast) {
            EXPECT_EQ(restarts[0], std::make_pair(away, std::string("corner")));
        } else {
            EXPECT_EQ(restarts[0], std::make_pair(home, std::string("goal kick")));
        }
        EXPECT_TRUE(RunUntil([&] { return playing; }, 10.0)) << "play goes on";
    }
}

namespace {
// Takes what stands before the colon: "45:00" gives 45 and "93:20" gives 93.
int ClockMinutes(const std::string& clock) { return std::stoi(clock.substr(0, clock.find(':'))); }

// What one whole match shows of goals, their kick-offs and half time; the rules they must
// keep are checked on the way.
struct GoalsAndKickOffs {
    int goals = 0;
    // Counts only kick-offs that follow a goal; the opening one is left out because no goal is
    // waiting for it.
    int checkedKickOffs = 0;
};
// Walks the events in order and carries the last goal forward: a goal notes its team, the banner
// notes its time, and the next kick-off is checked against both and settles the goal.
GoalsAndKickOffs CheckGoalsAndHalfTime(const HeadlessReport& report) {
    GoalsAndKickOffs seen;
    // Empty while no goal is waiting for its kick-off.
    std::string lastGoalBy;
    bool sawHalfTime = false;
    double goalBannerAt = -1.0;
    for (const auto& e : report.events) {
        std::string type = e["type"];
        if (type == "goal") {
            lastGoalBy = e["team"];
            ++seen.goals;
        } else if (type == "banner" && e["text"] == "Goal") {
            goalBannerAt = e["t"];
        } else if (type == "restart" && e["kind"] == "kick_off" && !lastGoalBy.empty()) {
            EXPECT_NE(e["team"], lastGoalBy) << "the side that conceded kicks off: " << e.dump();
            // The "Goal" banner lasts 3 s, the kick-off waits 1 s after the next banner.
            EXPECT_GE(e["t"].get<double>() - goalBannerAt, 3.0);
            // Settled, so that a later kick-off, such as the second half's, is not measured
            // against an old goal.
            lastGoalBy.clear();
            ++seen.checkedKickOffs;
        } else if (type == "half_end" && !sawHalfTime) {
            // Only the first half's end is checked, since the clock does not read 45:00 at the
            // next one.
            sawHalfTime = true;
            EXPECT_EQ(e["clock"], "45:00");
        }
    }
    // One goal may go without its kick-off: three goals need at least two checked. With no goals
    // the right side is -1 and the check passes.
    EXPECT_GE(seen.checkedKickOffs, seen.goals - 1) << "a last-minute goal may end the match";
    EXPECT_TRUE(sawHalfTime);
    EXPECT_GE(ClockMinutes(report.summary["clock"].get<std::string>()), 90) << report.summary["clock"];
    return seen;
}
}  // namespace

TEST(RealSceneWholeMatch, HalfTimeComesAt45AndEveryGoalHandsTheKickOffToTheConceders) {
    HeadlessOptions options;
    options.seed = 104;
    options.quiet = true;
    HeadlessReport report = PlayHeadlessMatch(options);
    // Unlike the runs cut short by a time limit, which exit with 1, a match played to its end
    // exits with 0.
    ASSERT_EQ(report.exitCode, 0) << report.summary.dump();
    CheckGoalsAndHalfTime(report);
}

// Goals are rare enough in open play that a few matches may hold none: the ball is rolled
// into each goal in turn. The side that conceded kicks off once the "Goal" banner is over.
TEST_F(RealScene, AGoalHandsTheKickOffToTheConcedersAfterItsBanner) {
    bool playing = false;
    match->OnEnterExhaustHalfState.Add([&] { playing = true; });
    match->OnExitExhaustHalfState.Add([&] { playing = false; });
    // Negative means that no banner has been seen; the check after the kick-off relies on this.
    double goalBannerAt = -1.0;
    match->OnStartBroadcastMessage.Add([&](const std::string& text) {
        // Only the exact text counts, so the next banner does not move the time noted for this
        // one.
        if (text.compare("Goal") == 0) goalBannerAt = engine::Time::time();
    });
    Team* kickedOff = nullptr;
    double kickOffAt = -1.0;
    for (Team* t : {home, away})
        t->OnTakeKickOff.Add([&, t] {
            kickedOff = t;
            kickOffAt = engine::Time::time();
        });
    Ball* ball = Ball::Instance();
    for (Team* conceding : {home, away}) {
        SCOPED_TRACE(conceding == home ? "into the home goal" : "into the away goal");
        ASSERT_TRUE(RunUntil([&] { return playing && !ball->CurrentOwner; }, 60.0));
        // The goal is credited to the side opposite the goal it went into.
        const int goalsBefore = conceding->Opponent()->Goals;
        // Cleared for each goal: the opening kick-off, or the one after the previous goal, would
        // otherwise satisfy the wait below at once.
        kickedOff = nullptr;
        goalBannerAt = -1.0;
        Goal& goal = *conceding->Goal();
        // Half a unit off the goal's middle and 1 in front of it, moving at 12 a second, so the
        // ball is in after roughly 0.08 s, far inside the one second allowed.
        ball->SetPosition(goal.transform().TransformPoint(Vec3(0.5f, 0, 1.0f)));
        ball->Rigidbody->SetVelocity(goal.transform().TransformDirection(Vec3(0, 0, -12)));
        ball->OwnerWithLastTouch = conceding->Opponent()->Players[9]->Player;
        ASSERT_TRUE(RunUntil([&] { return !playing; }, 1.0)) << "the ball went in";
        EXPECT_EQ(conceding->Opponent()->Goals, goalsBefore + 1);
        ASSERT_TRUE(RunUntil([&] { return kickedOff != nullptr; }, 30.0)) << "the kick-off is taken";
        EXPECT_EQ(kickedOff, conceding) << "the side that conceded kicks off";
        ASSERT_GE(goalBannerAt, 0.0);
        // The "Goal" banner lasts 3 s, the kick-off waits 1 s after the next banner.
        EXPECT_GE(kickOffAt - goalBannerAt, 3.0);
    }
}

// A side the computer plays in the user's place takes the user's difficulty record, the
// other side the computer's; neither side's footballers wait for input.
TEST(RealSceneUserRecord, TheChosenSideTakesTheUserRecordWhileTheComputerPlaysIt) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    struct Case {
        MatchSide side;
        bool homeTakesUser, awayTakesUser;
    };
    // With no side chosen, both take the computer's record; otherwise exactly one side takes the
    // user's.
    for (const Case& c : {Case{MatchSide::None, false, false}, Case{MatchSide::Home, true, false},
                          Case{MatchSide::Away, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.side));
        // A new engine and launcher for each case, so that nothing of the previous match carries
        // over.
        engine::Engine engine;
        engine::Random::InitState(5);
        MatchLauncher launcher(engine);
        MatchChoice choice;
        choice.homeUserControlled = false;
        choice.difficulty = MatchDifficultyEnum::Easy;
        choice.userRecordSide = c.side;
        MatchManager& match = launcher.StartMatch(choice);
        const float userSpeed = match.UserTeamParams().Speed();
        const float cpuSpeed = match.CpuTeamParams().Speed();
        // If the two speeds were equal, the comparisons below would pass whichever record a side
        // had taken.
        ASSERT_NE(userSpeed, cpuSpeed) << "the Easy row's two records differ in top speed";
        // At most 120 frames, or 2 s, for the squad to fill; the assertion after the loop tells a
        // full squad from a wait that ran out.
        for (int i = 0; i < 120 && match.TeamHome()->Players.size() < 11; ++i) engine.StepFrame(kFrame);
        ASSERT_EQ(match.TeamHome()->Players.size(), 11u);
        EXPECT_FLOAT_EQ(match.TeamHome()->Speed(), c.homeTakesUser ? userSpeed : cpuSpeed);
        EXPECT_FLOAT_EQ(match.TeamAway()->Speed(), c.awayTakesUser ? userSpeed : cpuSpeed);
        for (Team* t : {match.TeamHome(), match.TeamAway()}) {
            EXPECT_FALSE(t->IsUserControlled());
            for (auto& tp : t->Players) EXPECT_FALSE(tp->Player->IsUserControlled());
        }
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

// A match scene without the match clock is a fault of the scene's file, reported as such
// before the match starts (the match's first state used the clock at once).
TEST(RealSceneContent, AMatchSceneWithoutItsTimeManagerIsAContentErrorOfTheSceneFile) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::Engine engine;
    // Must come before StartMatch, which then loads the scene that lacks this object.
    ASSERT_NO_FATAL_FAILURE(RegisterMatchSceneWithout(engine, "TimeManager"));
    MatchLauncher launcher(engine);
    MatchChoice choice;
    choice.homeUserControlled = false;
    try {
        launcher.StartMatch(choice);
        // Reached only if nothing was thrown. An exception of another type is not caught here, and
        // the test framework reports it as a failure.
        ADD_FAILURE() << "the match started";
    } catch (const engine::ContentError& e) {
        // The error must name the scene's file as well as the object it lacks, so that whoever
        // edits the scene knows where to look.
        EXPECT_EQ(e.file(), engine::AssetPath("scenes/GameOnScene.json"));
        EXPECT_NE(e.reason().find("no TimeManager"), std::string::npos) << e.what();
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}

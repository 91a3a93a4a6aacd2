// The stand-in player: what it decides on a pitch laid out in code, how its finger follows
// those decisions in time (late, a few times a second, a tap lifting off a held button),
// and whole matches in which it plays the user's side through the input layer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AutoPlayer.h"
#include "HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"
#include "game/Entities/Shot.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ManualChase.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ManualControl.h"

using engine::Vec3;
using Action = AutoPlayerIntent::Action;

namespace {

// A pitch 100 m long: the user's side defends z = -50 and attacks z = +50.
struct Pitch {
    PitchView view;
    // The keeper is added first and so has index 0. The footballers a test adds afterwards start
    // at index 1.
    Pitch() {
        view.ownGoal = {0, 0, -50};
        view.oppGoal = {0, 0, 50};
        Add({0, 0, 49}, false, true);  // their keeper, on its line
    }
    // Returns an index and not a pointer, because a later push_back may move the footballers in
    // memory.
    std::size_t Add(Vec3 at, bool ours, bool keeper = false) {
        view.footballers.push_back({at, ours, keeper});
        return view.footballers.size() - 1;
    }
    // The user's footballer at `at`, with the ball at its feet when `onBall`.
    Pitch& Me(Vec3 at, bool onBall) {
        // The ball is put 0.8 m ahead of the footballer even when onBall is false; only the holder
        // depends on the flag. A test that wants the ball elsewhere must call Ball() after Me(),
        // or this line would overwrite it.
        view.marked = Add(at, true);
        view.ball = at + Vec3{0, 0, 0.8f};
        if (onBall) view.holder = view.marked;
        return *this;
    }
    // The comma drops the index from Add() and yields the pitch, so that calls can be chained.
    Pitch& Mate(Vec3 at) { return Add(at, true), *this; }
    Pitch& Opponent(Vec3 at) { return Add(at, false), *this; }
    Pitch& Ball(Vec3 at) {
        view.ball = at;
        return *this;
    }
};

// The angle in degrees between the stick and the direction wanted.
float StickOff(const AutoPlayerIntent& intent, Vec3 wanted) { return Vec3::Angle(intent.stick, wanted); }

struct DecisionCase {
    const char* name;
    Pitch pitch;
    Action tap;
    bool holdPress;
    Vec3 stickTowards;  // zero: centred
};

// The rows differ in just what should tip the decision. From (3, 0, 32) the goal lies along (-3,
// 0, 18), about 18 m off, and the opponent stands well to the side; in the next row one stands
// half a metre from the straight line to goal, and the shot is held back.
std::vector<DecisionCase> DecisionCases() {
    // In the passing rows a team-mate about 12 m away gets a short pass and one 25 m away a long
    // one. With a team-mate only behind, an opponent at 1.6 m is not yet reason enough to pass
    // back, but one at 1 m is.
    return {
        {"ShootsFromCloseWithAClearView",
         Pitch().Me({3, 0, 32}, true).Opponent({12, 0, 40}),
         Action::Shoot,
         false,
         {-3, 0, 18}},
        {"AnOpponentInTheLaneHoldsTheShotBack",
         Pitch().Me({0, 0, 32}, true).Opponent({0.5f, 0, 40}).Opponent({-20, 0, 20}),
         Action::None,
         false,
         {}},
        {"OutOfRangeRunsAtGoal", Pitch().Me({0, 0, 0}, true), Action::None, false, {0, 0, 1}},
        {"ClosedDownPassesToAFreeTeamMateAhead",
         Pitch().Me({0, 0, 0}, true).Opponent({-1.5f, 0, 1.0f}).Mate({6, 0, 10}).Mate({-6, 0, -12}),
         Action::ShortPass,
         false,
         {6, 0, 10}},
        {"ClosedDownLoftsTheBallToAFarTeamMate",
         Pitch().Me({0, 0, 0}, true).Opponent({-1.5f, 0, 1.0f}).Mate({15, 0, 20}),
         Action::LongPass,
         false,
         {15, 0, 20}},
        {"ClosedDownWithOnlyATeamMateBehindKeepsTheBall",
         Pitch().Me({0, 0, 0}, true).Opponent({1.6f, 0, 0}).Mate({0, 0, -10}),
         Action::None,
         false,
         {}},
        {"ATackleAboutToComeSendsTheBallBack",
         Pitch().Me({0, 0, 0}, true).Opponent({1.0f, 0, 0}).Mate({0, 0, -10}),
         Action::ShortPass,
         false,
         {0, 0, -1}},
        {"ChasesWithPressWhenTheBallIsNotAtItsFeet",
         Pitch().Me({0, 0, 0}, false).Ball({10, 0, 0}).Opponent({10, 0, 0.7f}),
         Action::None,
         true,
         {1, 0, 0}},
        {"WithoutAMarkedFootballerTheFingerRests", Pitch().Mate({0, 0, 0}).Ball({0, 0, 0.8f}), Action::None, false, {}},
    };
}

}  // namespace

TEST(AutoPlayerDecisions, OnAPitchLaidOutInCode) {
    const AutoPlayerParams params;
    for (const DecisionCase& c : DecisionCases()) {
        SCOPED_TRACE(c.name);
        // With an aim error of zero the stick should point just where the decision wants it, which
        // is why one degree of tolerance is enough.
        const AutoPlayerIntent intent = DecideOnPitch(c.pitch.view, params, 0.0f);
        EXPECT_EQ(intent.tap, c.tap);
        EXPECT_EQ(intent.holdPress, c.holdPress);
        if (c.stickTowards.magnitude() > 0.0f) {
            EXPECT_LT(StickOff(intent, c.stickTowards), 1.0f);
        } else if (c.tap == Action::None && !c.holdPress && !c.pitch.view.marked) {
            // Reached only when nobody is marked and neither a tap nor a press is expected. For
            // the other rows with a zero direction, such as the blocked shot, the table makes no
            // claim about the stick.
            EXPECT_EQ(intent.stick.magnitude(), 0.0f);
            EXPECT_FALSE(intent.sprint);
        }
    }
}

TEST(AutoPlayerDecisions, SprintsIntoSpaceAndStepsRoundAnOpponentInTheWay) {
    const AutoPlayerParams params;
    const AutoPlayerIntent open = DecideOnPitch(Pitch().Me({0, 0, 0}, true).view, params, 0.0f);
    EXPECT_TRUE(open.sprint);
    EXPECT_LT(StickOff(open, {0, 0, 1}), 1.0f);

    // An opponent four metres ahead, a little to the right (+x): step left, and no sprint.
    const AutoPlayerIntent blocked =
        DecideOnPitch(Pitch().Me({0, 0, 0}, true).Opponent({0.5f, 0, 4}).view, params, 0.0f);
    EXPECT_FALSE(blocked.sprint);
    // The angle has no sign and would be the same for a step to either side, so the check on
    // stick.x below is what settles that the step goes left.
    EXPECT_NEAR(StickOff(blocked, {0, 0, 1}), params.dodgeDegrees, 1.0f);
    EXPECT_LT(blocked.stick.x, 0.0f);
}

TEST(AutoPlayerDecisions, TheAimErrorTurnsTheStickByThatMuch) {
    const AutoPlayerParams params;
    const PitchView view = Pitch().Me({0, 0, 0}, true).view;
    // On an empty pitch the wanted direction is straight at goal, so the whole angle measured is
    // the error. StickOff() gives no sign, hence fabs: the test fixes how far the stick turns but
    // not to which side.
    for (float error : {-10.0f, -4.0f, 3.0f, 10.0f}) {
        const AutoPlayerIntent intent = DecideOnPitch(view, params, error);
        EXPECT_NEAR(StickOff(intent, {0, 0, 1}), std::fabs(error), 0.1f) << error;
    }
}

namespace {
// An engine with only the input layer, the stand-in its one source, looking at `view`.
struct Finger {
    // The order of the members matters: they are initialised from top to bottom, and input is made
    // from engine, then player from input.
    engine::Engine engine;
    engine::Input& input = engine.EmplaceModule<engine::Input>();
    PitchView view;
    int looks = 0;
    // The callback counts each look and hands out a copy of the current view. A test changes the
    // situation by assigning to view, and the player learns of it at its next look.
    AutoPlayer& player = input.EmplaceSource<AutoPlayer>(7u, AutoPlayerParams{}, [this] {
        ++looks;
        return std::optional<PitchView>(view);
    });
    static constexpr float kFrame = 1.0f / 60.0f;
    void Frame() { engine.StepFrame(kFrame); }
    // Steps until the button goes down; the game seconds it took, or -1.
    double UntilDown(engine::InputButton button, double limit) {
        const double start = engine::Time::time();
        while (engine::Time::time() - start < limit) {
            Frame();
            if (input.down(button)) return engine::Time::time() - start;
        }
        return -1.0;
    }
};
}  // namespace

TEST(AutoPlayerFinger, ReactsLateAndDecidesAtMostSixTimesASecond) {
    Finger f;
    f.view = Pitch().Mate({0, 0, 0}).view;  // nobody marked: nothing to do
    // One second with nothing to do, so that the player is already running and idle when the
    // chance to shoot appears.
    for (int i = 0; i < 60; ++i) f.Frame();
    EXPECT_FALSE(f.input.held(engine::InputButton::Shoot));

    const int looksBefore = f.looks;
    f.view = Pitch().Me({0, 0, 35}, true).view;
    const double reaction = f.UntilDown(engine::InputButton::Shoot, 2.0);
    const AutoPlayerParams& p = f.player.params();
    // The look may come up to one decision after the change, then the reaction.
    EXPECT_GE(reaction, p.reactionMinSeconds);
    // The two extra frames allow for time moving in steps of a sixtieth of a second: a look and a
    // press can each fall only on a frame.
    EXPECT_LE(reaction, p.reactionMaxSeconds + p.decisionIntervalSeconds + 2 * Finger::kFrame);

    // A tap rests on the button a moment, as a finger does, then lifts.
    int heldFrames = 0;
    // The button is already down in the frame where UntilDown() returned, so that frame is counted
    // before the next is stepped.
    while (f.input.held(engine::InputButton::Shoot)) {
        ++heldFrames;
        f.Frame();
    }
    EXPECT_NEAR(heldFrames * Finger::kFrame, p.tapSeconds, 2 * Finger::kFrame);

    for (int i = 0; i < 600; ++i) f.Frame();  // ten seconds
    // All the time since looksBefore was noted: the wait for the press, the tap and the ten
    // seconds. If the first two came to 0.4 s, the 10.4 s would allow at most 63 + 1 = 64 looks
    // and require at least 52.
    const double seconds = 10.0 + reaction + heldFrames * Finger::kFrame;
    EXPECT_LE(f.looks - looksBefore, static_cast<int>(std::ceil(seconds * 6.0)) + 1);
    EXPECT_GE(f.looks - looksBefore, static_cast<int>(seconds * 5.0));
}

TEST(AutoPlayerFinger, HoldsPressWhileChasingAndLiftsItToPass) {
    Finger f;
    f.view = Pitch().Me({0, 0, 0}, false).Ball({10, 0, 0}).view;
    for (int i = 0; i < 60; ++i) f.Frame();
    // Pressing an opponent and playing a short pass share one button, which is why the change from
    // chasing to passing needs a test of its own.
    EXPECT_TRUE(f.input.held(engine::InputButton::ShortPassPress));
    EXPECT_TRUE(f.input.held(engine::InputButton::Sprint));
    // The stick maps to the pitch as (-Vertical, 0, Horizontal): towards +x is Vertical -1.
    EXPECT_LT(f.input.axis(engine::InputAxis::Vertical), -0.9f);

    // It wins the ball and is closed down with a free team-mate ahead: the held button
    // must come up and go down again for the pass to be played.
    f.view = Pitch().Me({0, 0, 0}, true).Opponent({-1.5f, 0, 1.0f}).Mate({6, 0, 10}).view;
    // UntilDown() sees only a fresh press, so a button merely held on from the chase would run
    // into the one-second limit and return -1.
    EXPECT_GT(f.UntilDown(engine::InputButton::ShortPassPress, 1.0), 0.0);
}

namespace {
// The side is fixed to home because the test reads the home team's figures. Extra time is off, so
// a level match can end as a draw.
HeadlessReport PlayWithTheStandIn(std::uint32_t seed, MatchDifficultyEnum level) {
    HeadlessOptions options;
    options.seed = seed;
    options.quiet = true;
    options.autoplayer = true;
    options.userSide = MatchSide::Home;
    options.extraTime = false;
    options.difficulty = level;
    return PlayHeadlessMatch(options);
}
}  // namespace

TEST(AutoPlayerMatch, PlaysTheUserSideThroughTheControlsAndTheSameSeedPlaysTheSameMatch) {
    // Shots and passes are added up over both seeds and checked after the loop, so a single match
    // without a shot does not fail the test.
    int shots = 0, passes = 0;
    for (std::uint32_t seed : {3u, 11u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HeadlessReport report = PlayWithTheStandIn(seed, MatchDifficultyEnum::Easy);
        const nlohmann::json& s = report.summary;
        // Checked before the fields are read; on failure the whole summary is printed with it.
        ASSERT_EQ(report.exitCode, 0) << s.dump();
        EXPECT_EQ(s["autoplayer"], true);
        EXPECT_EQ(s["user_side"], "home");
        // A user-controlled side: the result speaks to the user.
        const std::string result = s["result"];
        EXPECT_TRUE(result == "You Won" || result == "You Lost" || result == "Draw") << result;
        const int presses = s["user_input"]["presses"];
        const double stick = s["user_input"]["stick_seconds"];
        EXPECT_GT(presses, 20);
        EXPECT_GT(stick, 30.0);
        // Never more presses than decisions.
        EXPECT_LE(presses, static_cast<int>(s["sim_seconds"].get<double>() * 6.0));
        shots += s["teams"]["home"]["shots"].get<int>();
        passes += s["teams"]["home"]["passes"].get<int>();

        // A second match with the same seed in the same process. Equal events and equal input
        // figures mean that nothing left over from the first match may influence the second.
        HeadlessReport again = PlayWithTheStandIn(seed, MatchDifficultyEnum::Easy);
        EXPECT_EQ(again.events, report.events);
        EXPECT_EQ(again.summary["user_input"], s["user_input"]);
    }
    EXPECT_GT(shots, 0) << "the stand-in shoots";
    EXPECT_GT(passes, 10) << "the stand-in passes";
}

// ------------------------------------------------------------- in the real match scene

namespace {

// The authored match with the home side the user's and the stand-in its only input.
class StandInMatch : public ::testing::Test {
protected:
    void SetUp() override {
        // The log level is shared by the whole process, so TearDown() sets it to Info again for
        // the tests that follow.
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        // Seeded before the match is made, so that random numbers drawn while it is set up are
        // repeatable too.
        engine::Random::InitState(5);
        input = &engine.EmplaceModule<engine::Input>();
        input->EmplaceSource<AutoPlayer>(5u);
        launcher = std::make_unique<MatchLauncher>(engine);
        MatchChoice choice;
        choice.homeUserControlled = true;
        match = &launcher->StartMatch(choice);
        // The handler only raises a flag. Frame() gives the go-ahead once the step is over, so the
        // match is not switched on from inside its own event.
        match->OnEnterWaitForMatchOnInstruction.Add([this] { waitingForGo = true; });
        // Counts shots by either side, so a test has to compare with the count it noted
        // beforehand.
        Ball::Instance()->OnBallShot.Add([this](const Shot&) { ++shots; });
    }
    void TearDown() override { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }

    void Frame() {
        engine.StepFrame(1.0f / 60.0f);
        if (waitingForGo) {
            waitingForGo = false;
            match->Instance_OnMessagedSwitchToMatchOn();
        }
    }
    // The condition is tested before each frame, so one that already holds returns without
    // stepping, and once more at the end for the last frame. The limit is in game time, not in
    // real time.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    template <class Main, class Sub>
    static bool In(const Player* p) {
        // A missing player or state machine simply gives false. The main state is confirmed before
        // it is fetched by type, and only then is its sub-state asked for.
        const IFSM* fsm = p ? p->InFieldPlayerFSM : nullptr;
        return fsm && fsm->IsCurrentState<Main>() && fsm->GetCurrentState<Main>()->template IsCurrentState<Sub>();
    }
    // Takes a plain function pointer, which is enough because In() is static and captures nothing.
    // Returns the first match in team order, or null when no home player is in that state.
    Player* HomeIn(bool (*in)(const Player*)) const {
        for (const auto& tp : match->TeamHome()->Players)
            if (in(tp->Player)) return tp->Player;
        return nullptr;
    }
    Player* Holder() const { return HomeIn(&In<infield::ControlBallMainState, infield::control_ball::ManualControl>); }
    Player* Chaser() const { return HomeIn(&In<infield::ChaseBallMainState, infield::chase_ball::ManualChase>); }

    // Declared before the launcher, which is built on it: members are destroyed in reverse order,
    // so the engine outlives the launcher. The input and match pointers own nothing.
    engine::Engine engine;
    engine::Input* input = nullptr;
    std::unique_ptr<MatchLauncher> launcher;
    MatchManager* match = nullptr;
    bool waitingForGo = false;
    int shots = 0;
};

}  // namespace

TEST_F(StandInMatch, SeesTheRealPitchAsTheScreenShowsIt) {
    ASSERT_TRUE(RunUntil([&] { return Holder() || Chaser(); }, 120.0));
    // No frame is stepped after this look, so the positions in it can be compared directly with
    // those of the live players below.
    const std::optional<PitchView> view = LookAtPitch(*match);
    ASSERT_TRUE(view.has_value());
    ASSERT_EQ(view->footballers.size(), 22u);
    int ours = 0, keepers = 0;
    for (const auto& f : view->footballers) {
        ours += f.ours ? 1 : 0;
        keepers += f.keeper ? 1 : 0;
    }
    EXPECT_EQ(ours, 11);
    EXPECT_EQ(keepers, 2);
    // The product is negative only when the goals lie on opposite sides of z = 0, whichever end is
    // whose: -50 times 50 gives -2500.
    EXPECT_EQ(view->oppGoal.z * view->ownGoal.z < 0.0f, true) << "the goals at opposite ends";
    ASSERT_TRUE(view->marked.has_value());
    const Player* mine = Holder() ? Holder() : Chaser();
    EXPECT_LT(Vec3::Distance(view->footballers[*view->marked].position, mine->Position()), 1e-3f);
    // An empty holder never equals the marked index, which is known to be set here. The comparison
    // is therefore true just when the marked footballer has the ball.
    EXPECT_EQ(view->holder == view->marked, Holder() != nullptr);
}

TEST_F(StandInMatch, ShootsFromCloseWithAClearView) {
    const Goal* goal = match->TeamAway()->Goal();
    bool shot = false;
    // Up to eight attempts, since the match goes on around the placed players and a single chance
    // may come to nothing.
    for (int tries = 0; tries < 8 && !shot; ++tries) {
        Player* holder = nullptr;
        // The assignment inside the condition keeps the very player that ended the wait.
        ASSERT_TRUE(RunUntil([&] { return (holder = Holder()) != nullptr; }, 240.0));
        // Fourteen metres out in front of goal, every opponent but the keeper far away.
        const Vec3 toPitch = (Vec3::zero() - goal->Position()).normalized();
        // For a goal at z = 50 the direction to the centre is (0, 0, -1), which puts the holder at
        // z = 36.
        holder->SetPosition(goal->Position() + toPitch * 14.0f);
        holder->transform().LookAt(goal->Position());
        // Raised by 5 before each use, so the ten outfield players stand at x = -25, -20 and so on
        // up to 20, all on the line z = 0.
        float x = -30.0f;
        for (const auto& tp : match->TeamAway()->Players)
            if (tp->Player->PlayerType() != PlayerTypes::Goalkeeper) tp->Player->SetPosition({x += 5.0f, 0, 0});
        const int before = shots;
        shot = RunUntil([&] { return shots > before; }, 1.5);
    }
    EXPECT_TRUE(shot);
}

TEST_F(StandInMatch, ChasesWithPressWhenTheOpponentsHaveTheBall) {
    bool closed = false;
    for (int tries = 0; tries < 8 && !closed; ++tries) {
        Player* chaser = nullptr;
        ASSERT_TRUE(RunUntil(
            [&] {
                chaser = Chaser();
                const Player* owner = Ball::Instance()->CurrentOwner;
                // More than five metres apart, so that there is a gap left to close when the
                // measuring starts.
                return chaser && owner && owner->Team() == match->TeamAway() &&
                       Vec3::Distance(chaser->Position(), owner->Position()) > 5.0f;
            },
            240.0));
        const float start = Vec3::Distance(chaser->Position(), Ball::Instance()->NormalizedPosition());
        // The condition never holds, so this just lets 0.6 seconds of play go by; the result is of
        // no interest.
        RunUntil([] { return false; }, 0.6);
        if (Chaser() != chaser) continue;  // the team handed the chase on
        EXPECT_TRUE(input->held(engine::InputButton::ShortPassPress));
        // Measured to the ball and not to its owner. The ball may move away faster than the chaser
        // runs, so one try without gain is allowed and the loop goes on.
        closed = Vec3::Distance(chaser->Position(), Ball::Instance()->NormalizedPosition()) < start;
    }
    EXPECT_TRUE(closed);
}

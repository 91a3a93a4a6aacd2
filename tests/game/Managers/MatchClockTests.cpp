/*
 * Runs the TickTime loop of a TimeManager as an engine task and checks how game minutes and
 * seconds advance with frame time. The fixture records each OnTick call with the frame it came on,
 * so tests can check both the clock's reading and the spacing of ticks. A test sets the interval,
 * calls Start, then steps frames. Covered are steady and irregular frames, a stopped and restarted
 * loop, frozen time, and frames longer than an interval.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "game/Managers/TimeManager.h"

using engine::Engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class MatchClockTest : public ::testing::Test {
protected:
    // Declaration order matters: scene, object and clock are references, each initialised through
    // the member above it.
    Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("GameOnScene");
    engine::GameObject& object = scene.CreateGameObject("MatchManager");
    TimeManager& clock = object.AddComponent<TimeManager>();
    std::vector<std::pair<int, int>> ticks;
    std::vector<std::int64_t> tickFrames;

    void SetUp() override {
        // Both vectors grow together, so an index into ticks finds the frame of that tick in
        // tickFrames.
        clock.OnTick.Add([this](int m, int s) {
            ticks.emplace_back(m, s);
            tickFrames.push_back(engine::Time::frameCount());
        });
    }
    engine::TaskHandle Start() { return engine::Tasks::Start(clock.TickTime(), &clock); }
};

}  // namespace

TEST_F(MatchClockTest, AThreeMinuteHalfTakes2700TicksOfAFifteenthOfASecondToReach45Minutes) {
    clock.SetTimeUpdateFrequency(3.0f / 45.0f);
    Start();
    // An interval of 3/45 s is four frames at 60 per second, so one frame short of 4 * 2700 leaves
    // the clock at 44:59.
    engine.RunFrames(4 * 2700 - 1, kFrame);
    EXPECT_EQ(ticks.size(), 2699u);
    EXPECT_EQ(clock.Minutes(), 44);
    EXPECT_EQ(clock.Seconds(), 59);
    engine.RunFrames(1, kFrame);
    ASSERT_EQ(ticks.size(), 2700u);
    EXPECT_EQ(ticks.back(), std::make_pair(45, 0));
    // One game second per tick, seconds 0..59 wrapping into the next minute.
    int expected = 0;
    for (const auto& [m, s] : ticks) {
        ++expected;
        ASSERT_EQ(m * 60 + s, expected);
        ASSERT_GE(s, 0);
        ASSERT_LE(s, 59);
    }
    // Ticks count from 0:01, so index 58 holds second 59 and index 59 is the first to wrap.
    EXPECT_EQ(ticks[58], std::make_pair(0, 59));
    EXPECT_EQ(ticks[59], std::make_pair(1, 0));
}

TEST_F(MatchClockTest, ARestartedLoopBeginsWithAFullWaitAndTheClockKeepsItsTime) {
    clock.SetTimeUpdateFrequency(0.1f);
    // Starting at 44:58 makes the second tick cross a minute, which shows that the time survives
    // the restart.
    clock.SetMinutes(44);
    clock.SetSeconds(58);
    engine::TaskHandle loop = Start();
    engine.RunFrames(6, kFrame);  // 0.1 s
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0], std::make_pair(44, 59));
    engine.RunFrames(3, kFrame);  // half-way to the next tick
    engine::Tasks::Stop(loop);
    engine.RunFrames(30, kFrame);
    EXPECT_EQ(ticks.size(), 1u) << "a stopped loop does not tick";

    const std::int64_t restartFrame = engine::Time::frameCount();
    Start();
    engine.RunFrames(10, kFrame);
    ASSERT_EQ(ticks.size(), 2u);
    // Three of the six frames had passed when the loop was stopped. Had that part been kept, this
    // tick would come after 3 frames.
    EXPECT_EQ(tickFrames[1] - restartFrame, 6) << "a full interval after the restart";
    EXPECT_EQ(ticks[1], std::make_pair(45, 0));
}

TEST_F(MatchClockTest, TheClockStandsStillWhileGameTimeIsFrozen) {
    clock.SetTimeUpdateFrequency(0.1f);
    Start();
    engine::Time::SetTimeScale(0.0f);
    engine.RunFrames(120, kFrame);
    EXPECT_TRUE(ticks.empty());
    engine::Time::SetTimeScale(1.0f);
    // The two seconds stepped while frozen are not owed afterwards: six frames give one tick, not
    // a burst.
    engine.RunFrames(6, kFrame);
    EXPECT_EQ(ticks.size(), 1u);
}

struct HalfLength {
    float minutes;
    bool jittered;  // frames of 1/120 s to 1/30 s at random instead of a steady 1/60 s
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// HalfLength.
void PrintTo(const HalfLength& h, std::ostream* os) {
    *os << h.minutes << " min" << (h.jittered ? ", jittered" : ", 60 fps");
}

class ChosenHalfLength : public MatchClockTest, public ::testing::WithParamInterface<HalfLength> {};

// A half of 45 game minutes lasts the real minutes chosen, in game time, whatever the
// frames: the time each wait overshoots its interval is carried to the next.
TEST_P(ChosenHalfLength, LastsItsLengthInGameTime) {
    const HalfLength& h = GetParam();
    // A half has 45 * 60 game seconds and lasts minutes * 60 real ones, so the sixties cancel: 4
    // minutes give 4/45 s per tick.
    clock.SetTimeUpdateFrequency(h.minutes / 45.0f);
    // The fixed seed repeats the same run of frame lengths each time.
    std::mt19937 frames(7);
    std::uniform_real_distribution<float> jitter(1.0f / 120.0f, 1.0f / 30.0f);
    const double start = engine::Time::time();
    Start();
    double halfOver = -1.0;
    float longestFrame = kFrame;
    // The limit of one and a half times the length ends the loop even if the clock never gets to
    // 45; halfOver then stays negative and the assertion below fails.
    while (halfOver < 0.0 && engine::Time::time() - start < h.minutes * 60.0 * 1.5) {
        const float dt = h.jittered ? jitter(frames) : kFrame;
        longestFrame = std::max(longestFrame, dt);
        engine.StepFrame(dt);
        if (clock.Minutes() == 45 && halfOver < 0.0) halfOver = engine::Time::time() - start;
    }
    ASSERT_GT(halfOver, 0.0) << "the clock reached 45:00";
    EXPECT_EQ(ticks.size(), 2700u);
    // Due on the first frame at or after the half's length: late by less than a frame.
    EXPECT_GE(halfOver, h.minutes * 60.0 - 1e-3);
    // The clock is read once per frame, so the lateness allowed is the longest frame that was
    // stepped.
    EXPECT_LT(halfOver, h.minutes * 60.0 + longestFrame);
}

INSTANTIATE_TEST_SUITE_P(ThreeFourFiveMinutes, ChosenHalfLength,
                         ::testing::Values(HalfLength{3, false}, HalfLength{4, false}, HalfLength{5, false},
                                           HalfLength{3, true}, HalfLength{4, true}, HalfLength{5, true}),
                         [](const ::testing::TestParamInfo<HalfLength>& p) {
                             // Test names may not contain spaces or dots, hence the whole number.
                             // Lengths such as 3 and 3.5 would both become 3 and clash.
                             return std::to_string(static_cast<int>(p.param.minutes)) + "Minutes" +
                                    (p.param.jittered ? "Jittered" : "At60Fps");
                         });

TEST_F(MatchClockTest, FramesLongerThanATickRunOneTickEachUntilTheClockHasCaughtUp) {
    clock.SetTimeUpdateFrequency(0.1f);
    Start();
    engine.RunFrames(1, 0.3f);  // three ticks due, one runs
    EXPECT_EQ(ticks.size(), 1u);
    // Owed ticks come out one per frame, however short the frame is.
    engine.RunFrames(2, 0.01f);  // the two owed
    EXPECT_EQ(ticks.size(), 3u);
    engine.RunFrames(7, 0.01f);  // 0.39 s: not yet the fourth
    EXPECT_EQ(ticks.size(), 3u);
    engine.RunFrames(1, 0.01f);  // 0.40 s
    EXPECT_EQ(ticks.size(), 4u);
}

#include <gtest/gtest.h>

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
    Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("GameOnScene");
    engine::GameObject& object = scene.CreateGameObject("MatchManager");
    TimeManager& clock = object.AddComponent<TimeManager>();
    std::vector<std::pair<int, int>> ticks;
    std::vector<std::int64_t> tickFrames;

    void SetUp() override {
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
    EXPECT_EQ(ticks[58], std::make_pair(0, 59));
    EXPECT_EQ(ticks[59], std::make_pair(1, 0));
}

TEST_F(MatchClockTest, ARestartedLoopBeginsWithAFullWaitAndTheClockKeepsItsTime) {
    clock.SetTimeUpdateFrequency(0.1f);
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
    engine.RunFrames(6, kFrame);
    EXPECT_EQ(ticks.size(), 1u);
}

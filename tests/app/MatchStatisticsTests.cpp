// The match's statistics as the full-time screens show them, counted in a whole match of
// the authored match scene: they agree with the match's own events and with what the
// definitions imply, the recorder in the scene counts what a counter ticked after each
// frame counts, and each match scene starts its own count.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/MatchStatistics.h"
#include "game/Managers/MatchStatisticsRecorder.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// What the match itself raised, counted here independently of the statistics.
struct Raised {
    int shots = 0;
    int passes[2] = {0, 0};
    int corners[2] = {0, 0};
    int kickOffs[2] = {0, 0};
    int throwIns[2] = {0, 0};
};

class WholeMatchStatistics : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        engine::Random::InitState(7);
        launcher = std::make_unique<MatchLauncher>(engine);
        MatchChoice choice;
        choice.homeUserControlled = false;
        match = &launcher->StartMatch(choice);
        // The application's answers: the go signal, the second half, extra time.
        match->OnEnterWaitForMatchOnInstruction.Add(
            [this] { answer = [this] { match->Instance_OnMessagedSwitchToMatchOn(); }; });
        match->OnEnterHalfTimeState.Add(
            [this](std::string) { answer = [this] { match->Instance_OnContinueToSecondHalf(); }; });
        match->OnEnterNormalTimeIsOverState.Add(
            [this](std::string) { answer = [this] { match->Invoke_OnContinueToNormalTime(); }; });
        match->OnEnterMatchOverState.Add([this](std::string) { over = true; });
        Count(*match->TeamHome(), 0);
        Count(*match->TeamAway(), 1);
        Ball::Instance()->OnBallShot.Add([this](const Shot&) { ++raised.shots; });
    }
    void TearDown() override { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }

    void Count(Team& team, int side) {
        team.OnTakeCornerKick.Add([this, side] { ++raised.corners[side]; });
        team.OnTakeKickOff.Add([this, side] { ++raised.kickOffs[side]; });
        team.OnTakeThrowIn.Add([this, side] { ++raised.throwIns[side]; });
        for (Player* p : team.RootPlayers()->gameObject().GetComponentsInChildren<Player>(true))
            p->OnInstructedToReceiveBall.Add([this, side](float, engine::Vec3) { ++raised.passes[side]; });
    }

    // Frames to the end of the match; `afterFrame` runs after each.
    void PlayToTheEnd(const std::function<void()>& afterFrame) {
        while (!over && engine::Time::time() < 3000.0) {
            engine.StepFrame(kFrame);
            if (answer) std::exchange(answer, {})();
            afterFrame();
        }
        ASSERT_TRUE(over) << "the match ends";
    }

    engine::Engine engine;
    std::unique_ptr<MatchLauncher> launcher;
    MatchManager* match = nullptr;
    std::function<void()> answer;
    bool over = false;
    Raised raised;
};

TEST_F(WholeMatchStatistics, TheRecordersCountAgreesWithTheMatchsEventsAndTheDefinitions) {
    MatchStatistics& recorded = MatchStatisticsRecorder::StartRecording(*match);
    ASSERT_EQ(MatchStatisticsRecorder::Current(), &recorded);
    // The same count ticked after each frame, as the headless runner ticks it.
    MatchStatistics afterEachFrame(*match);
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd([&] { afterEachFrame.Update(); }));

    const TeamMatchStatistics& home = recorded.Side(MatchStatistics::kHome);
    const TeamMatchStatistics& away = recorded.Side(MatchStatistics::kAway);
    ASSERT_GT(home.shots + away.shots, 0) << "a match with shots, or the checks below prove little";
    EXPECT_EQ(home.shots + away.shots, raised.shots) << "every strike at goal is a shot of one side";
    for (int side : {MatchStatistics::kHome, MatchStatistics::kAway}) {
        SCOPED_TRACE(side == MatchStatistics::kHome ? "home" : "away");
        const TeamMatchStatistics& s = recorded.Side(side);
        const TeamMatchStatistics& other = recorded.Side(1 - side);
        const TeamMatchStatistics& ticked = afterEachFrame.Side(side);
        EXPECT_EQ(s.passes, raised.passes[side]);
        EXPECT_EQ(s.corners, raised.corners[side]);
        EXPECT_EQ(s.kickOffs, raised.kickOffs[side]);
        EXPECT_EQ(s.throwIns, raised.throwIns[side]);
        EXPECT_LE(s.shotsOnTarget, s.shots);
        EXPECT_LE(s.saves, other.shotsOnTarget) << "a save stops a shot on target of the other side";
        EXPECT_LE(s.passesReceived, s.passesCompleted);
        EXPECT_LE(s.passesCompleted, s.passes);
        EXPECT_LE(s.tacklesWon, s.tackles);
        EXPECT_GT(s.passes, 0);
        EXPECT_GT(s.tackles, 0);
        // Ticked in the scene or after the frame: the same count.
        EXPECT_EQ(s.shots, ticked.shots);
        EXPECT_EQ(s.shotsOnTarget, ticked.shotsOnTarget);
        EXPECT_EQ(s.saves, ticked.saves);
        EXPECT_EQ(s.passesCompleted, ticked.passesCompleted);
        EXPECT_EQ(s.tackles, ticked.tackles);
        EXPECT_EQ(s.keeperDives, ticked.keeperDives);
        EXPECT_NEAR(s.possessionSeconds, ticked.possessionSeconds, 2.0 * kFrame);
    }
    EXPECT_NEAR(recorded.PossessionShare(0) + recorded.PossessionShare(1), 1.0, 1e-9);
    // Possession is time in play: at most the match's game time, and most of it.
    const double possession = home.possessionSeconds + away.possessionSeconds;
    EXPECT_LT(possession, engine::Time::time());
    EXPECT_GT(possession, 0.5 * match->ActualHalfLength() * 60.0 * 2.0);
}

// Starting again (a restarted match) counts from zero; a fresh match scene has no count
// until it is started.
TEST_F(WholeMatchStatistics, EachMatchHasItsOwnCount) {
    MatchStatisticsRecorder::StartRecording(*match);
    for (int i = 0; i < 60 * 40; ++i) {
        engine.StepFrame(kFrame);
        if (answer) std::exchange(answer, {})();
    }
    ASSERT_GT(MatchStatisticsRecorder::Current()->Side(0).passes + MatchStatisticsRecorder::Current()->Side(1).passes,
              0);
    const MatchStatistics& again = MatchStatisticsRecorder::StartRecording(*match);
    EXPECT_EQ(MatchStatisticsRecorder::Current(), &again);
    EXPECT_EQ(again.Side(0).passes + again.Side(1).passes, 0);
    EXPECT_EQ(match->gameObject().GetComponents<MatchStatisticsRecorder>().size(), 1u);

    MatchChoice choice;
    choice.homeUserControlled = false;
    launcher->StartMatch(choice);
    engine.StepFrame(kFrame);
    EXPECT_EQ(MatchStatisticsRecorder::Current(), nullptr) << "the old match scene and its count are gone";
}

}  // namespace

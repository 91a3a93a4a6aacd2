// How a windowed run spends the wall clock, frame by frame, against a clock the test turns.
#include "FramePolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A wall clock and a game clock that move only when told; each frame is one game frame.
struct FakeClocks {
    double wall = 1000.0;
    double game = 0.0;
};

struct WindowRun {
    FramePolicy policy;
    FakeClocks clocks;
    bool hurry = false;
    std::optional<double> pictureDueAt;

    WindowRun(bool screenshot, bool fast) : policy(kFrame, screenshot, fast, 1000.0) {}

    // Steps one frame that takes `wallSeconds` of the wall clock; returns whether it was
    // drawn.
    bool Frame(double wallSeconds) {
        const bool drawn = policy.BeginFrame({clocks.wall, hurry, pictureDueAt, clocks.game});
        clocks.wall += wallSeconds;
        clocks.game += kFrame;
        policy.EndFrame(clocks.wall);
        return drawn;
    }
    // Waits as the native loop does, then steps.
    bool WaitAndFrame(double wallSeconds) {
        clocks.wall += policy.SecondsUntilNextFrame(clocks.wall);
        return Frame(wallSeconds);
    }
};

}  // namespace

TEST(FramePolicy, EachKindOfRunDrawsAndWaitsItsOwnWay) {
    struct Case {
        std::string what;
        bool screenshot;
        bool fast;
        bool hurry;
        FramePolicy::Kind kind;
        bool waits;
    };
    using K = FramePolicy::Kind;
    const std::vector<Case> cases = {
        {"a player's game", false, false, false, K::Paced, true},
        {"a walk late into a match", false, false, true, K::Hurried, false},
        {"a screenshot run", true, false, false, K::Screenshot, false},
        {"a screenshot run hurrying on its walk", true, false, true, K::Screenshot, false},
        {"a fast run", false, true, false, K::Fast, false},
        {"a fast run with a picture, hurrying", true, true, true, K::Fast, false},
    };
    for (const Case& c : cases) {
        WindowRun run(c.screenshot, c.fast);
        run.hurry = c.hurry;
        // Quick frames: a paced run has most of a frame left to wait after the second (the
        // first one starts the pacing).
        run.Frame(0.001);
        run.Frame(0.001);
        EXPECT_EQ(run.policy.kind(), c.kind) << c.what;
        EXPECT_EQ(run.policy.paced(), c.kind == K::Paced) << c.what;
        EXPECT_EQ(run.policy.SecondsUntilNextFrame(run.clocks.wall) > 0.0, c.waits) << c.what;
    }
}

TEST(FramePolicy, APlayersGameKeepsToTheWallClockAndCatchesUpUndrawn) {
    WindowRun run(false, false);
    ASSERT_TRUE(run.Frame(0.004));
    EXPECT_EQ(run.policy.SecondsUntilNextFrame(run.clocks.wall), 0.0);
    ASSERT_TRUE(run.Frame(0.004));
    // What is left of the frame is waited out.
    EXPECT_NEAR(run.policy.SecondsUntilNextFrame(run.clocks.wall), kFrame - 0.004, 1e-9);
    EXPECT_TRUE(run.WaitAndFrame(0.004));
    // A frame that took three frames' time: the next two are stepped at once, undrawn.
    EXPECT_TRUE(run.WaitAndFrame(3 * kFrame));
    EXPECT_EQ(run.policy.SecondsUntilNextFrame(run.clocks.wall), 0.0);
    EXPECT_FALSE(run.WaitAndFrame(0.001));
    EXPECT_FALSE(run.WaitAndFrame(0.001));
    // Caught up: drawn again, and waiting again.
    EXPECT_TRUE(run.WaitAndFrame(0.001));
    EXPECT_GT(run.policy.SecondsUntilNextFrame(run.clocks.wall), 0.0);
}

TEST(FramePolicy, AMachineTooSlowToCatchUpGivesTheTimeUpRatherThanShowNothing) {
    WindowRun run(false, false);
    int undrawnInARow = 0, mostUndrawnInARow = 0;
    for (int i = 0; i < 60; ++i) {
        if (run.WaitAndFrame(2.5 * kFrame)) {
            undrawnInARow = 0;
        } else {
            mostUndrawnInARow = std::max(mostUndrawnInARow, ++undrawnInARow);
        }
    }
    EXPECT_EQ(mostUndrawnInARow, FramePolicy::kMaxUndrawn);
}

TEST(FramePolicy, AfterHurryingThePacerStartsAfreshInsteadOfCatchingUp) {
    WindowRun run(false, false);
    run.Frame(0.001);
    // Ten wall seconds of hurried frames: nothing is owed to the wall clock afterwards.
    run.hurry = true;
    for (int i = 0; i < 1000; ++i) run.WaitAndFrame(0.01);
    run.hurry = false;
    // The pacing counts from the start of the last hurried frame, not from before them.
    EXPECT_TRUE(run.WaitAndFrame(0.001));
    EXPECT_TRUE(run.policy.paced());
    EXPECT_NEAR(run.policy.SecondsUntilNextFrame(run.clocks.wall), kFrame - 0.011, 1e-9);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(run.WaitAndFrame(0.001)) << i;
}

TEST(FramePolicy, HurriedFramesShowAPictureNowAndThen) {
    WindowRun run(false, false);
    run.hurry = true;
    // 100 wall seconds of frames of 10 ms each: one drawn every quarter of a second.
    int drawn = 0;
    double lastDrawnAt = -1.0, longestGap = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const double at = run.clocks.wall;
        if (run.WaitAndFrame(0.01)) {
            ++drawn;
            if (lastDrawnAt >= 0.0) longestGap = std::max(longestGap, at - lastDrawnAt);
            lastDrawnAt = at;
        }
    }
    EXPECT_GE(drawn, 380);
    EXPECT_LE(drawn, 400);
    EXPECT_LE(longestGap, FramePolicy::kHurriedDrawInterval + 0.01 + 1e-9);
}

TEST(FramePolicy, AScreenshotRunDrawsOnlyTheMomentsBeforeItsPicture) {
    WindowRun run(true, false);
    // Until the picture's time is known (the shortcut's tap, the walk's arrival), nothing.
    for (int i = 0; i < 120; ++i) EXPECT_FALSE(run.Frame(0.0001)) << i;
    run.pictureDueAt = run.clocks.game + 2.0;
    std::vector<bool> drawn;
    while (run.clocks.game < *run.pictureDueAt) drawn.push_back(run.Frame(0.0001));
    // Drawn from half a second before the picture on, never before, whatever the wall clock.
    const int warmUpFrames = static_cast<int>(FramePolicy::kWarmUpSeconds / kFrame + 0.5);
    const int firstDrawn = static_cast<int>(std::find(drawn.begin(), drawn.end(), true) - drawn.begin());
    EXPECT_NEAR(firstDrawn, static_cast<int>(drawn.size()) - warmUpFrames, 1);
    EXPECT_EQ(std::count(drawn.begin() + firstDrawn, drawn.end(), false), 0);
    EXPECT_EQ(run.policy.SecondsUntilNextFrame(run.clocks.wall), 0.0);
}

TEST(FramePolicy, AFastRunDrawsEveryFrameAndNeverWaits) {
    WindowRun run(false, true);
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(run.WaitAndFrame(i % 7 == 0 ? 0.2 : 0.0001)) << i;
        ASSERT_EQ(run.policy.SecondsUntilNextFrame(run.clocks.wall), 0.0) << i;
    }
}

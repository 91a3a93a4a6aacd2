#include <gtest/gtest.h>

#include <vector>

#include "engine/core/FramePacer.h"

using engine::FramePacer;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Plays `costs` (seconds each frame takes to step and draw) against a pretend clock that
// sleeps as told. Returns the clock at the end and which frames were drawn.
struct PacedRun {
    double clock = 0.0;
    std::vector<bool> drawn;
};
PacedRun Play(FramePacer& pacer, const std::vector<double>& costs) {
    PacedRun run;
    pacer.Restart(0.0);
    for (double cost : costs) {
        run.drawn.push_back(pacer.drawNext());
        run.clock += cost;
        run.clock += pacer.AfterFrame(run.clock);
    }
    return run;
}
}  // namespace

TEST(FramePacer, QuickFramesWaitSoThatTheGameKeepsToTheWallClock) {
    FramePacer pacer(kFrame);
    const PacedRun run = Play(pacer, std::vector<double>(600, 0.002));
    // Ten seconds of game time take ten seconds, not 600 x 2 ms.
    EXPECT_NEAR(run.clock, 10.0, 1e-9);
    for (bool d : run.drawn) EXPECT_TRUE(d);
}

TEST(FramePacer, ASlowFrameIsMadeUpWithUndrawnFramesAndTheGameKeepsTime) {
    FramePacer pacer(kFrame);
    std::vector<double> costs(120, 0.004);
    costs[30] = 3.5 * kFrame;  // a hitch of three and a half frames
    const PacedRun run = Play(pacer, costs);
    // The frames after the hitch are stepped undrawn until the game is back on time.
    EXPECT_FALSE(run.drawn[31]);
    int undrawn = 0;
    for (bool d : run.drawn) undrawn += d ? 0 : 1;
    EXPECT_GE(undrawn, 2);
    EXPECT_LE(undrawn, 3);
    EXPECT_NEAR(run.clock, 120 * kFrame, 1e-9) << "no game time lost";
}

TEST(FramePacer, AStallLongerThanItCanCatchUpIsLetGo) {
    FramePacer pacer(kFrame, 4);
    std::vector<double> costs(60, 0.004);
    costs[10] = 2.0;  // the window was dragged for two seconds
    const PacedRun run = Play(pacer, costs);
    // At most four undrawn frames, then the picture comes back and the lost time is given up.
    int undrawnInARow = 0, longest = 0;
    for (bool d : run.drawn) {
        undrawnInARow = d ? 0 : undrawnInARow + 1;
        longest = std::max(longest, undrawnInARow);
    }
    EXPECT_EQ(longest, 4);
    EXPECT_TRUE(run.drawn.back());
    EXPECT_GT(run.clock, 60 * kFrame + 1.5) << "the stall's time is not replayed";
}

TEST(FramePacer, FramesSlightlyLateAreStillDrawn) {
    FramePacer pacer(kFrame);
    // A display a touch slower than the frame rate: each frame a little late, never a whole
    // frame behind at once.
    const PacedRun run = Play(pacer, std::vector<double>(30, kFrame * 1.01));
    for (std::size_t i = 0; i < 30; ++i) EXPECT_TRUE(run.drawn[i]) << "frame " << i;
}

// A browser's frame callback: the game frames due by the wall clock, drawn once.
#include "BrowserLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A frame loop that follows a plan: for each frame it is asked to step, whether it draws
// that frame; seconds until the next frame come from `waits` (0 once it runs out).
struct PlannedLoop {
    std::vector<bool> draws;
    std::vector<double> waits;
    int framesLeft = 1000;  // RunOnce says the run is over after this many
    int stepped = 0;
    int asked = 0;
    bool drew = false;

    bool RunOnce() {
        if (framesLeft-- <= 0) return false;
        drew = stepped < static_cast<int>(draws.size()) ? draws[static_cast<std::size_t>(stepped)] : true;
        ++stepped;
        return true;
    }
    bool drewLastFrame() const { return drew; }
    double SecondsUntilNextFrame(double) {
        const std::size_t i = static_cast<std::size_t>(asked++);
        return i < waits.size() ? waits[i] : 0.0;
    }
};

double Clock() { return 0.0; }

}  // namespace

TEST(BrowserCallback, StepsWhatIsDueAndDrawsOnce) {
    struct Case {
        std::string what;
        std::vector<bool> draws;
        std::vector<double> waits;
        int framesLeft;
        int stepped;
        bool goesOn;
    };
    const std::vector<Case> cases = {
        {"a callback before the next frame is due steps nothing", {}, {0.004}, 1000, 0, true},
        {"a due frame that is drawn ends the callback", {true, true, true}, {}, 1000, 1, true},
        {"behind by two: two undrawn catch-up frames, then the drawn one", {false, false, true}, {}, 1000, 3, true},
        {"caught up early: the wait stops the catch-up", {false, false, true}, {0, 0.01}, 1000, 1, true},
        {"a run that never draws (a screenshot's lead-in) stops at the cap",
         std::vector<bool>(20, false),
         {},
         1000,
         kMaxFramesPerBrowserCallback,
         true},
        {"the run ending is reported", {false, false}, {}, 1, 1, false},
    };
    for (const Case& c : cases) {
        PlannedLoop loop{c.draws, c.waits, c.framesLeft};
        EXPECT_EQ(StepDueFrames(loop, &Clock), c.goesOn) << c.what;
        EXPECT_EQ(loop.stepped, c.stepped) << c.what;
    }
}

TEST(BrowserCallback, CallbacksOneAfterAnotherDrawEveryFrameThatIsDrawn) {
    // Over many callbacks of a game that keeps up, every callback steps and draws exactly
    // one frame: the same frames, in the same order, as the native loop.
    PlannedLoop loop{std::vector<bool>(100, true), {}, 1000};
    for (int callback = 1; callback <= 100; ++callback) {
        ASSERT_TRUE(StepDueFrames(loop, &Clock));
        ASSERT_EQ(loop.stepped, callback);
        ASSERT_TRUE(loop.drewLastFrame());
    }
}

// A watched match in an offscreen window (no X server): the screenshot just after the
// kick-off shows a pitch, and the run ends once the picture is written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "WindowedRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/Screenshot.h"

TEST(WindowedMatch, TheScreenshotAtKickOffIsMostlyGrassWithWhiteLines) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(HasDisplay()) << "a named video driver is a display";
    const std::string path = ::testing::TempDir() + "elevens_kickoff_" + std::to_string(getpid()) + ".png";
    WindowedOptions options;
    options.seed = 3;
    options.watch = true;
    options.quiet = true;
    options.screenshotPath = path;
    // Seconds after the tap that starts the match: the walk-out takes twenty, the kick-off
    // follows.
    options.screenshotAt = 22.0;
    ASSERT_EQ(RunWindowedMatch(options), 0);
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);

    engine::Picture shot = engine::ReadPng(path);
    std::remove(path.c_str());
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 720);
    int green = 0, white = 0, total = 0;
    for (int y = 0; y < shot.height; y += 2) {
        for (int x = 0; x < shot.width; x += 2) {
            engine::Picture::Pixel p = shot.At(x, y);
            ++total;
            if (p.g > p.r + 25 && p.g > p.b + 25) ++green;
            if (p.r > 215 && p.g > 215 && p.b > 215) ++white;
        }
    }
    EXPECT_GT(green, total * 4 / 10) << "grass";
#ifdef ELEVENS_HAVE_RENDER
    EXPECT_GT(white, total / 400) << "the lines";
#else
    (void)white;
#endif
}

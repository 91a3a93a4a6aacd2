// The canvas's pixel size in a web page, and the browser hooks being inert natively.
#include "engine/platform/Browser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/services/Storage.h"

TEST(CanvasPixels, FollowTheCssSizeAtTheDeviceRatioWithinTheCaps) {
    struct Case {
        double cssWidth, cssHeight, ratio;
        int width, height;
    };
    const Case cases[] = {
        {1280, 720, 1.0, 1280, 720},    // an ordinary desktop window
        {1280, 720, 1.5, 1920, 1080},   // a laptop's scaled screen
        {390, 844, 3.0, 780, 1688},     // a phone held upright: ratio 3 is capped at 2
        {844, 390, 3.0, 1688, 780},     // the same phone sideways
        {3000, 1500, 2.0, 4096, 2048},  // a very large page: the long side is capped
        {1500, 3000, 2.0, 2048, 4096},
        {1280, 720, 0.5, 1280, 720},  // zoomed out: never fewer pixels than CSS pixels
        {0, 0, 2.0, 2, 2},            // a hidden canvas still has a pixel
        {640, 480, std::numeric_limits<double>::quiet_NaN(), 640, 480},  // no ratio reported
    };
    for (const Case& c : cases) {
        const engine::CanvasPixels p = engine::CanvasPixelsFor(c.cssWidth, c.cssHeight, c.ratio);
        EXPECT_EQ(p.width, c.width) << c.cssWidth << "x" << c.cssHeight << " at " << c.ratio;
        EXPECT_EQ(p.height, c.height) << c.cssWidth << "x" << c.cssHeight << " at " << c.ratio;
    }
}

TEST(BrowserHooks, LeaveTheWindowAndTheSavesAloneOutsideAPage) {
    EXPECT_FALSE(engine::InBrowser());
    const engine::CanvasPixels p = engine::FitCanvasToPage();
    EXPECT_EQ(p.width, 0);
    EXPECT_EQ(p.height, 0);
    // Natively the browser's storage hook must not take the place of a listener.
    int announced = 0;
    engine::SetSaveListener([&](const std::string&) { ++announced; });
    engine::InstallBrowserStorage();
    std::string dir = (std::filesystem::temp_directory_path() / "elevens-browser-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    EXPECT_TRUE(engine::WriteFileAtomically(dir + "/f", "x"));
    engine::SetSaveListener(nullptr);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(announced, 1);
}

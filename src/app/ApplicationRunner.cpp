// The whole game in a window: the start-up screen, the menus, and each match started from
// them (or by a match shortcut), with the 3D view and the widgets. The frames themselves
// are FrameLoop's; this is the native program's loop around them.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

#include "BrowserLoop.h"
#include "FrameLoop.h"
#include "ScreenWalk.h"
#include "WindowedRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/Browser.h"

namespace {

void ListScreens(std::FILE* out) {
    for (const std::string& name : ScreenWalk::Names()) std::fprintf(out, " %s", name.c_str());
    std::fprintf(out, "\n");
}

}  // namespace

int RunApplication(const WindowedOptions& options) {
    if (options.quiet) engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    if (!options.screen.empty() && !ScreenWalk::StateOf(options.screen)) {
        std::fprintf(stderr, "elevens: no screen named '%s'; the screens are:", options.screen.c_str());
        ListScreens(stderr);
        return 2;
    }
    try {
        // A page owns its loop; it calls the frames back.
        if (engine::InBrowser()) return RunInBrowser(options);
        FrameLoop loop(options);
        while (loop.RunOnce()) {
            const double wait = loop.SecondsUntilNextFrame(FrameLoop::SteadyNow());
            if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        return loop.ExitCode();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "elevens: %s\n", e.what());
        return 1;
    }
}

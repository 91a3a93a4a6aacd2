/*
 * Checks the environment for a display, and turns match options into a shortcut run of the
 * application.
 */
#include "WindowedRunner.h"

#include <cstdlib>

#include "engine/platform/Browser.h"

// A web page always has its canvas.
bool HasDisplay() {
    // A variable set to empty text counts as not set.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return engine::InBrowser() || set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

int RunWindowedMatch(const WindowedOptions& options) {
    WindowedOptions shortcut = options;
    if (!shortcut.quickMatch) shortcut.watch = true;
    shortcut.screen.clear();
    return RunApplication(shortcut);
}

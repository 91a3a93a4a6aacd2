/*
 * Decides from environment variables whether a window can open, and turns the match shortcuts into
 * an ordinary application run with no screen walk.
 */
#include "WindowedRunner.h"

#include <cstdlib>

bool HasDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

int RunWindowedMatch(const WindowedOptions& options) {
    WindowedOptions shortcut = options;
    if (!shortcut.quickMatch) shortcut.watch = true;
    shortcut.screen.clear();
    return RunApplication(shortcut);
}

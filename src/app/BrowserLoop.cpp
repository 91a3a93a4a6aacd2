#include "BrowserLoop.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/platform/Browser.h"

namespace {

// The page's run; it lives until the page goes away or the run ends.
std::unique_ptr<FrameLoop> g_loop;

void Finish(int code) {
    emscripten_cancel_main_loop();
    g_loop.reset();
    // The JavaScript inside is no C++ for the layout tool to touch ("===" is not "== =").
    // clang-format off
    EM_ASM({ if (typeof Module.elevensExited === 'function') Module.elevensExited($0); }, code);
    // clang-format on
}

void OnBrowserFrame() {
    if (!g_loop) return;
    try {
        if (!StepDueFrames(*g_loop, &FrameLoop::SteadyNow)) Finish(g_loop->ExitCode());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "elevens: %s\n", e.what());
        Finish(1);
    }
}

}  // namespace

int RunInBrowser(const WindowedOptions& options) {
    engine::InstallBrowserStorage();
    g_loop = std::make_unique<FrameLoop>(options);
    // 0: at the display's own rate (requestAnimationFrame); 1: never returns, so main's
    // frame stays as it is while the page runs the loop.
    emscripten_set_main_loop(OnBrowserFrame, 0, 1);
    return 0;
}

#else

int RunInBrowser(const WindowedOptions&) {
    std::fprintf(stderr, "elevens: the browser's loop exists only in the web build\n");
    return 1;
}

#endif

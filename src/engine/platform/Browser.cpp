/*
 * Sizes the page's canvas in device pixels and passes save notifications on to the page's
 * JavaScript. The size arithmetic is plain C++ that builds everywhere, while the code touching the
 * page exists only under Emscripten and first checks at run time that a page is there. Other
 * builds get stubs that do nothing.
 */
#include "engine/platform/Browser.h"

#include <algorithm>
#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/services/Storage.h"
#endif

namespace engine {

CanvasPixels CanvasPixelsFor(double cssWidth, double cssHeight, double devicePixelRatio) {
    // NaN would pass straight through clamp, so a non-finite ratio becomes 1 first.
    const double ratio = std::clamp(std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0, 1.0, kMaxPixelRatio);
    double w = std::max(cssWidth, 1.0) * ratio;
    double h = std::max(cssHeight, 1.0) * ratio;
    const double longest = std::max(w, h);
    // One factor scales both sides, keeping the aspect ratio: a longest side at twice the limit
    // halves both.
    if (longest > kMaxCanvasSide) {
        w *= kMaxCanvasSide / longest;
        h *= kMaxCanvasSide / longest;
    }
    // A very thin side can round to 0 after scaling, hence the lower bound of 1.
    auto side = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 1, kMaxCanvasSide); };
    return {side(w), side(h)};
}

#ifdef __EMSCRIPTEN__

namespace {
// SDL's web back end draws into the page's element with this id.
constexpr const char* kCanvas = "#canvas";
}  // namespace

bool InBrowser() {
    // The JavaScript inside is no C++ for the layout tool to touch ("!==" is not "!= =").
    // clang-format off
    return EM_ASM_INT({ return (typeof window !== 'undefined' && typeof document !== 'undefined') ? 1 : 0; }) != 0;
    // clang-format on
}

void InstallBrowserStorage() {
    if (!InBrowser()) return;
    // The hook is looked up on every save, so the page may define it late or leave it out.
    SetSaveListener([](const std::string&) {
        // clang-format off
        EM_ASM({
            if (typeof Module.elevensPersist === 'function') Module.elevensPersist();
        });
        // clang-format on
    });
}

CanvasPixels FitCanvasToPage() {
    // Zero by zero means no page, since CanvasPixelsFor returns at least 1 for each side.
    if (!InBrowser()) return {0, 0};
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const CanvasPixels pixels = CanvasPixelsFor(cssWidth, cssHeight, emscripten_get_device_pixel_ratio());
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    // Assigning a canvas size clears its contents, even when the size is unchanged, so equal sizes
    // are skipped.
    if (w != pixels.width || h != pixels.height)
        emscripten_set_canvas_element_size(kCanvas, pixels.width, pixels.height);
    return pixels;
}

#else

bool InBrowser() { return false; }
void InstallBrowserStorage() {}
CanvasPixels FitCanvasToPage() { return {0, 0}; }

#endif

}  // namespace engine

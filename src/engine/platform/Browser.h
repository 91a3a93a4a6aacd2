#pragma once
// What differs when the game runs in a web page (emscripten): the page's canvas is the
// window, the page keeps the data directory in IndexedDB, and the browser owns the frame
// loop (src/app/BrowserLoop.h). Everything here is harmless natively, where InBrowser() is
// false and the functions do nothing.

namespace engine {

// True in a web page (not under node, not natively).
bool InBrowser();

// In a web page: after every save (SetSaveListener), calls Module.elevensPersist() when the
// page defines it, which writes the IndexedDB copy of the data directory through.
void InstallBrowserStorage();

// The canvas's size in pixels for its size on the page in CSS pixels and the screen's
// device pixel ratio: sharp on ordinary high-density screens, but at most kMaxPixelRatio
// pixels per CSS pixel and kMaxCanvasSide pixels a side (phones report ratios of 3 or 4,
// which would cost a software renderer many times the pixels for no visible gain).
struct CanvasPixels {
    int width;
    int height;
};
constexpr double kMaxPixelRatio = 2.0;
constexpr int kMaxCanvasSide = 4096;
CanvasPixels CanvasPixelsFor(double cssWidth, double cssHeight, double devicePixelRatio);

// In a web page: sets the canvas's pixel size to CanvasPixelsFor its present CSS size and
// returns it. Natively: returns {0, 0} and touches nothing.
CanvasPixels FitCanvasToPage();

}  // namespace engine

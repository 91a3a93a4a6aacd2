#pragma once
// The game in a web page, where the browser owns the loop and calls back once per display
// frame: each callback steps the game frames that are due by the wall clock, the same fixed
// frames as the native loop, and draws once. A callback that comes before the next frame is
// due (a fast display) steps nothing; one that comes late steps the undrawn frames the
// frame pacer asks for to catch up, then the drawn one.

#include "FramePolicy.h"
#include "WindowedRunner.h"

// At most this many game frames in one callback (FramePolicy.h).
constexpr int kMaxFramesPerBrowserCallback = FramePolicy::kMaxFramesPerCallback;

// One callback's frames, for any loop with FrameLoop's RunOnce, drewLastFrame and
// SecondsUntilNextFrame, and a clock in seconds. False once the run is over.
template <class Loop, class Clock>
bool StepDueFrames(Loop& loop, Clock now, int maxFrames = kMaxFramesPerBrowserCallback) {
    for (int i = 0; i < maxFrames; ++i) {
        if (loop.SecondsUntilNextFrame(now()) > 0.0) return true;
        if (!loop.RunOnce()) return false;
        if (loop.drewLastFrame()) return true;
    }
    return true;
}

// In a web page: builds the game and hands its frames to the browser's main loop; does not
// return (the page goes on running it). Elsewhere: not available.
int RunInBrowser(const WindowedOptions& options);

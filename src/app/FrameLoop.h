#pragma once
// The game in a window, one frame at a time: everything a windowed run holds (the engine
// and its modules, the application, the 3D view, the match reporter) and the policy that
// says, frame by frame, whether to draw and how long to wait. The native program calls
// RunOnce in a loop and sleeps between frames; a browser, which owns the loop itself,
// calls it from its frame callback instead.

#include <memory>

#include "WindowedRunner.h"

class FrameLoop {
public:
    // Opens the window and loads the start-up screen (or readies the walk, the shortcut or
    // the script the options ask for). Throws what the set-up throws.
    explicit FrameLoop(const WindowedOptions& options);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Steps one frame of game time, drawn when the policy says so. False once the run is
    // over (the window closed, the picture written, a stuck walk given up); it must not be
    // called again then. Throws when the events file cannot be written.
    bool RunOnce();
    // Whether the frame RunOnce just stepped was drawn.
    bool drewLastFrame() const;
    // Seconds to wait, from `now` on the steady clock, before the next frame is due; 0 when
    // it is due or the run is not paced at all.
    double SecondsUntilNextFrame(double now) const;
    // The process exit code once the run is over: 0 for a closed window or a written
    // picture, 1 for a picture not written or a screen not reached.
    int ExitCode() const;

    // Seconds on the clock the loop paces by.
    static double SteadyNow();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

#pragma once
// Frame by frame, how a windowed run spends the wall clock: whether the frame about to be
// stepped is drawn, whether the pacer starts afresh, and how long to wait before the next
// one. Every frame is the same length of game time whatever is chosen here, so the same
// seed plays the same match; only the drawing and the waiting differ:
//   paced       a player's game, in step with the wall clock (engine::FramePacer);
//   hurried     a walk late into a match: as fast as frames go, a picture now and then;
//   screenshot  as fast as frames go, drawing only the last moments before the picture,
//               which must not depend on the machine;
//   fast        as fast as frames go, every one drawn (soaks, scripted runs).
// The native loop and the browser's callback both ask it. It never reads a clock: times
// are seconds on the steady clock (wall) and in unscaled game time (game), given by the
// caller.

#include <optional>

#include "engine/core/FramePacer.h"

class FramePolicy {
public:
    enum class Kind { Paced, Hurried, Screenshot, Fast };

    // While hurrying the window still shows a frame this often (wall seconds).
    static constexpr double kHurriedDrawInterval = 0.25;
    // A screenshot run starts drawing this long (game seconds) before its picture, so that
    // whatever the drawing keeps from frame to frame has settled.
    static constexpr double kWarmUpSeconds = 0.5;
    // Undrawn frames the pacer steps in a row to catch up before it lets the time go.
    static constexpr int kMaxUndrawn = 4;
    // The most frames one browser callback steps: the catch-up frames and the drawn one.
    // Unpaced runs stop there too, so that a callback never holds the page for long.
    static constexpr int kMaxFramesPerCallback = kMaxUndrawn + 1;

    // `screenshot` and `fast` hold for the whole run; `wallNow` is when it begins.
    FramePolicy(double frameSeconds, bool screenshot, bool fast, double wallNow);

    struct FrameStart {
        double wallNow = 0.0;
        // A walk that still has to play its way late into a match.
        bool hurry = false;
        // Game time of the picture, once it is known (screenshot runs).
        std::optional<double> pictureDueAt;
        double gameNow = 0.0;
    };
    // Decides the frame about to be stepped; returns whether it is drawn.
    bool BeginFrame(const FrameStart& frame);
    // Call once the frame has been stepped (and drawn).
    void EndFrame(double wallNow);

    Kind kind() const { return kind_; }
    // Whether the run is in step with the wall clock (and may rest a screen that shows
    // nothing new).
    bool paced() const { return kind_ == Kind::Paced; }
    bool drawing() const { return drawing_; }
    // Seconds to wait from `wallNow` before the next frame is due; 0 when it is due or the
    // run is not paced at all.
    double SecondsUntilNextFrame(double wallNow) const;

private:
    Kind KindFor(bool hurry) const;
    bool Draws(const FrameStart& frame) const;

    engine::FramePacer pacer_;
    const bool screenshot_;
    const bool fast_;
    Kind kind_ = Kind::Paced;
    bool drawing_ = false;
    double lastDrawn_;
    double nextFrameDue_ = 0.0;
};

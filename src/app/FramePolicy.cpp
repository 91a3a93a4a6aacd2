/*
 * Turns the start of each frame into a kind of run, and the kind into a decision to draw.
 * BeginFrame comes before the step and EndFrame after it, because EndFrame and the wait both read
 * the kind BeginFrame stored. The pacer is asked only in the paced kind; the others wait for
 * nothing.
 */
#include "FramePolicy.h"

FramePolicy::FramePolicy(double frameSeconds, bool screenshot, bool fast, double wallNow)
    : pacer_(frameSeconds, kMaxUndrawn), screenshot_(screenshot), fast_(fast), lastDrawn_(wallNow) {}

FramePolicy::Kind FramePolicy::KindFor(bool hurry) const {
    if (fast_) return Kind::Fast;
    if (screenshot_) return Kind::Screenshot;
    return hurry ? Kind::Hurried : Kind::Paced;
}

bool FramePolicy::Draws(const FrameStart& frame) const {
    switch (kind_) {
        case Kind::Fast:
            return true;
        case Kind::Screenshot:
            // A picture due at game second 10 has drawing from 9.5 on; while its time is unknown,
            // nothing is drawn.
            return frame.pictureDueAt && frame.gameNow >= *frame.pictureDueAt - kWarmUpSeconds;
        case Kind::Hurried:
            return frame.wallNow - lastDrawn_ >= kHurriedDrawInterval;
        case Kind::Paced:
            break;
    }
    return pacer_.drawNext();
}

bool FramePolicy::BeginFrame(const FrameStart& frame) {
    kind_ = KindFor(frame.hurry);
    // Time run through unpaced is not owed to the wall clock: pacing starts afresh after it.
    if (!paced()) pacer_.Restart(frame.wallNow);
    drawing_ = Draws(frame);
    if (drawing_) lastDrawn_ = frame.wallNow;
    return drawing_;
}

void FramePolicy::EndFrame(double wallNow) {
    if (paced()) nextFrameDue_ = wallNow + pacer_.AfterFrame(wallNow);
}

double FramePolicy::SecondsUntilNextFrame(double wallNow) const {
    if (!paced()) return 0.0;
    return nextFrameDue_ > wallNow ? nextFrameDue_ - wallNow : 0.0;
}

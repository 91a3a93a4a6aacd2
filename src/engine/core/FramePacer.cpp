#include "engine/core/FramePacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(double frameSeconds, int maxUndrawn)
    : frame_(std::max(frameSeconds, 1e-6)), maxUndrawn_(std::max(maxUndrawn, 0)) {}

void FramePacer::Restart(double now) {
    due_ = now;
    started_ = true;
    drawNext_ = true;
    undrawnInARow_ = 0;
}

double FramePacer::AfterFrame(double now) {
    if (!started_) Restart(now - frame_);
    due_ += frame_;
    const double late = now - due_;
    if (late < frame_) {
        // On time, or late by less than a frame: draw the next one, waiting out what is left.
        drawNext_ = true;
        undrawnInARow_ = 0;
        return std::max(-late, 0.0);
    }
    if (undrawnInARow_ < maxUndrawn_) {
        // A frame or more behind: step the next one without drawing it.
        drawNext_ = false;
        ++undrawnInARow_;
        return 0.0;
    }
    // Too far behind to catch up: let the lost time go.
    due_ = now;
    drawNext_ = true;
    undrawnInARow_ = 0;
    return 0.0;
}

}  // namespace engine

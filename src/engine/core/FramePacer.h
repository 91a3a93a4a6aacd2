#pragma once
// Keeps a windowed game in step with the wall clock while every frame stays a fixed length
// of game time, the same as a headless run's: so the same seed plays the same match in a
// window and without one, and the game sleeps instead of spinning through frames the
// display cannot show.
//
// After each frame the pacer says how long to wait before the next one, and whether the
// next one should be drawn: a game that has fallen a frame or more behind steps undrawn
// frames to catch up, and after `maxUndrawn` of them in a row it gives up the lost time
// (the game slows down for a moment rather than showing no picture).
//
// Times are seconds on any steady clock; the pacer never reads a clock itself.

namespace engine {

class FramePacer {
public:
    explicit FramePacer(double frameSeconds = 1.0 / 60.0, int maxUndrawn = 4);

    // The first frame starts at `now` (also after a stretch run as fast as possible).
    void Restart(double now);
    // Call when a frame has been stepped (and drawn, if it was to be). Returns the seconds
    // to wait before stepping the next one.
    double AfterFrame(double now);
    bool drawNext() const { return drawNext_; }
    double frameSeconds() const { return frame_; }

private:
    double frame_;
    int maxUndrawn_;
    double due_ = 0.0;  // when the next frame should start
    bool started_ = false;
    bool drawNext_ = true;
    int undrawnInARow_ = 0;
};

}  // namespace engine

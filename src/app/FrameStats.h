#pragma once
// The window's own figures (--frame-stats): how long its frames take and what the run
// costs the machine, printed as one JSON line when a windowed run ends.
//
// Per frame it keeps three times: the frame (from the start of one frame to the start of
// the next, the sleep included: what the player sees), the simulation (stepping the frame,
// its drawing left out) and the drawing (clearing, drawing the layers, handing the picture
// to the display). A run reports their median, 99th percentile and maximum in
// milliseconds, with the frames per second over the whole run, the CPU cores it kept busy
// (process CPU time over wall time) and its peak resident memory.
//
// The recorder reads no clock itself; FrameStatsClock below does that for the window.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

class FrameStats {
public:
    struct Spread {
        double p50 = 0.0;
        double p99 = 0.0;
        double max = 0.0;
    };
    // What the whole run cost, measured by the caller at its end.
    struct RunCost {
        double wallSeconds = 0.0;
        double cpuSeconds = 0.0;
        double peakMemoryMB = 0.0;
    };

    // Room for this many frames up front, so that recording does not allocate in the frame.
    explicit FrameStats(std::size_t expectedFrames = 60 * 60 * 15);

    // Times in seconds.
    void AddFrame(double frameSeconds, double simulationSeconds, double drawingSeconds);
    std::size_t frames() const { return frame_.size(); }

    // In milliseconds; all zero when no frame was recorded.
    Spread FrameTimes() const { return SpreadOf(frame_); }
    Spread SimulationTimes() const { return SpreadOf(simulation_); }
    Spread DrawingTimes() const { return SpreadOf(drawing_); }

    // The p-th percentile (0 < p <= 100) by nearest rank: the smallest sample that at
    // least p percent of the samples do not exceed. 0 for no samples.
    static double Percentile(std::vector<float> samples, double p);

    // The JSON line: frames, fps, frame_ms / simulation_ms / drawing_ms (each p50, p99,
    // max), cpu_cores and peak_memory_mb.
    std::string JsonLine(const RunCost& cost) const;

private:
    static Spread SpreadOf(const std::vector<float>& samplesMs);

    std::vector<float> frame_;
    std::vector<float> simulation_;
    std::vector<float> drawing_;
};

// Reads the clocks for FrameStats around a window's frame loop: call FrameStarted at the
// top of every frame and FrameStepped once it has been stepped (and drawn), with the
// seconds its drawing took. The frame time of a frame is known when the next one starts.
class FrameStatsClock {
public:
    explicit FrameStatsClock(FrameStats& stats);

    void FrameStarted();
    void FrameStepped(double drawingSeconds);
    // The run's cost so far: wall time since construction, this process's CPU time and
    // its peak resident memory.
    FrameStats::RunCost Cost() const;
    // Ends the last frame (its frame time runs to now) and returns the line to print.
    std::string Finish();

private:
    using clock = std::chrono::steady_clock;
    void RecordPending(clock::time_point nextStart);

    FrameStats& stats_;
    clock::time_point runStart_;
    clock::time_point frameStart_{};
    double pendingSimulation_ = 0.0;
    double pendingDrawing_ = 0.0;
    bool pending_ = false;
    bool started_ = false;
};

/*
 * Gathers the times of a window's frames and turns them into one JSON line. The clock class
 * measures each step and holds the result back until the next frame starts, since only then is the
 * full frame time known; it then passes all three times to the recorder together. The recorder
 * stores milliseconds and works out the spreads only when the line is asked for.
 */
#include "FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Rounded(double v, double perUnit) { return std::round(v * perUnit) / perUnit; }

std::string SpreadJson(const FrameStats::Spread& s) {
    char text[128];
    std::snprintf(text, sizeof text, "{\"p50\": %.3f, \"p99\": %.3f, \"max\": %.3f}", s.p50, s.p99, s.max);
    return text;
}

// Threads included: the software rasteriser draws on threads of its own.
double ProcessCpuSeconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakResidentMB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

FrameStats::FrameStats(std::size_t expectedFrames) {
    frame_.reserve(expectedFrames);
    simulation_.reserve(expectedFrames);
    drawing_.reserve(expectedFrames);
}

void FrameStats::AddFrame(double frameSeconds, double simulationSeconds, double drawingSeconds) {
    frame_.push_back(static_cast<float>(frameSeconds * 1000.0));
    simulation_.push_back(static_cast<float>(simulationSeconds * 1000.0));
    drawing_.push_back(static_cast<float>(drawingSeconds * 1000.0));
}

// The samples come in by value because the selection below reorders them; the recorded vectors
// keep their order.
double FrameStats::Percentile(std::vector<float> samples, double p) {
    if (samples.empty()) return 0.0;
    const double n = static_cast<double>(samples.size());
    // With 10 samples, p = 50 gives rank 5 (index 4) and p = 99 gives ceil(9.9) = 10, the largest.
    // The clamp keeps the rank within the samples, so a tiny p takes the smallest.
    const auto rank = static_cast<std::size_t>(std::clamp(std::ceil(p / 100.0 * n), 1.0, n));
    auto at = samples.begin() + static_cast<std::ptrdiff_t>(rank - 1);
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

FrameStats::Spread FrameStats::SpreadOf(const std::vector<float>& samplesMs) {
    Spread s;
    if (samplesMs.empty()) return s;
    s.p50 = Percentile(samplesMs, 50.0);
    s.p99 = Percentile(samplesMs, 99.0);
    s.max = *std::max_element(samplesMs.begin(), samplesMs.end());
    return s;
}

std::string FrameStats::JsonLine(const RunCost& cost) const {
    const double fps = cost.wallSeconds > 0.0 ? static_cast<double>(frames()) / cost.wallSeconds : 0.0;
    const double cores = cost.wallSeconds > 0.0 ? cost.cpuSeconds / cost.wallSeconds : 0.0;
    char head[96];
    std::snprintf(head, sizeof head, "{\"frames\": %zu, \"fps\": %.1f, ", frames(), Rounded(fps, 10.0));
    char tail[96];
    std::snprintf(tail, sizeof tail, ", \"cpu_cores\": %.2f, \"peak_memory_mb\": %.1f}", Rounded(cores, 100.0),
                  Rounded(cost.peakMemoryMB, 10.0));
    return std::string(head) + "\"frame_ms\": " + SpreadJson(FrameTimes()) +
           ", \"simulation_ms\": " + SpreadJson(SimulationTimes()) + ", \"drawing_ms\": " + SpreadJson(DrawingTimes()) +
           tail;
}

FrameStatsClock::FrameStatsClock(FrameStats& stats) : stats_(stats), runStart_(clock::now()) {}

void FrameStatsClock::RecordPending(clock::time_point nextStart) {
    // Nothing waits at the first FrameStarted, nor after a frame that was started but not stepped;
    // such a frame is left out of the figures.
    if (!pending_) return;
    stats_.AddFrame(Seconds(nextStart - frameStart_), pendingSimulation_, pendingDrawing_);
    pending_ = false;
}

void FrameStatsClock::FrameStarted() {
    const clock::time_point now = clock::now();
    RecordPending(now);
    frameStart_ = now;
    started_ = true;
}

void FrameStatsClock::FrameStepped(double drawingSeconds) {
    // Before the first FrameStarted, frameStart_ is still the clock's epoch, so a duration taken
    // from it would mean nothing.
    if (!started_) return;
    const double stepped = Seconds(clock::now() - frameStart_);
    pendingDrawing_ = std::max(0.0, drawingSeconds);
    // A step of 10 ms with 4 ms of drawing leaves 6 ms of simulation. A drawing time longer than
    // the measured step gives 0, not a negative time.
    pendingSimulation_ = std::max(0.0, stepped - pendingDrawing_);
    pending_ = true;
}

FrameStats::RunCost FrameStatsClock::Cost() const {
    return {Seconds(clock::now() - runStart_), ProcessCpuSeconds(), PeakResidentMB()};
}

std::string FrameStatsClock::Finish() {
    // Without this the last frame would be missing, as no later start records it. It also clears
    // the pending mark, so a second call adds no frame.
    RecordPending(clock::now());
    return stats_.JsonLine(Cost());
}

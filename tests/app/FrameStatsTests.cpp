/*
 * Checks frame statistics in three steps: the percentile function alone, then the summaries and
 * JSON line built from frames added by hand, then a clock that times frames itself and feeds the
 * same statistics. Durations go in as seconds and come out as milliseconds. The clock expects a
 * start before each step, and a final finish call that closes the last frame and returns the JSON
 * line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <random>
#include <vector>

#include "FrameStats.h"

namespace {

// The numbers 1 to n, so the value at sorted rank k is k itself. The fixed seed gives the same
// shuffle on each run.
std::vector<float> OneTo(int n) {
    std::vector<float> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1.0f);
    // The recorder keeps frames in the order they came: percentiles must not depend on it.
    std::shuffle(v.begin(), v.end(), std::mt19937(7));
    return v;
}

struct PercentileCase {
    std::vector<float> samples;
    double p;
    double expected;
};

// The rank is p percent of the count, rounded up. With four samples, p75 is rank 3 exactly, while
// p76 gives 3.04 and so rank 4. An empty list gives 0, and 0.01 percent of 1000 is 0.1, which
// rounds up to rank 1.
TEST(FrameStatsPercentile, NearestRankOverATableOfCases) {
    const PercentileCase cases[] = {
        {{}, 50.0, 0.0},
        {{5.0f}, 50.0, 5.0},
        {{5.0f}, 99.0, 5.0},
        {{3.0f, 1.0f, 2.0f, 4.0f}, 50.0, 2.0},
        {{3.0f, 1.0f, 2.0f, 4.0f}, 75.0, 3.0},
        {{3.0f, 1.0f, 2.0f, 4.0f}, 76.0, 4.0},
        {OneTo(10), 50.0, 5.0},
        {OneTo(10), 99.0, 10.0},
        {OneTo(100), 50.0, 50.0},
        {OneTo(100), 99.0, 99.0},
        {OneTo(100), 100.0, 100.0},
        {OneTo(200), 99.0, 198.0},
        {OneTo(1000), 99.0, 990.0},
        {OneTo(1000), 0.01, 1.0},
    };
    for (const PercentileCase& c : cases)
        EXPECT_DOUBLE_EQ(FrameStats::Percentile(c.samples, c.p), c.expected)
            << c.samples.size() << " samples, p" << c.p;
}

TEST(FrameStatsPercentile, OneSlowFrameInAHundredIsTheMaximumNotThe99th) {
    FrameStats one;
    FrameStats two;
    // With 100 frames the 99th percentile is the 99th in sorted order: one slow frame sits at rank
    // 100, two fill ranks 99 and 100.
    for (int i = 0; i < 100; ++i) {
        one.AddFrame(i == 40 ? 0.100 : 0.016, 0.004, 0.010);
        two.AddFrame(i == 40 || i == 70 ? 0.100 : 0.016, 0.004, 0.010);
    }
    EXPECT_NEAR(one.FrameTimes().p50, 16.0, 1e-4);
    EXPECT_NEAR(one.FrameTimes().p99, 16.0, 1e-4);
    EXPECT_NEAR(one.FrameTimes().max, 100.0, 1e-4);
    // Two in a hundred reach the 99th percentile.
    EXPECT_NEAR(two.FrameTimes().p99, 100.0, 1e-4);
}

TEST(FrameStatsLine, ReportsEveryFigureInMillisecondsWithTheRunsCost) {
    FrameStats stats;
    for (int i = 0; i < 50; ++i) stats.AddFrame(0.020, 0.003 + 0.0001 * i, i == 10 ? 0.050 : 0.012);
    // The braces hold the run's seconds, its processor seconds and its peak memory: 50 frames / 10
    // s = 5 fps, 7.5 / 10 = 0.75 cores, and 123.45 is reported to one decimal as 123.5.
    const nlohmann::json line = nlohmann::json::parse(stats.JsonLine({10.0, 7.5, 123.45}));
    EXPECT_EQ(line["frames"], 50);
    EXPECT_DOUBLE_EQ(line["fps"].get<double>(), 5.0);
    EXPECT_DOUBLE_EQ(line["cpu_cores"].get<double>(), 0.75);
    EXPECT_NEAR(line["peak_memory_mb"].get<double>(), 123.5, 1e-9);
    EXPECT_NEAR(line["frame_ms"]["p50"].get<double>(), 20.0, 1e-3);
    EXPECT_NEAR(line["frame_ms"]["max"].get<double>(), 20.0, 1e-3);
    // The 25th of 3.0, 3.1, ... 7.9 ms, and the 50th (the slowest).
    EXPECT_NEAR(line["simulation_ms"]["p50"].get<double>(), 5.4, 1e-3);
    // 99 percent of 50 is 49.5, which rounds up to rank 50.
    EXPECT_NEAR(line["simulation_ms"]["p99"].get<double>(), 7.9, 1e-3);
    EXPECT_NEAR(line["drawing_ms"]["p50"].get<double>(), 12.0, 1e-3);
    EXPECT_NEAR(line["drawing_ms"]["max"].get<double>(), 50.0, 1e-3);
}

TEST(FrameStatsLine, NoFramesAndNoTimeGiveZerosNotNaN) {
    FrameStats stats;
    // Zero elapsed time is the divisor of both rates, and a NaN would not survive as a JSON
    // number.
    const nlohmann::json line = nlohmann::json::parse(stats.JsonLine({0.0, 0.0, 0.0}));
    EXPECT_EQ(line["frames"], 0);
    EXPECT_EQ(line["fps"].get<double>(), 0.0);
    EXPECT_EQ(line["cpu_cores"].get<double>(), 0.0);
    EXPECT_EQ(line["drawing_ms"]["max"].get<double>(), 0.0);
}

TEST(FrameStatsClockTest, EachSteppedFrameIsRecordedOnceAndDrawingIsNotCountedAsSimulation) {
    FrameStats stats;
    FrameStatsClock clock(stats);
    clock.FrameStepped(0.5);  // before any frame started: nothing to record
    for (int i = 0; i < 3; ++i) {
        clock.FrameStarted();
        clock.FrameStepped(i == 1 ? 1000.0 : 0.0);
    }
    // A start closes the frame before it, so three starts have recorded two.
    EXPECT_EQ(stats.frames(), 2u);  // the third ends when the run finishes
    const nlohmann::json line = nlohmann::json::parse(clock.Finish());
    EXPECT_EQ(line["frames"], 3);
    // The drawing reported for the second frame is longer than the whole frame: all of it
    // is drawing, none of it simulation.
    EXPECT_NEAR(line["drawing_ms"]["max"].get<double>(), 1000.0 * 1000.0, 1.0);
    EXPECT_GE(line["simulation_ms"]["p50"].get<double>(), 0.0);
    EXPECT_GT(line["peak_memory_mb"].get<double>(), 0.0);
}

}  // namespace

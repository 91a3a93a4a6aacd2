// A whole headless match at 3-minute halves, played the way `elevens --headless` plays it:
// game seconds per wall second, milliseconds per frame, its split into physics, the component
// passes, the animator and the footballers' decisions (µs per frame, *_us), and heap
// allocations per frame, over
// the whole match and in the steady state of open play (the aim there is none).
//
//   taskset -c 0 build/bench/bench_match
//
// /profile:0 measures the speed alone; /profile:1 also reads the clock at every section
// boundary, which costs a little, to split the time.
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "HeadlessRunner.h"
#include "engine/core/Profile.h"

namespace {
std::atomic<long> g_allocations{0};

// With ELEVENS_BENCH_ALLOC_SITES set, the call stacks of allocations in steady open play are
// kept (in fixed storage, so that keeping them allocates nothing) and printed at the end.
constexpr int kSiteDepth = 10;
constexpr int kMaxSites = 256;
struct Site {
    void* frames[kSiteDepth];
    int depth = 0;
    long count = 0;
};
Site g_sites[kMaxSites];
int g_siteCount = 0;
bool g_recordSites = false;

void RecordSite() {
    g_recordSites = false;  // backtrace itself must not recurse here
    Site probe;
    probe.depth = backtrace(probe.frames, kSiteDepth);
    for (int i = 0; i < g_siteCount; ++i) {
        Site& s = g_sites[i];
        if (s.depth == probe.depth && std::equal(s.frames, s.frames + s.depth, probe.frames)) {
            ++s.count;
            g_recordSites = true;
            return;
        }
    }
    if (g_siteCount < kMaxSites) {
        probe.count = 1;
        g_sites[g_siteCount++] = probe;
    }
    g_recordSites = true;
}

void PrintSites() {
    std::sort(g_sites, g_sites + g_siteCount, [](const Site& a, const Site& b) { return a.count > b.count; });
    for (int i = 0; i < g_siteCount && i < 12; ++i) {
        std::fprintf(stderr, "%ld allocations from:\n", g_sites[i].count);
        std::fflush(stderr);
        for (int f = 2; f < g_sites[i].depth; ++f) {
            Dl_info info{};
            if (!dladdr(g_sites[i].frames[f], &info) || !info.dli_fname) continue;
            // Return addresses point after the call; one byte back is inside it.
            const auto offset = reinterpret_cast<std::uintptr_t>(g_sites[i].frames[f]) -
                                reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
            char cmd[1024];
            std::snprintf(cmd, sizeof cmd, "addr2line -C -f -p -e '%s' 0x%lx 1>&2", info.dli_fname,
                          static_cast<unsigned long>(offset));
            if (std::system(cmd) != 0) std::fprintf(stderr, "  (addr2line failed)\n");
        }
    }
}
}  // namespace

// Replacing the global allocation functions: malloc/free pair up here by design.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_recordSites) RecordSite();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_recordSites) RecordSite();
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Open play counts as steady once the ball has been in play this long without a stoppage
// (the restart's own set-up is over by then).
constexpr int kSettleFrames = 60;

struct FrameCounts {
    long frames = 0;
    long lastAllocations = 0;
    long allocations = 0;
    int playStreak = 0;
    long steadyFrames = 0;
    long steadyAllocations = 0;
    long steadyFramesAllocating = 0;
    bool recordSites = false;

    void AfterFrame(bool openPlay) {
        const long now = g_allocations.load(std::memory_order_relaxed);
        const long during = now - lastAllocations;
        lastAllocations = now;
        ++frames;
        allocations += during;
        playStreak = openPlay ? playStreak + 1 : 0;
        // The next frame's allocations are recorded when it is steady play again.
        g_recordSites = recordSites && playStreak >= kSettleFrames;
        if (playStreak > kSettleFrames) {
            ++steadyFrames;
            steadyAllocations += during;
            if (during > 0) ++steadyFramesAllocating;
        }
    }
};

void BM_WholeMatch(benchmark::State& state) {
    const bool profile = state.range(0) != 0;
    double gameSeconds = 0.0, wallSeconds = 0.0;
    FrameCounts counts;
    counts.recordSites = std::getenv("ELEVENS_BENCH_ALLOC_SITES") != nullptr;
    std::int64_t matches = 0;
    double sections[static_cast<int>(engine::ProfileSection::Count)] = {};
    for (auto _ : state) {
        HeadlessOptions options;
        options.seed = 5521;
        options.halfLength = 3.0f;
        options.quiet = true;
        counts.lastAllocations = g_allocations.load(std::memory_order_relaxed);
        options.afterEachFrame = [&counts](bool openPlay) { counts.AfterFrame(openPlay); };
        engine::Profile::SetEnabled(profile);
        HeadlessReport report = PlayHeadlessMatch(options);
        for (int s = 0; s < static_cast<int>(engine::ProfileSection::Count); ++s)
            sections[s] += engine::Profile::Seconds(static_cast<engine::ProfileSection>(s));
        engine::Profile::SetEnabled(false);
        if (report.exitCode != 0) {
            state.SkipWithError("the match did not finish");
            return;
        }
        gameSeconds += report.summary["sim_seconds"].get<double>();
        wallSeconds += report.summary["wall_seconds"].get<double>();
        ++matches;
    }
    g_recordSites = false;
    if (counts.recordSites) PrintSites();
    if (matches == 0 || counts.frames == 0) return;
    const double frames = static_cast<double>(counts.frames);
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["ms_per_frame"] = wallSeconds * 1000.0 / frames;
    if (profile) {
        using engine::ProfileSection;
        for (ProfileSection s : {ProfileSection::Physics, ProfileSection::Components, ProfileSection::Animator,
                                 ProfileSection::Decisions, ProfileSection::Other})
            state.counters[std::string(engine::Profile::Name(s)) + "_us"] =
                sections[static_cast<int>(s)] * 1e6 / frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(counts.allocations) / frames;
    if (counts.steadyFrames > 0) {
        const double steady = static_cast<double>(counts.steadyFrames);
        state.counters["open_play_allocs_per_frame"] = static_cast<double>(counts.steadyAllocations) / steady;
        state.counters["open_play_frames_allocating"] = static_cast<double>(counts.steadyFramesAllocating) / steady;
    }
}
BENCHMARK(BM_WholeMatch)->ArgName("profile")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

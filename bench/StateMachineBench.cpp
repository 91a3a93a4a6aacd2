// Cost of the state machine's hot paths: a state change, and one frame's Execute through a
// three-level hierarchy. Also counts heap allocations during state changes (must be 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/StateMachine/BFSM.h"
#include "game/StateMachine/BHState.h"

namespace {
std::atomic<long> g_allocations{0};
}

// Replacing the global allocation functions: malloc/free pair up here by design.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Relaxed order is enough, since no other data is published through this counter.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass here for running out of memory, so a zero-byte
    // request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
// The states write to this global so that their otherwise empty callbacks have an effect.
int g_sink = 0;

struct A : BState {
    void Enter() override { ++g_sink; }
    void Exit() override { ++g_sink; }
};
struct B : BState {
    void Enter() override { ++g_sink; }
};
struct Flat : BFSM {
    void AddStates() override {
        AddState<A>();
        AddState<B>();
        SetInitialState<A>();
    }
};

struct Leaf : BState {
    // Only the innermost state does any work, so the benchmark measures mainly the call's way down
    // through Top and Middle.
    void Execute() override { ++g_sink; }
};
struct Middle : BHState {
    void AddStates() override {
        AddState<Leaf>();
        SetInitialState<Leaf>();
    }
};
struct Top : BHState {
    void AddStates() override {
        AddState<Middle>();
        SetInitialState<Middle>();
    }
};
struct Deep : BFSM {
    void AddStates() override {
        AddState<Top>();
        SetInitialState<Top>();
    }
};

void BM_StateChange(benchmark::State& state) {
    Flat m;
    m.Initialize();
    // Read after Initialize, so that allocations made while setting up the machine stay out of the
    // count.
    long before = g_allocations.load();
    // A is the initial state, so the first change goes to B and the flag then alternates the
    // target.
    bool toB = true;
    for (auto _ : state) {
        if (toB)
            m.ChangeState<B>();
        else
            m.ChangeState<A>();
        toB = !toB;
    }
    // A total over the whole loop, not an average: a single allocation in a million changes still
    // shows as 1.
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_StateChange);

void BM_ThreeLevelExecute(benchmark::State& state) {
    Deep m;
    m.Initialize();
    for (auto _ : state) m.OnExecute();
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_ThreeLevelExecute);
}  // namespace

BENCHMARK_MAIN();

// The ball holder's pass search: CanPass with 10 team-mates and 11 opponents, the most
// expensive decision of a periodic tick.
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "game/Fixtures/MiniPitch.h"

namespace {
void BM_CanPass(benchmark::State& state) {
    fixtures::MiniPitch pitch({11, {}});
    pitch.PrepareFootballers();
    engine::Random::InitState(3);
    Player* holder = pitch.homePlayers[6];
    pitch.Place(holder, {0, 0, 0});
    pitch.PlaceBall({0, 0, 0.5f});
    // A spread-out shape on both sides so that most options get real safety tests.
    for (int i = 0; i < 11; ++i) {
        float x = static_cast<float>((i % 4) * 12 - 18);
        float z = static_cast<float>((i / 4) * 12 - 12);
        if (pitch.homePlayers[i] != holder) pitch.Place(pitch.homePlayers[i], {x, 0, z});
        pitch.Place(pitch.awayPlayers[i], {x + 5.0f, 0, z + 6.0f});
    }
    std::optional<Pass> pass;
    int found = 0;
    for (auto _ : state) {
        found += holder->CanPass(pass, true) ? 1 : 0;
        benchmark::DoNotOptimize(pass);
    }
    state.counters["found_share"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CanPass);
}  // namespace

BENCHMARK_MAIN();

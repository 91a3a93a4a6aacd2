#include "engine/core/Random.h"

#include <chrono>

namespace engine {

std::uint32_t Random::seed_ = 0;
std::uint32_t Random::sequencesStarted_ = 0;

std::mt19937& Random::Engine() {
    static std::mt19937 engine(0);
    return engine;
}

void Random::InitState(std::uint32_t seed) {
    seed_ = seed;
    sequencesStarted_ = 0;
    Engine().seed(seed);
}

void Random::StartNextSequence() {
    // Unsigned arithmetic: the seed after 4294967295 is 0.
    Engine().seed(seed_ + sequencesStarted_);
    ++sequencesStarted_;
}

void Random::SeedFromClock() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    InitState(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

std::uint32_t Random::Seed() { return seed_; }

float Random::value() {
    // Divide by 2^32 - 1 so that both 0 and 1 are reachable; our own mapping keeps runs
    // identical whatever the standard library's distributions do.
    std::uint32_t u = Engine()();
    return static_cast<float>(static_cast<double>(u) / 4294967295.0);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t u = Engine()();
    return static_cast<int>(min + static_cast<std::int64_t>((u * span) >> 32));
}

}  // namespace engine

#pragma once
// The one seedable random source of the simulation. Same seed, same match.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // Seeds from the clock (the default in the windowed game).
    static void SeedFromClock();
    static std::uint32_t Seed();
    // Starts a fresh sequence: the first after InitState(seed) is seeded with `seed`, the
    // next with seed + 1, and so on. A match starts one when it is handed over, so the same
    // seed plays the same match whatever ran before it (menus, a walk-out, an earlier match).
    static void StartNextSequence();
    // Uniform in [0, 1]; both ends can come up.
    static float value();
    // Uniform in [min, max], both inclusive.
    static float Range(float min, float max);
    // Uniform integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);

private:
    static std::mt19937& Engine();
    static std::uint32_t seed_;
    static std::uint32_t sequencesStarted_;
};

}  // namespace engine

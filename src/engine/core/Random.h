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
    // Uniform in [0, 1]; both ends can come up.
    static float value();
    // Uniform in [min, max], both inclusive.
    static float Range(float min, float max);
    // Uniform integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);

private:
    static std::mt19937& Engine();
    static std::uint32_t seed_;
};

}  // namespace engine

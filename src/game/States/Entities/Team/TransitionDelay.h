#pragma once
// The random pause before a team that has just started attacking or defending begins to
// push up, chase and drop back.

#include "engine/core/Random.h"

namespace team {

// A draw in [0, 1] kept between 0.1 s and the tactic's longest delay.
inline float DrawTransitionDelay(float longest) {
    const float r = engine::Random::value();
    if (r < 0.1f) return 0.1f;
    if (r > longest) return longest;
    return r;
}

}  // namespace team

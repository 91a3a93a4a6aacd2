/*
 * Keeps the clock values in one shared state that the getters read and Reset puts back to its
 * defaults.
 */
#include "engine/core/Time.h"

namespace engine {

Time::State& Time::Get() {
    // Built on first use, so it is ready even during static initialisation.
    static State state;
    return state;
}

void Time::Reset() { Get() = State{}; }

float Time::deltaTime() {
    const State& s = Get();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return Get().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Get().fixedDeltaTime; }
float Time::timeScale() { return Get().timeScale; }
// A scale of -0.5 is stored as 0.
void Time::SetTimeScale(float scale) { Get().timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::time() { return Get().time; }
double Time::unscaledTime() { return Get().unscaledTime; }
std::int64_t Time::frameCount() { return Get().frameCount; }
bool Time::inFixedTimeStep() { return Get().inFixedStep; }

}  // namespace engine

#pragma once
// Game time as the frame driver advances it. deltaTime is scaled by timeScale; inside a
// fixed step it is the fixed step length, as game code expects.

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    // Scaled game time since the engine started.
    static double time();
    static double unscaledTime();
    static std::int64_t frameCount();
    static bool inFixedTimeStep();

private:
    friend class Engine;
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        std::int64_t frameCount = 0;
        bool inFixedStep = false;
    };
    static State& Get();
    static void Reset();
};

}  // namespace engine

// The renderer's cost per frame: posing the footballers on the CPU, and drawing a whole
// match frame at 1280x720 in an offscreen window (with the GL work finished, so that a
// software rasteriser is measured too). Run with SDL_VIDEODRIVER=offscreen where there is
// no display; pin to two cores (taskset -c 0,1, LP_NUM_THREADS=2) to see a small phone's
// share of a software rasteriser.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/GL.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "render/FootballerPose.h"
#include "render/FootballerRig.h"
#include "render/MatchRenderer.h"

namespace {

void BM_PoseAndDressTwentyTwoFootballers(benchmark::State& state) {
    render::InstanceBatches batches;
    for (auto& v : batches.shapes) v.reserve(1024);
    KitLook kit;
    kit.Pattern = KitPatternEnum::Stripes;
    const render::FigureLook look = render::LookFor(kit, false, 3);
    const char* poses[] = {"move_jog", "move_sprint", "idle_stand", "shoot", "gk_ready", "tackle_slide"};
    float t = 0.0f;
    for (auto _ : state) {
        batches.Clear();
        for (int i = 0; i < 22; ++i) {
            render::BodyPose pose;
            render::EvaluateNamedPose(poses[i % 6], t, {}, pose);
            const glm::mat4 root = glm::translate(glm::mat4(1.0f), glm::vec3(i * 2.0f, 0.0f, 0.0f));
            render::AddFigure(render::PoseFigure(pose, root), look, batches);
        }
        t = t > 0.99f ? 0.0f : t + 0.01f;
        benchmark::DoNotOptimize(batches.Count());
    }
}
BENCHMARK(BM_PoseAndDressTwentyTwoFootballers);

// A match in open play, drawn frame after frame; with `step`, the simulation runs between
// frames as it does in the game (its time is reported apart from the drawing's).
void DrawMatch(benchmark::State& state, bool step) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Engine engine;
    engine::Random::InitState(5);
    engine::WindowSettings ws;
    ws.hidden = true;
    ws.vsync = false;
    std::unique_ptr<engine::Window> window;
    try {
        window = std::make_unique<engine::Window>(ws);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    MatchLauncher launcher(engine);
    MatchChoice choice;
    choice.homeUserControlled = false;
    MatchManager& match = launcher.StartMatch(choice);
    bool go = false;
    match.OnEnterWaitForMatchOnInstruction.Add([&go] { go = true; });
    auto Step = [&] {
        engine.StepFrame(1.0f / 60.0f);
        if (go) {
            go = false;
            match.Instance_OnMessagedSwitchToMatchOn();
        }
    };
    while (engine::Time::time() < 8.0) Step();
    render::MatchRenderer renderer(*window);
    const engine::GLFunctions& gl = engine::GL();
    double simulated = 0.0;
    for (auto _ : state) {
        if (step) {
            const auto t0 = std::chrono::steady_clock::now();
            Step();
            simulated += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        }
        window->DrawFrame();
        gl.Finish();
        window->Present();
    }
    state.counters["renderer_cpu_ms"] = renderer.stats().cpuMilliseconds;
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
    if (step) state.counters["simulation_ms"] = simulated / static_cast<double>(state.iterations());
}

void BM_DrawMatchFrame1280x720(benchmark::State& state) { DrawMatch(state, false); }
void BM_StepAndDrawMatchFrame1280x720(benchmark::State& state) { DrawMatch(state, true); }
BENCHMARK(BM_DrawMatchFrame1280x720)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepAndDrawMatchFrame1280x720)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

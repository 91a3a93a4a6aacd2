// Building the match scene from its file: parsing, creating every object and component,
// reading the fields, and bringing the scene to life (physics objects included).

#include <benchmark/benchmark.h>

#include "engine/services/Assets.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneLoader.h"
#include "game/Scene/GameComponents.h"

static void BM_LoadGameOnScene(benchmark::State& state) {
    RegisterGameComponents();
    engine::Engine engine;
    engine.EmplaceModule<engine::PhysicsWorld>();
    engine::RegisterSceneFile(engine.scenes(), "GameOnScene", engine::AssetPath("scenes/GameOnScene.json"));
    std::size_t objects = 0;
    for (auto _ : state) objects = engine.scenes().LoadScene("GameOnScene").objects().size();
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LoadGameOnScene)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

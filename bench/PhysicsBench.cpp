// Cost of one physics step of a match: the ground, a rolling ball with its friction and
// ground ray, 22 footballers' capsules moving through CharacterController::Move, the goal
// posts and nets, and the trigger volumes (two goals, two touch lines, six goal-line parts,
// two penalty areas).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/core/Time.h"
#include "game/Entities/Ball.h"

using engine::GameObject;
using engine::Vec3;

namespace {

struct Match {
    engine::Engine engine;
    engine::PhysicsWorld& world;
    engine::Scene& scene;
    Ball* ball = nullptr;
    std::vector<engine::CharacterController*> players;

    Match() : world(engine.EmplaceModule<engine::PhysicsWorld>()), scene(engine.scenes().CreateScene("bench")) {
        scene.BeginBuild();
        GameObject& ground = scene.CreateGameObject("Ground");
        ground.SetLayer("Ground");
        ground.AddComponent<engine::PlaneCollider>();

        auto box = [&](const char* name, Vec3 at, Vec3 size, bool trigger, const char* layer) {
            GameObject& o = scene.CreateGameObject(name);
            o.SetLayer(layer);
            o.transform().SetPosition(at);
            auto& b = o.AddComponent<engine::BoxCollider>();
            b.size = size;
            b.isTrigger = trigger;
        };
        for (float end : {-52.5f, 52.5f}) {
            const float out = end < 0 ? -1.0f : 1.0f;
            box("PostL", Vec3(-3.66f, 1.22f, end), Vec3(0.12f, 2.44f, 0.12f), false, "Default");
            box("PostR", Vec3(3.66f, 1.22f, end), Vec3(0.12f, 2.44f, 0.12f), false, "Default");
            box("Bar", Vec3(0, 2.44f, end), Vec3(7.44f, 0.12f, 0.12f), false, "Default");
            box("NetBack", Vec3(0, 1.2f, end + out * 2), Vec3(7.4f, 2.4f, 0.02f), false, "Default");
            box("GoalTrigger", Vec3(0, 1.2f, end + out * 1), Vec3(7.3f, 2.4f, 1.8f), true, "GoalTrigger");
            box("Area", Vec3(0, 0.05f, end - out * 8.25f), Vec3(40.3f, 0.1f, 16.5f), true, "EighteenArea");
            for (float x : {-20.0f, 0.0f, 20.0f})
                box("GoalLine", Vec3(x, 1, end + out * 1.5f), Vec3(20, 2, 1), true, "Default");
        }
        for (float side : {-34.5f, 34.5f}) box("TouchLine", Vec3(side, 1, 0), Vec3(1, 2, 110), true, "Default");

        GameObject& b = scene.CreateGameObject("Ball");
        b.SetTag("Ball");
        b.SetLayer("Ball");
        auto& sphere = b.AddComponent<engine::SphereCollider>();
        sphere.radius = 0.11f;
        sphere.center = Vec3(0, 0.11f, 0);
        sphere.material.friction = 0.0f;
        sphere.material.frictionCombine = engine::PhysicMaterialCombine::Minimum;
        sphere.material.restitution = 0.6f;
        b.AddComponent<engine::Rigidbody>();
        ball = &b.AddComponent<Ball>();
        ball->_groundMaskName = "Ground";

        for (int i = 0; i < 22; ++i) {
            GameObject& f = scene.CreateGameObject("Player");
            f.SetLayer("Player");
            const float x = -30.0f + 6.0f * static_cast<float>(i % 11);
            const float z = i < 11 ? -12.0f : 12.0f;
            f.transform().SetPosition(Vec3(x, 0, z));
            auto& cc = f.AddComponent<engine::CharacterController>();
            cc.center = Vec3(0, 0.9f, 0);
            players.push_back(&cc);
        }
        scene.EndBuild();
        engine.RunFrames(2, 0.02f);
    }

    // One fixed step as the frame driver runs it: footballers move, the ball's friction,
    // then the physics step with its messages.
    void Step(int n) {
        const float dt = 0.02f;
        for (std::size_t i = 0; i < players.size(); ++i) {
            // Everybody runs in circles; neighbours bump into each other now and then.
            const float a = 0.05f * static_cast<float>(n) + static_cast<float>(i);
            players[i]->Move(Vec3(std::cos(a), 0, std::sin(a)) * (6.0f * dt));
        }
        if (ball->Rigidbody->velocity().magnitude() < 1.0f) {
            const Vec3 p = ball->Position();
            ball->KickToPoint(Vec3(p.x > 0 ? -30.0f : 30.0f, 0, p.z > 0 ? -20.0f : 20.0f), 14.0f);
        }
        ball->ApplyFriction();
        world.PhysicsStep(dt);
    }
};

void BM_PhysicsStepOfAMatch(benchmark::State& state) {
    Match match;
    int n = 0;
    for (auto _ : state) match.Step(n++);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStepOfAMatch)->Unit(benchmark::kMicrosecond);

// The world's step alone (sync, four sub-steps, messages), with the footballers standing.
void BM_WorldStepOnly(benchmark::State& state) {
    Match match;
    for (auto _ : state) {
        if (match.ball->Rigidbody->velocity().magnitude() < 1.0f) match.ball->KickInDirection(Vec3(1, 0, 0.3f), 12.0f);
        match.world.PhysicsStep(0.02f);
    }
}
BENCHMARK(BM_WorldStepOnly)->Unit(benchmark::kMicrosecond);

// A set piece: the world's step with every footballer standing still inside a penalty area
// (a trigger volume) while the ball flies. Their pairs with the volume do not change from
// step to step.
void BM_WorldStepFootballersInTheArea(benchmark::State& state) {
    Match match;
    for (std::size_t i = 0; i < match.players.size(); ++i) {
        const float x = -15.0f + 3.0f * static_cast<float>(i % 11);
        const float z = i < 11 ? 40.0f : 46.0f;
        match.players[i]->transform().SetPosition(Vec3(x, 0, z));
    }
    for (auto _ : state) {
        if (match.ball->Rigidbody->velocity().magnitude() < 1.0f) match.ball->KickInDirection(Vec3(1, 0, 0.3f), 12.0f);
        match.world.PhysicsStep(0.02f);
    }
}
BENCHMARK(BM_WorldStepFootballersInTheArea)->Unit(benchmark::kMicrosecond);

// One ground ray as the ball casts it every step.
void BM_GroundRay(benchmark::State& state) {
    Match match;
    engine::RaycastHit hit;
    const engine::LayerMask ground = engine::Layers::GetMask("Ground");
    for (auto _ : state) {
        bool found = engine::Physics::Raycast(Vec3(1, 0.22f, 2), Vec3::down(), hit, 0.16f, ground);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_GroundRay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

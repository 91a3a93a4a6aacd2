#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
std::vector<std::string> g_order;

struct Ticker : Component {
    void FixedUpdate() override { g_order.push_back("FixedUpdate"); }
    void Update() override { g_order.push_back("Update"); }
    void LateUpdate() override {
        g_order.push_back("LateUpdate");
        if (destroyInLateUpdate) Destroy(gameObject());
    }
    bool destroyInLateUpdate = false;
    void OnDestroy() override { g_order.push_back("OnDestroy"); }
};

struct RecordingModule : EngineModule {
    void CollectInput() override { g_order.push_back("input"); }
    void PhysicsStep(float dt) override {
        EXPECT_FLOAT_EQ(dt, 0.02f);
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f) << "inside a fixed step";
        g_order.push_back("physics");
    }
    void AnimatorUpdate(float) override { g_order.push_back("animator"); }
    void Render() override { g_order.push_back("render"); }
};

Task MarkTask() {
    for (;;) {
        g_order.push_back("task");
        co_await NextFrame{};
    }
}
}  // namespace

TEST(FrameOrder, OneFrameRunsItsPhasesInOrder) {
    Engine engine;
    RecordingModule module;
    engine.AddModule(module);
    Scene& scene = engine.scenes().CreateScene("s");
    GameObject& o = scene.CreateGameObject("o");
    Ticker& ticker = o.AddComponent<Ticker>();
    engine.StepFrame(0.02f);  // first frame: Start happens, FixedUpdate waits for it
    Tasks::Start(MarkTask());
    g_order.clear();
    ticker.destroyInLateUpdate = true;
    engine.StepFrame(0.02f);
    EXPECT_EQ(g_order, (std::vector<std::string>{"input", "FixedUpdate", "physics", "Update",
                                                 "task", "animator", "LateUpdate", "OnDestroy",
                                                 "render"}));
}

TEST(FrameOrder, FixedStepsFollowTheAccumulatedScaledTime) {
    Engine engine;
    RecordingModule module;
    engine.AddModule(module);
    g_order.clear();
    // Three frames of 1/60 s hold two and a half fixed steps of 0.02 s: two run.
    engine.RunFrames(3, 1.0f / 60.0f);
    EXPECT_EQ(std::count(g_order.begin(), g_order.end(), "physics"), 2);
    g_order.clear();
    // 60 frames of 1/60 s are exactly 50 fixed steps, rounding notwithstanding.
    engine.RunFrames(57, 1.0f / 60.0f);
    EXPECT_EQ(std::count(g_order.begin(), g_order.end(), "physics"), 48);
    g_order.clear();
    Time::SetTimeScale(0.0f);
    engine.RunFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(std::count(g_order.begin(), g_order.end(), "physics"), 0);
    EXPECT_EQ(std::count(g_order.begin(), g_order.end(), "render"), 10);
}

TEST(FrameOrder, TimeAdvancesScaledAndUnscaled) {
    Engine engine;
    Time::SetTimeScale(0.5f);
    engine.RunFrames(10, 0.1f);
    EXPECT_NEAR(Time::time(), 0.5, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 10);
}

/*
 * Runs whole engine frames with StepFrame and RunFrames and compares the order in which things
 * were called with expected lists. Components, an engine module and a task append strings to the
 * shared g_order, so one vector shows how phases and objects interleave. It is global and outlives
 * a single test, so a test clears it just before the frames it measures. Frames stepped before
 * that let components start, since a new component gets no FixedUpdate until its Start has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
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
    // Switched on only after the warm-up frame, so the object survives that one and dies in the
    // measured frame.
    bool destroyInLateUpdate = false;
    void OnDestroy() override { g_order.push_back("OnDestroy"); }
};

struct RecordingModule : EngineModule {
    void CollectInput() override { g_order.push_back("input"); }
    void PhysicsStep(float dt) override {
        EXPECT_FLOAT_EQ(dt, 0.02f);
        // Frames of 1/60 s pass through here too, so this holds only if deltaTime reads as the
        // fixed step during physics and not as the frame's own length.
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f) << "inside a fixed step";
        g_order.push_back("physics");
    }
    void AnimatorUpdate(float) override { g_order.push_back("animator"); }
    void Render() override { g_order.push_back("render"); }
};

// Logs once each time it is resumed and never ends by itself, so it leaves one entry in a measured
// frame.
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
    // Cleared after the task is started, so that nothing logged by the start or by the warm-up
    // frame is counted.
    g_order.clear();
    ticker.destroyInLateUpdate = true;
    engine.StepFrame(0.02f);
    // The destroy requested in LateUpdate is carried out within the same frame, after LateUpdate
    // and before render.
    EXPECT_EQ(g_order, (std::vector<std::string>{"input", "FixedUpdate", "physics", "Update", "task", "animator",
                                                 "LateUpdate", "OnDestroy", "render"}));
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
    // The half step left from the first three frames carries over: 57 frames hold 47.5 steps, and
    // with that half they make 48. Together with the 2 already run this is 50.
    EXPECT_EQ(std::count(g_order.begin(), g_order.end(), "physics"), 48);
    g_order.clear();
    Time::SetTimeScale(0.0f);
    // At scale 0 no scaled time accumulates, so no fixed step falls due, yet each frame still
    // renders.
    engine.RunFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(std::count(g_order.begin(), g_order.end(), "physics"), 0);
    EXPECT_EQ(std::count(g_order.begin(), g_order.end(), "render"), 10);
}

TEST(FrameOrder, TimeAdvancesScaledAndUnscaled) {
    Engine engine;
    Time::SetTimeScale(0.5f);
    engine.RunFrames(10, 0.1f);
    // Ten frames of 0.1 s at scale 0.5 give 10 x 0.05 = 0.5 s scaled and 1.0 s unscaled. The two
    // deltas below are those of a single frame.
    EXPECT_NEAR(Time::time(), 0.5, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 10);
}

namespace {
// Names what it is ticked for; each kind overrides a different set of the per-frame methods.
struct OnlyFixed : CloneableComponent<OnlyFixed> {
    std::string id;
    void Start() override { g_order.push_back(id + ".Start"); }
    void FixedUpdate() override { g_order.push_back(id + ".Fixed"); }
};
struct OnlyLate : Component {
    std::string id;
    void LateUpdate() override { g_order.push_back(id + ".Late"); }
};
// Overrides no per-frame method, yet its Start must still be called in the first Update pass.
struct Starter : Component {
    std::string id;
    void Start() override { g_order.push_back(id + ".Start"); }
};
struct Updater : Component {
    std::string id;
    // Empty by default. When set, it runs after the log entry, so a test can change the scene from
    // inside the Update pass and the component's own entry is already recorded.
    std::function<void()> during;
    void Update() override {
        g_order.push_back(id + ".Update");
        if (during) during();
    }
};
// Cloned without MakeComponent: its copy is still ticked.
struct HandCloned : Component {
    std::string id;
    void Update() override { g_order.push_back(id + ".Update"); }
    // The copy's id gets a quote mark, so the log tells h' from h. Copies of OnlyFixed keep the
    // same id.
    std::unique_ptr<Component> Clone() const override {
        auto c = std::make_unique<HandCloned>();
        c->id = id + "'";
        return c;
    }
};
// T needs an id member. It is set after AddComponent returns, which is early enough because Start
// waits for the next Update pass and so logs the right name.
template <class T>
T& Add(GameObject& o, const std::string& id) {
    T& c = o.AddComponent<T>();
    c.id = id;
    return c;
}
}  // namespace

TEST(FrameOrder, EachPassVisitsWhatOverridesItsMethodInSceneOrder) {
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("s");
    GameObject& a = scene.CreateGameObject("a");
    GameObject& b = scene.CreateGameObject("b");
    // Components go onto b before a, so the expected lists can hold only if a pass follows the
    // order of objects in the scene, then of components on the object, and not the order of
    // adding.
    Add<Updater>(b, "b1");
    Add<OnlyFixed>(b, "b2");
    Add<Starter>(a, "a1");
    Add<OnlyLate>(a, "a2");
    g_order.clear();
    engine.StepFrame(0.02f);  // every component starts in its first Update pass
    // b2 has no Fixed entry because fixed steps come before the Update pass that starts it. a2
    // does get its LateUpdate, since that pass comes after the start.
    EXPECT_EQ(g_order, (std::vector<std::string>{"a1.Start", "b1.Update", "b2.Start", "a2.Late"}));

    // Added later to the first object, still visited before the second one's.
    Add<Updater>(a, "a3");
    g_order.clear();
    engine.StepFrame(0.02f);
    EXPECT_EQ(g_order, (std::vector<std::string>{"b2.Fixed", "a3.Update", "b1.Update", "a2.Late"}));

    // Switched off: skipped; on again: back in its place, without being added again.
    a.SetActive(false);
    g_order.clear();
    engine.StepFrame(0.02f);
    EXPECT_EQ(g_order, (std::vector<std::string>{"b2.Fixed", "b1.Update"}));
    a.SetActive(true);
    // Disabling one component leaves the others on its object alone: b2.Fixed stays in the list
    // while b1.Update goes.
    b.GetComponent<Updater>()->SetEnabled(false);
    g_order.clear();
    engine.StepFrame(0.02f);
    EXPECT_EQ(g_order, (std::vector<std::string>{"b2.Fixed", "a3.Update", "a2.Late"}));

    // Copies tick like their originals, however they were cloned.
    GameObject& t = scene.CreateGameObject("t");
    Add<OnlyFixed>(t, "t1");
    Add<HandCloned>(t, "h");
    Instantiate(t);
    g_order.clear();
    engine.StepFrame(0.02f);
    // The second t1.Start is the copy's. Neither t1 has a Fixed entry before the next frame, and
    // b1 is missing because it is still disabled.
    EXPECT_EQ(g_order, (std::vector<std::string>{"b2.Fixed", "a3.Update", "t1.Start", "h.Update", "t1.Start",
                                                 "h'.Update", "a2.Late"}));
    g_order.clear();
    engine.StepFrame(0.02f);
    EXPECT_EQ(g_order, (std::vector<std::string>{"b2.Fixed", "t1.Fixed", "t1.Fixed", "a3.Update", "h.Update",
                                                 "h'.Update", "a2.Late"}));
}

TEST(FrameOrder, WhatAPassAddsWaitsForTheNextAndWhatItDestroysIsSkipped) {
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("s");
    GameObject& a = scene.CreateGameObject("a");
    GameObject& b = scene.CreateGameObject("b");
    Updater& first = Add<Updater>(a, "a1");
    Add<Updater>(b, "b1");
    engine.StepFrame(0.02f);
    first.during = [&] {
        first.during = nullptr;
        Add<Updater>(b, "b2");  // on an object the pass has still to visit
    };
    g_order.clear();
    engine.StepFrame(0.02f);
    // b1 is visited after b2 was added to the same object, yet b2 waits for the next frame.
    EXPECT_EQ(g_order, (std::vector<std::string>{"a1.Update", "b1.Update"}));
    g_order.clear();
    engine.StepFrame(0.02f);
    EXPECT_EQ(g_order, (std::vector<std::string>{"a1.Update", "b1.Update", "b2.Update"}));

    first.during = [&] {
        first.during = nullptr;
        Destroy(b);
    };
    g_order.clear();
    engine.StepFrame(0.02f);
    // Both b1 and b2 would have followed a1 in this pass. Destroying their object silences them at
    // once.
    EXPECT_EQ(g_order, (std::vector<std::string>{"a1.Update"}));
    EXPECT_EQ(scene.objects().size(), 1u) << "gone at the end of the frame";
}

TEST(FrameOrder, AComponentThatUnloadsItsSceneAtOnceEndsThePass) {
    Engine engine;
    engine.scenes().Register("Here", [](Scene&) {});
    engine.scenes().Register("Elsewhere", [](Scene& s) { Add<Updater>(s.CreateGameObject("x"), "x1"); });
    Scene& here = engine.scenes().LoadScene("Here");
    Updater& loader = Add<Updater>(here.CreateGameObject("a"), "a1");
    Add<Updater>(here.CreateGameObject("b"), "b1");
    engine.StepFrame(0.02f);
    // The load happens in the middle of the Update pass, while b1 is still to be visited.
    loader.during = [&engine] { engine.scenes().LoadScene("Elsewhere"); };
    g_order.clear();
    engine.StepFrame(0.02f);
    // Neither b1 from the old scene nor x1 from the new one runs in this frame. x1 gets its first
    // Update in the next.
    EXPECT_EQ(g_order, (std::vector<std::string>{"a1.Update"}));
    g_order.clear();
    engine.StepFrame(0.02f);
    EXPECT_EQ(g_order, (std::vector<std::string>{"x1.Update"}));
}

TEST(FrameOrder, WhatAPassSwitchesTakesEffectInThatPass) {
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("s");
    GameObject& a = scene.CreateGameObject("a");
    GameObject& b = scene.CreateGameObject("b");
    GameObject& c = scene.CreateGameObject("c");
    GameObject& d = scene.CreateGameObject("d");
    Updater& switcher = Add<Updater>(a, "a1");
    Updater& b1 = Add<Updater>(b, "b1");
    Add<Updater>(c, "c1");
    Add<Updater>(d, "d1");
    Add<OnlyLate>(d, "d2");
    c.SetActive(false);
    engine.StepFrame(0.02f);
    g_order.clear();
    engine.StepFrame(0.02f);  // a frame in which nothing is switched
    EXPECT_EQ(g_order, (std::vector<std::string>{"a1.Update", "b1.Update", "d1.Update", "d2.Late"}));

    // Later in the same pass: one switched on is visited, one switched off is not.
    switcher.during = [&] {
        // b and c both come after a in scene order, so the pass has not reached them yet: c1 runs
        // in this frame although it was inactive when the frame began, and b1 does not.
        c.SetActive(true);
        b1.SetEnabled(false);
        switcher.during = nullptr;  // last: it ends the closure running
    };
    g_order.clear();
    engine.StepFrame(0.02f);
    EXPECT_EQ(g_order, (std::vector<std::string>{"a1.Update", "c1.Update", "d1.Update", "d2.Late"}));
    g_order.clear();
    engine.StepFrame(0.02f);
    EXPECT_EQ(g_order, (std::vector<std::string>{"a1.Update", "c1.Update", "d1.Update", "d2.Late"}));

    // From a component in the middle of the pass: its own object, earlier ones and later ones.
    b1.SetEnabled(true);
    Updater& middle = *c.GetComponent<Updater>();
    middle.during = [&] {
        c.SetActive(false);
        a.SetActive(false);
        d.SetActive(false);
        b1.SetEnabled(false);
        middle.during = nullptr;
    };
    g_order.clear();
    engine.StepFrame(0.02f);
    // a1 and b1 had run before the switch and c1 had logged before its hook, so their entries
    // stand. d1 is dropped, and so is d2, whose LateUpdate pass comes later in the frame.
    EXPECT_EQ(g_order, (std::vector<std::string>{"a1.Update", "b1.Update", "c1.Update"}));
    // Destroyed under the pass: skipped at once, also in a pass that had found it runnable.
    a.SetActive(true);
    d.SetActive(true);
    switcher.during = [&] {
        Destroy(d);
        switcher.during = nullptr;
    };
    g_order.clear();
    engine.StepFrame(0.02f);
    // b1 and c are still off from the step before, so a1, d1 and d2 were the runnable ones.
    // Destroying d takes away both of its components, the LateUpdate of d2 included.
    EXPECT_EQ(g_order, (std::vector<std::string>{"a1.Update"}));
}

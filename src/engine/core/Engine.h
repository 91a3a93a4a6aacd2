#pragma once
// The frame driver. One frame, in this order:
//   1. input modules collect this frame's input
//   2. fixed steps, as many as the accumulated scaled time allows: FixedUpdate of every
//      component, then each module's PhysicsStep (which also raises trigger/collision
//      callbacks)
//   3. Start (first frame of a component) and Update of every active component
//   4. timed tasks resume
//   5. modules' AnimatorUpdate (state changes, behaviours, events, root motion and IK)
//   6. LateUpdate
//   7. deferred destruction and scene loads, then modules' Render
// It either follows the wall clock (a window) or steps a fixed frame time (headless runs
// and tests), which makes runs reproducible.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"

namespace engine {

// A subsystem that hooks into the frame (physics, animator, input, renderer, audio).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void CollectInput() {}
    virtual void PhysicsStep(float /*fixedDeltaTime*/) {}
    virtual void AnimatorUpdate(float /*deltaTime*/) {}
    virtual void Render() {}
    // Before any of the scene's objects are deleted.
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine game code talks to; exactly one exists at a time.
    static Engine& Current();
    static bool Exists();

    SceneManager& scenes() { return *scenes_; }
    TaskScheduler& tasks() { return *tasks_; }

    // Modules are not owned; they run in the order added.
    void AddModule(EngineModule& module);
    void RemoveModule(EngineModule& module);
    // Owned module, kept until the engine goes.
    template <class M, class... Args>
    M& EmplaceModule(Args&&... args) {
        auto m = std::make_unique<M>(std::forward<Args>(args)...);
        M& ref = *m;
        owned_.push_back(std::move(m));
        AddModule(ref);
        return ref;
    }
    template <class M>
    M* FindModule() const {
        for (EngineModule* m : modules_)
            if (auto* t = dynamic_cast<M*>(m)) return t;
        return nullptr;
    }

    // One frame that lasted `unscaledDeltaTime` seconds of real time.
    void StepFrame(float unscaledDeltaTime);
    // `frames` frames of fixed length (headless, tests).
    void RunFrames(int frames, float frameTime = 1.0f / 60.0f);
    // Follows the wall clock until Quit() or `keepRunning` returns false.
    void RunRealtime(const std::function<bool()>& keepRunning = {});
    // The fixed steps start afresh, as on the engine's first frame: time left over from
    // earlier frames is dropped, so what follows steps the same whatever ran before.
    void RestartFixedSteps() { fixedAccumulator_ = 0.0; }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Longest scaled time one frame may feed to the fixed steps (avoids a spiral after a
    // stall).
    float maximumDeltaTime = 1.0f / 3.0f;
    // Set by a test to see the order of phases.
    std::function<void(const char* phase)> phaseObserver;

    // The scene manager tells modules before a scene's objects go.
    void NotifySceneUnloading(Scene& scene) {
        for (EngineModule* m : modules_) m->OnSceneUnloading(scene);
    }

private:
    void Phase(const char* name) {
        if (phaseObserver) phaseObserver(name);
    }
    void RunFixedSteps(float scaledDelta);
    // The components each pass visits, in scene order (the loaded scenes, then the scene of
    // objects that survive loads; objects and components in their order there): those whose
    // type overrides the pass's method, and for the Update pass also those not yet started.
    // Whether one is active and enabled is asked at the visit, so switching objects on and
    // off costs the lists nothing.
    //
    // Most of a list's components sit on inactive objects or are switched off, and nothing is
    // switched in most frames: each list keeps the places of the ones that were runnable at
    // the last switch, and a pass visits only those while nothing switches under it.
    struct TickList {
        std::vector<Component*> all;
        std::vector<std::uint32_t> runnable;  // places in `all`
        std::uint64_t runnableVersion = 0;    // of the lists, when `runnable` was made
        std::uint64_t runnableSwitches = ~std::uint64_t{0};
    };
    struct TickLists {
        TickList fixedUpdate, update, lateUpdate;
        std::uint64_t version = 0;
    };
    void RefreshTickLists();
    void RefreshRunnable(TickList& list) const;
    template <class F>
    void ForEachTicked(TickList& list, F&& f);

    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::vector<EngineModule*> modules_;
    std::vector<std::unique_ptr<EngineModule>> owned_;
    TickLists ticks_;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
};

template <class T>
T* FindObjectOfType(bool includeInactive) {
    return Engine::Current().scenes().template FindObjectOfType<T>(includeInactive);
}

}  // namespace engine

#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/Profile.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
    // Throwing before g_current is assigned leaves the existing engine current, and the destructor
    // does not run for the failed one.
    if (g_current) throw std::logic_error("only one Engine may exist at a time");
    g_current = this;
    Time::Reset();
    scenes_ = std::make_unique<SceneManager>();
    tasks_ = std::make_unique<TaskScheduler>();
}

Engine::~Engine() {
    // Scenes go first (their components may stop tasks), then the tasks, then modules.
    scenes_->UnloadAll();
    tasks_.reset();
    scenes_.reset();
    modules_.clear();
    // modules_ holds raw pointers to these objects, so it is emptied before they are deleted.
    owned_.clear();
    // Cleared last, so Current() still answers for code that runs during the teardown above.
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no Engine exists");
    return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

void Engine::AddModule(EngineModule& module) { modules_.push_back(&module); }

// An owned module stops being called but stays alive in owned_ until the engine is destroyed.
void Engine::RemoveModule(EngineModule& module) {
    modules_.erase(std::remove(modules_.begin(), modules_.end(), &module), modules_.end());
}

void Engine::RefreshTickLists() {
    if (ticks_.version == ComponentListsVersion()) return;
    ticks_.fixedUpdate.all.clear();
    ticks_.update.all.clear();
    ticks_.lateUpdate.all.clear();
    auto collect = [this](const Scene& s) {
        for (const auto& o : s.objects()) {
            if (o->destroyRequested_) continue;
            for (const auto& c : o->components_) {
                if (c->destroyRequested_) continue;
                if (c->ticks_ & kTicksFixedUpdate) ticks_.fixedUpdate.all.push_back(c.get());
                if ((c->ticks_ & kTicksUpdate) || !c->started_) ticks_.update.all.push_back(c.get());
                if (c->ticks_ & kTicksLateUpdate) ticks_.lateUpdate.all.push_back(c.get());
            }
        }
    };
    for (const auto& s : scenes_->loadedScenes()) collect(*s);
    collect(scenes_->persistentScene());
    ticks_.version = ComponentListsVersion();
}

void Engine::RefreshRunnable(TickList& list) const {
    const std::uint64_t switches = SwitchCount();
    if (list.runnableVersion == ticks_.version && list.runnableSwitches == switches) return;
    list.runnable.clear();
    // Room for all at once: the runnable share changing from frame to frame allocates nothing.
    list.runnable.reserve(list.all.size());
    for (std::size_t i = 0; i < list.all.size(); ++i) {
        const Component& c = *list.all[i];
        if (c.destroyRequested_ || !c.enabled_ || !c.awoken_) continue;
        const GameObject& o = *c.gameObject_;
        if (o.destroyRequested_ || !o.activeInHierarchy()) continue;
        list.runnable.push_back(static_cast<std::uint32_t>(i));
    }
    list.runnableVersion = ticks_.version;
    list.runnableSwitches = switches;
}

template <class F>
void Engine::ForEachTicked(TickList& list, F&& f) {
    // What is added during the pass waits for the next one. A component deleted under the
    // pass (a scene unloaded at once from a handler) ends it: the rest of the list may be
    // gone.
    const std::uint64_t deletions = ComponentDeletions();
    RefreshRunnable(list);
    const std::uint64_t switches = SwitchCount();
    const std::vector<Component*>& all = list.all;
    std::size_t from = all.size();  // where a pass that saw a switch goes on asking
    for (const std::uint32_t i : list.runnable) {
        f(*all[i]);
        if (ComponentDeletions() != deletions) return;
        if (SwitchCount() != switches) {
            from = i + 1;
            break;
        }
    }
    // Something was switched under the pass: the rest are asked one by one, as they come.
    const std::size_t n = all.size();
    for (std::size_t i = from; i < n; ++i) {
        Component& c = *all[i];
        if (c.destroyRequested_ || !c.enabled_ || !c.awoken_) continue;
        const GameObject& o = *c.gameObject_;
        if (o.destroyRequested_ || !o.activeInHierarchy()) continue;
        f(c);
        if (ComponentDeletions() != deletions) return;
    }
}

void Engine::RunFixedSteps(float scaledDelta) {
    Time::State& t = Time::Get();
    // Time short of a whole step is carried over. With a step of 0.02, a frame of 0.05 runs two
    // steps and keeps 0.01; a second such frame reaches 0.06 and runs three.
    fixedAccumulator_ += static_cast<double>(scaledDelta);
    const double step = static_cast<double>(t.fixedDeltaTime);
    // Same tolerance idea as the timed waits: a sum of frames equal to a step is a step.
    while (fixedAccumulator_ + 1e-7 >= step && step > 0.0) {
        // The tolerance can leave this slightly below zero; the debt is carried into the next
        // frame, so no time is gained.
        fixedAccumulator_ -= step;
        t.inFixedStep = true;
        {
            Profile::Scope profile(ProfileSection::Components);
            // Refreshed for every step, since callbacks in the previous step may have added or
            // deleted components and left stale pointers.
            RefreshTickLists();
            ForEachTicked(ticks_.fixedUpdate, [](Component& c) {
                // The fixed phase comes before the update phase, so a component still waiting for
                // Start() is passed over here.
                if (c.started_) c.FixedUpdate();
            });
        }
        for (EngineModule* m : modules_) m->PhysicsStep(t.fixedDeltaTime);
        t.inFixedStep = false;
    }
}

void Engine::StepFrame(float unscaledDeltaTime) {
    Time::State& t = Time::Get();
    t.frameCount += 1;
    t.unscaledDeltaTime = unscaledDeltaTime;
    // The cap applies after scaling and only to game time: a 2 second stall at scale 1 with the
    // default cap adds 1/3 to time but 2 to unscaledTime.
    t.deltaTime = std::min(unscaledDeltaTime * t.timeScale, maximumDeltaTime);
    t.time += static_cast<double>(t.deltaTime);
    t.unscaledTime += static_cast<double>(unscaledDeltaTime);

    Phase("input");
    for (EngineModule* m : modules_) m->CollectInput();

    Phase("fixed");
    RunFixedSteps(t.deltaTime);

    Phase("update");
    {
        Profile::Scope profile(ProfileSection::Components);
        RefreshTickLists();
        ForEachTicked(ticks_.update, [](Component& c) {
            if (!c.started_) {
                // Set before the call, so Start() is not repeated if it throws.
                c.started_ = true;
                c.Start();
                // One that only needed starting leaves the list.
                if (!(c.ticks_ & kTicksUpdate)) MarkComponentListsStale();
                // Start() may have disabled or destroyed its own component, which must then get no
                // Update().
                if (!c.IsAlive() || !c.isActiveAndEnabled()) return;
            }
            c.Update();
        });
    }

    Phase("tasks");
    {
        // The timed tasks are mostly the footballers' periodic decisions.
        Profile::Scope profile(ProfileSection::Decisions);
        tasks_->ResumeDue(t.deltaTime, t.frameCount);
    }

    Phase("animator");
    {
        Profile::Scope profile(ProfileSection::Animator);
        for (EngineModule* m : modules_) m->AnimatorUpdate(t.deltaTime);
    }

    Phase("late");
    {
        Profile::Scope profile(ProfileSection::Components);
        // Updates, tasks and animator callbacks have run since the last refresh and may have
        // changed the components.
        RefreshTickLists();
        ForEachTicked(ticks_.lateUpdate, [](Component& c) {
            if (c.started_) c.LateUpdate();
        });
    }

    Phase("destroy");
    scenes_->EndOfFrame();

    Phase("render");
    for (EngineModule* m : modules_) m->Render();
}

void Engine::RunFrames(int frames, float frameTime) {
    for (int i = 0; i < frames && !quitRequested_; ++i) StepFrame(frameTime);
}

void Engine::RunRealtime(const std::function<bool()>& keepRunning) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!quitRequested_ && (!keepRunning || keepRunning())) {
        auto now = clock::now();
        // Measured from loop top to loop top, so it includes the work of the previous frame; the
        // first frame gets almost zero.
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        StepFrame(dt);
    }
}

}  // namespace engine

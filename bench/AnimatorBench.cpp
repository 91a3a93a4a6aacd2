// Cost of one frame of animation for a full match: 20 outfield footballers and 2 goalkeepers
// on the shipped controllers, with the parameter traffic their states cause (damped
// "Forward" every frame, runs and stops, passes with contact events, the goalkeepers tending
// goal), and the heap allocations per frame once play has settled (should be 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {
std::atomic<long> g_allocations{0};
}

// Replacing the global allocation functions: malloc/free pair up here by design.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// What the game's relay does with an event, minus the football.
struct Relay : engine::Component, engine::AnimationEventReceiver {
    long contacts = 0;
    bool OnAnimationEvent(const std::string&, const engine::AnimationEvent&) override {
        ++contacts;
        return true;
    }
    void OnAnimatorIK(int) override {
        auto* a = GetComponent<engine::Animator>();
        a->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, a->GetFloat("Forward") * 0.0f);
    }
};

// Stand-ins with the same work as the game's behaviours.
struct Notifier : engine::StateMachineBehaviour {
    int exits = 0;
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override { ++exits; }
};
struct RandomIdle : engine::StateMachineBehaviour {
    float waitTime = 3.0f, actual = 0.0f;
    int states = 2;
    void Configure(const engine::BehaviourParams& p) override {
        waitTime = p.GetFloat("_waitTime", 3.0f);
        states = p.GetInt("_numberOfStates", 2);
    }
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        actual = waitTime * engine::Random::value();
    }
    void OnStateUpdate(engine::Animator& a, const engine::AnimatorStateInfo&, int) override {
        actual -= engine::Time::deltaTime();
        if (actual <= 0.0f) a.SetInteger("RandomState", engine::Random::Range(1, states + 1));
    }
    void OnStateExit(engine::Animator& a, const engine::AnimatorStateInfo&, int) override {
        a.SetInteger("RandomState", 0);
    }
};

struct Match {
    Match() {
        engine::RegisterBehaviour<Notifier>("FinishTackleAnimBehaviour");
        engine::RegisterBehaviour<Notifier>("FinishTackledAnimBehaviour");
        engine::RegisterBehaviour<RandomIdle>("WaitThenRandomlyChooseState");
        engine::Random::InitState(7);
        engine.EmplaceModule<engine::AnimatorSystem>();
        engine::Scene& scene = engine.scenes().CreateScene("GameOnScene");
        for (int i = 0; i < 22; ++i) {
            const bool keeper = i == 0 || i == 11;
            engine::GameObject& o = scene.CreateGameObject("Player" + std::to_string(i));
            o.AddComponent<Relay>();
            animators.push_back(&o.AddComponent<engine::Animator>(keeper ? "Goalkeeper" : "Footballer"));
            keepers.push_back(keeper);
        }
    }

    // The parameter traffic of one frame of play, staggered per footballer.
    void Script(long frame) {
        for (std::size_t i = 0; i < animators.size(); ++i) {
            engine::Animator& a = *animators[i];
            const long f = frame + static_cast<long>(i) * 17;
            if (keepers[i]) {
                a.SetFloat("Forward", (f / 90) % 2 ? 0.6f : 0.0f, 0.1f, 0.1f);
                a.SetFloat("Turn", (f / 45) % 3 - 1.0f, 0.1f, 0.1f);
                if (f % 240 == 0) a.SetTrigger("TendGoal");
                if (f % 240 == 120) a.SetTrigger("Idle");
                continue;
            }
            const bool running = (f / 120) % 2 == 0;
            a.SetFloat("Forward", running ? 0.5f + 0.5f * static_cast<float>(f % 2) : 0.0f, 0.1f, 0.1f * kFrame);
            if (f % 120 == 0) a.SetTrigger(running ? "Move" : "Idle");
            if (f % 180 == 60) {
                a.SetBool("IsShortPass", true);
                a.SetTrigger("PassBall");
            }
        }
    }

    engine::Engine engine;
    std::vector<engine::Animator*> animators;
    std::vector<bool> keepers;
};

void BM_AnimatorFrame22Footballers(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    Match match;
    long frame = 0;
    // Settle into play first through whole frames (which also leaves the game clock's
    // frame time at 1/60 s for the behaviours); every action has been played by then.
    for (; frame < 600; ++frame) {
        match.Script(frame);
        match.engine.StepFrame(kFrame);
    }
    auto contacts = [&] {
        long n = 0;
        for (engine::Animator* a : match.animators) n += a->GetComponent<Relay>()->contacts;
        return n;
    };
    const long contactsBefore = contacts();
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        match.Script(frame++);
        engine::Animator::UpdateAllEnabled(kFrame);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
    // Proof of work: contact events delivered per second of play.
    state.counters["events/s"] =
        static_cast<double>(contacts() - contactsBefore) / (static_cast<double>(frames) * kFrame);
}
BENCHMARK(BM_AnimatorFrame22Footballers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

/*
 * Checks when coroutine tasks run relative to engine frames. A task runs at once up to its first
 * wait, then the engine resumes it from its frame steps, so the tests count resumptions or note
 * frame numbers for a known number of frames. Waits use scaled time and take at least one frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
// Counts before waiting, so the counter is one for the start plus one per resumption.
Task CountEvery(int* counter, float seconds) {
    for (;;) {
        ++*counter;
        co_await WaitForSeconds{seconds};
    }
}
Task RecordFrames(std::vector<std::int64_t>* frames, float seconds, int times) {
    for (int i = 0; i < times; ++i) {
        co_await WaitForSeconds{seconds};
        frames->push_back(Time::frameCount());
    }
}
Task OneFrame(std::vector<std::int64_t>* frames) {
    frames->push_back(Time::frameCount());
    co_await NextFrame{};
    frames->push_back(Time::frameCount());
}
// Waits first, so that the error comes out of a frame step and not out of Tasks::Start.
Task Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}
struct Owner : Component {};
}  // namespace

TEST(Tasks, AWaitOfAFifteenthOfASecondResumesOnEveryFourthFrameAtSixtyHertz) {
    Engine engine;
    std::vector<std::int64_t> frames;
    Tasks::Start(RecordFrames(&frames, 1.0f / 15.0f, 500));
    engine.RunFrames(2000, 1.0f / 60.0f);
    ASSERT_EQ(frames.size(), 500u);
    // 1/15 s is four frames of 1/60 s, so the waits must end on frames 4, 8, up to 2000; rounding
    // that built up would shift a later one.
    for (std::size_t i = 0; i < frames.size(); ++i)
        ASSERT_EQ(frames[i], static_cast<std::int64_t>(4 * (i + 1))) << "wait " << i;
}

TEST(Tasks, AStartedTaskRunsAtOnceAndWaitsAreCountedFromTheNextFrame) {
    Engine engine;
    int count = 0;
    TaskHandle h = Tasks::Start(CountEvery(&count, 0.5f));
    EXPECT_EQ(count, 1);
    engine.RunFrames(29, 1.0f / 60.0f);
    // 0.5 s needs 30 frames; after 29 the task is still waiting.
    EXPECT_EQ(count, 1);
    engine.StepFrame(1.0f / 60.0f);
    EXPECT_EQ(count, 2);
    Tasks::Stop(h);
    // Stop also clears the caller's handle.
    EXPECT_FALSE(h);
    engine.RunFrames(120, 1.0f / 60.0f);
    EXPECT_EQ(count, 2);
}

TEST(Tasks, NothingWaitsOutItsTimeWhileTheTimeScaleIsZero) {
    Engine engine;
    int count = 0;
    Tasks::Start(CountEvery(&count, 0.1f));
    Time::SetTimeScale(0.0f);
    engine.RunFrames(600, 1.0f / 60.0f);
    EXPECT_EQ(count, 1);
    Time::SetTimeScale(1.0f);
    // Six frames make the whole 0.1 s, so the 600 frames at scale zero added nothing to the wait.
    engine.RunFrames(6, 1.0f / 60.0f);
    EXPECT_EQ(count, 2);
}

TEST(Tasks, ATaskResumesAtMostOncePerFrame) {
    Engine engine;
    int count = 0;
    // A wait shorter than a frame still costs a frame.
    Tasks::Start(CountEvery(&count, 0.001f));
    engine.RunFrames(10, 0.1f);
    // One run at the start and one for each of ten frames, although each frame is a hundred times
    // the wait.
    EXPECT_EQ(count, 11);
}

TEST(Tasks, NextFrameResumesOnTheFollowingFrame) {
    Engine engine;
    std::vector<std::int64_t> frames;
    Tasks::Start(OneFrame(&frames));
    engine.RunFrames(3);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1}));
}

TEST(Tasks, EveryReadsItsIntervalBeforeEachWait) {
    Engine engine;
    float interval = 0.5f;
    int ticks = 0;
    Tasks::Every([&] { return interval; }, [&] { ++ticks; });
    EXPECT_EQ(ticks, 1);
    interval = 0.1f;  // the wait in progress keeps its 0.5 s
    // 24 x 0.02 s is 0.48 s, just short of the first wait.
    engine.RunFrames(24, 0.02f);
    EXPECT_EQ(ticks, 1);
    engine.RunFrames(6, 0.02f);
    // 30 frames make 0.6 s: ticks at 0 s, 0.5 s and 0.6 s.
    EXPECT_EQ(ticks, 3) << "0.5 s, then 0.1 s";
}

TEST(Tasks, ATaskStopsWhenItsOwnerGoes) {
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("s");
    GameObject& o = scene.CreateGameObject("o");
    Owner& owner = o.AddComponent<Owner>();
    int count = 0;
    // Passing the owner ties the task to that component; the zero wait makes it run once per
    // frame.
    TaskHandle h = Tasks::Start(CountEvery(&count, 0.0f), &owner);
    engine.RunFrames(2);
    EXPECT_EQ(count, 3);
    Destroy(o);
    engine.RunFrames(3);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(Tasks::IsRunning(h));
}

TEST(Tasks, AnErrorInsideATaskReachesTheFrameDriver) {
    Engine engine;
    Tasks::Start(Throws());
    EXPECT_THROW(engine.StepFrame(0.016f), std::runtime_error);
    // The task that threw is dropped, so it cannot be resumed in a later frame.
    EXPECT_EQ(engine.tasks().RunningCount(), 0u);
}

/*
 * Keeps a list of suspended coroutines and resumes those whose wait is over. Start takes the
 * coroutine out of its Task and runs it to the first wait; ResumeDue then checks the waits against
 * the frame and its time step. Stopping merely sets a flag, and Reap later destroys the flagged
 * coroutines, so a task can stop itself or others while it runs. The functions in Tasks forward to
 * the current engine's scheduler.
 */
#include "engine/core/Tasks.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// A wait resumes once the accumulated time is within this of its length, so that a sum
// of frame steps equal to the wait never misses by a rounding error.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

// Entries hold raw coroutine handles, so the frames must be destroyed by Reap before the list
// goes.
TaskScheduler::~TaskScheduler() {
    StopAll();
    Reap();
}

TaskHandle TaskScheduler::Start(Task task, const Component* owner) {
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->handle = task.release();
    e->owner = owner;
    if (owner) e->ownerLife = owner->Life();
    // The entry lives on the heap, so this reference stays valid even if the coroutine starts
    // further tasks and the vector reallocates.
    Entry& ref = *e;
    entries_.push_back(std::move(e));
    TaskHandle h{ref.id};
    // Runs synchronously up to the first wait, like starting a coroutine in place.
    if (!Resume(ref, currentFrame_)) ref.stopRequested = true;
    return h;
}

// An exception from the coroutine is rethrown to the caller of Start or ResumeDue, with the entry
// already flagged so that a later Reap removes it.
bool TaskScheduler::Resume(Entry& e, std::int64_t frame) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    Task::promise_type& p = e.handle.promise();
    if (p.error) {
        std::exception_ptr err = p.error;
        p.error = nullptr;
        e.stopRequested = true;
        std::rethrow_exception(err);
    }
    if (e.handle.done() || e.stopRequested) return false;
    e.suspendedFrame = frame;
    // Each wait starts at its full length: time by which the previous one overshot is not carried
    // over.
    e.remaining = p.wait == Task::WaitKind::Seconds ? p.seconds : 0.0;
    return true;
}

void TaskScheduler::Stop(TaskHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id) e->stopRequested = true;
}

// The owner is compared by address and not dereferenced. Passing null stops the tasks that have no
// owner.
void TaskScheduler::StopAllOwnedBy(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->stopRequested = true;
}

void TaskScheduler::StopAll() {
    for (auto& e : entries_) e->stopRequested = true;
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
    for (const auto& e : entries_)
        if (e->id == handle.id) return !e->stopRequested && !e->handle.done();
    return false;
}

std::size_t TaskScheduler::RunningCount() const {
    std::size_t n = 0;
    for (const auto& e : entries_)
        if (!e->stopRequested && !e->handle.done()) ++n;
    return n;
}

void TaskScheduler::ResumeDue(float deltaTime, std::int64_t frame) {
    currentFrame_ = frame;
    // Tasks started during this pass wait for the next frame: iterate the count at start.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopRequested || e.suspendedFrame >= frame) continue;
        if (e.owner) {
            // The life token is tested first, because the owner pointer may be followed only while
            // its component exists.
            if (e.ownerLife.expired() || !e.owner->IsAlive() || !e.owner->gameObject().activeInHierarchy()) {
                e.stopRequested = true;
                continue;
            }
        }
        Task::promise_type& p = e.handle.promise();
        bool due = false;
        switch (p.wait) {
            case Task::WaitKind::Seconds:
                e.remaining -= static_cast<double>(deltaTime);
                // With a 0.1 s wait and 0.02 s steps, the fifth step leaves about 4e-9 s from
                // float rounding; the tolerance counts that as over instead of waiting for a
                // sixth.
                due = e.remaining <= kWaitTolerance;
                break;
            case Task::WaitKind::Frame:
            case Task::WaitKind::None:
                due = true;
                break;
            case Task::WaitKind::Until:
                due = !p.predicate || p.predicate();
                break;
        }
        if (due && !Resume(e, frame)) e.stopRequested = true;
    }
    Reap();
}

// A running coroutine is skipped, since destroying one that is not suspended is undefined; it goes
// in a later call. Erasing an entry does not free its frame, so destroy comes first.
void TaskScheduler::Reap() {
    auto dead = [](const std::unique_ptr<Entry>& e) { return e->stopRequested && !e->running; };
    for (auto& e : entries_)
        if (dead(e) && e->handle) {
            e->handle.destroy();
            e->handle = nullptr;
        }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

namespace {
// The interval is read after the tick, so a tick can change the delay that follows it. A zero or
// negative interval is due again at the next pass that checks it.
Task EveryLoop(std::function<float()> interval, std::function<void()> tick) {
    for (;;) {
        tick();
        co_await WaitForSeconds{interval()};
    }
}
Task AfterOnce(float seconds, std::function<void()> action) {
    co_await WaitForSeconds{seconds};
    action();
}
}  // namespace

namespace Tasks {
TaskHandle Start(Task task, const Component* owner) { return Engine::Current().tasks().Start(std::move(task), owner); }
void Stop(TaskHandle& handle) {
    if (handle) Engine::Current().tasks().Stop(handle);
    handle = TaskHandle{};
}
bool IsRunning(TaskHandle handle) { return Engine::Current().tasks().IsRunning(handle); }
TaskHandle Every(std::function<float()> interval, std::function<void()> tick, const Component* owner) {
    return Start(EveryLoop(std::move(interval), std::move(tick)), owner);
}
TaskHandle After(float seconds, std::function<void()> action, const Component* owner) {
    return Start(AfterOnce(seconds, std::move(action)), owner);
}
}  // namespace Tasks

}  // namespace engine

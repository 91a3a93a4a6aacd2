#pragma once
// Timed tasks on the main thread, written as C++20 coroutines:
//
//   engine::Task Blink(Light* l) { for (;;) { l->Toggle(); co_await engine::WaitForSeconds{0.5f}; } }
//   TaskHandle h = Tasks::Start(Blink(light), owner);
//
// A started task runs at once up to its first co_await. Waiting tasks resume once per
// frame at most, after Update. A wait of N seconds counts scaled game time from the next
// frame on (so nothing moves while the time scale is 0) and resumes on the first frame at
// which the accumulated time reaches N; the sum is kept in double precision with a tiny
// tolerance, so a 1/15 s wait at 1/60 s frames always resumes on the fourth frame.
// Tasks with an owner stop when the owner is destroyed or its object deactivated.
//
// Write tasks as free or member functions (arguments are copied into the coroutine);
// a capturing lambda coroutine dies with its lambda object, so use Tasks::Every/After.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/WeakRef.h"

namespace engine {

class Component;

struct WaitForSeconds {
    float seconds;
};
struct NextFrame {};
// Resumes on the first frame (after the current one) on which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
};

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Seconds, Frame, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double seconds = 0.0;
        std::function<bool()> predicate;
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        auto await_transform(WaitForSeconds w) {
            wait = WaitKind::Seconds;
            seconds = w.seconds;
            return std::suspend_always{};
        }
        auto await_transform(NextFrame) {
            wait = WaitKind::Frame;
            return std::suspend_always{};
        }
        auto await_transform(WaitUntil w) {
            wait = WaitKind::Until;
            predicate = std::move(w.predicate);
            return std::suspend_always{};
        }
    };

    Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Task& operator=(Task&&) = delete;
    Task(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

private:
    friend class TaskScheduler;
    explicit Task(Handle h) : handle_(h) {}
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    Handle handle_;
};

// Identifies a started task; a default handle refers to nothing.
struct TaskHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

class TaskScheduler {
public:
    TaskScheduler() = default;
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    TaskHandle Start(Task task, const Component* owner = nullptr);
    void Stop(TaskHandle handle);
    void StopAllOwnedBy(const Component* owner);
    void StopAll();
    bool IsRunning(TaskHandle handle) const;
    std::size_t RunningCount() const;

    // Resumes the tasks whose wait is over (the frame driver calls it once per frame).
    void ResumeDue(float deltaTime, std::int64_t frame);

private:
    struct Entry {
        std::uint64_t id;
        Task::Handle handle;
        const Component* owner;
        std::weak_ptr<const bool> ownerLife;
        double remaining = 0.0;
        std::int64_t suspendedFrame = 0;
        bool running = false;
        bool stopRequested = false;
    };
    // Runs the coroutine to its next wait; returns false when it finished.
    bool Resume(Entry& e, std::int64_t frame);
    void Reap();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    std::int64_t currentFrame_ = 0;
};

// Shortcuts over the current engine's scheduler.
namespace Tasks {
TaskHandle Start(Task task, const Component* owner = nullptr);
void Stop(TaskHandle& handle);  // also clears the handle
bool IsRunning(TaskHandle handle);
// Calls `tick` at once, then again every `interval()` seconds (read before each wait).
TaskHandle Every(std::function<float()> interval, std::function<void()> tick, const Component* owner = nullptr);
// Calls `action` once after `seconds` of game time.
TaskHandle After(float seconds, std::function<void()> action, const Component* owner = nullptr);
}  // namespace Tasks

}  // namespace engine

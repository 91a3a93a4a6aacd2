#pragma once
// Where a frame's time goes, for the benchmarks: physics (the step, controller moves and
// queries), the component passes, the animator and the footballers' decisions. Off unless a
// benchmark switches it on; then every section boundary reads the clock once.
//
// Sections nest and each keeps its own (exclusive) time: a ray cast made by a decision counts
// as physics, and the decision's own time resumes after it.

#include <array>
#include <cstdint>

namespace engine {

enum class ProfileSection : std::uint8_t {
    Other,       // outside every section (the frame driver, the runner)
    Components,  // the FixedUpdate, Update and LateUpdate passes
    Physics,
    Animator,
    Decisions,  // state machine ticks and the timed tasks that run decisions
    Count
};

class Profile {
public:
    static bool Enabled() { return enabled_; }
    // Starts (or stops) counting; starting clears what was counted.
    static void SetEnabled(bool on);
    static double Seconds(ProfileSection section);
    static const char* Name(ProfileSection section);

    // Time spent between construction and destruction goes to `section`.
    class Scope {
    public:
        explicit Scope(ProfileSection section) {
            if (enabled_) Enter(section);
            active_ = enabled_;
        }
        ~Scope() {
            if (active_) Leave();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool active_;
    };

private:
    static void Enter(ProfileSection section);
    static void Leave();

    static inline bool enabled_ = false;
};

}  // namespace engine

/*
 * Measures how much time each section takes by charging the interval between two boundaries to
 * whichever section was running. Entering, leaving and reading first add the time since the shared
 * mark, then change or read the stack, so a nested section's time is kept out of its parent's. The
 * state is one unsynchronized global, so calls belong on a single thread.
 */
#include "engine/core/Profile.h"

#include <chrono>

namespace engine {
namespace {

constexpr int kDepth = 32;
constexpr std::size_t kSections = static_cast<std::size_t>(ProfileSection::Count);

struct State {
    std::array<std::int64_t, kSections> ns{};
    std::array<ProfileSection, kDepth> stack{};
    int depth = 0;     // stack[depth] is the running section; stack[0] stays Other
    int overflow = 0;  // scopes entered beyond the stack: their time stays with the top
    std::int64_t mark = 0;
};
State g_state;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Charges the time since the last boundary to the running section.
void Charge(State& s) {
    const std::int64_t now = Now();
    s.ns[static_cast<std::size_t>(s.stack[static_cast<std::size_t>(s.depth)])] += now - s.mark;
    s.mark = now;
}

}  // namespace

// Both directions wipe the totals, so read the results before switching off.
void Profile::SetEnabled(bool on) {
    enabled_ = on;
    g_state = State{};
    g_state.mark = Now();
}

void Profile::Enter(ProfileSection section) {
    State& s = g_state;
    Charge(s);
    // Slot 0 is reserved, so 31 nested sections fit: at depth 31, 31 + 1 >= 32 sends the next one
    // to the overflow count.
    if (s.depth + 1 >= kDepth) {
        ++s.overflow;  // deeper than any real nesting
        return;
    }
    s.stack[static_cast<std::size_t>(++s.depth)] = section;
}

void Profile::Leave() {
    State& s = g_state;
    Charge(s);
    // Overflowed scopes were entered last, so they unwind first. The depth check covers a scope
    // still open when SetEnabled emptied the stack.
    if (s.overflow > 0)
        --s.overflow;
    else if (s.depth > 0)
        --s.depth;
}

double Profile::Seconds(ProfileSection section) {
    if (enabled_) Charge(g_state);
    return static_cast<double>(g_state.ns[static_cast<std::size_t>(section)]) * 1e-9;
}

const char* Profile::Name(ProfileSection section) {
    switch (section) {
        case ProfileSection::Other:
            return "other";
        case ProfileSection::Components:
            return "components";
        case ProfileSection::Physics:
            return "physics";
        case ProfileSection::Animator:
            return "animator";
        case ProfileSection::Decisions:
            return "decisions";
        case ProfileSection::Count:
            break;
    }
    return "?";
}

}  // namespace engine

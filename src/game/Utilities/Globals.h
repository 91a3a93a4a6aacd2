#pragma once
// Game-wide constants of the match engine.

#include <string>

struct Globals {
    // A footballer farther than this from its own goal counts as too far from it (metres).
    static constexpr float MaxWanderDistanceFromGoal = 30.0f;
    // Base of the randomised interval at which a goalkeeper picks a new position (seconds).
    static constexpr float MaxProtectGoalWaitTime = 1.0f;
    // How long a footballer stays in its recover-from-kick state (seconds).
    static constexpr float RecoverFromKickWaitTime = 0.5f;
    // Physics layer of the penalty-area volumes.
    static inline const std::string EighteenAreaLayerMask = "EighteenArea";
};

#pragma once
// After the strike: a short pause, and the kick animation allowed to finish, before the
// footballer goes home.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::kick_ball {

class RecoverFromKick : public InFieldPlayerState {
public:
    // The kick layer is back in its empty state well within this after the pause; if it is
    // not (a clip stuck in it), the footballer leaves anyway. While it stays here its team
    // still counts it as the player on the ball and sends nobody after a loose one.
    static constexpr float kMaxKickLayerWaitTime = 2.0f;

    void Enter() override;
    void Execute() override;

    float _waitTime = 0.0f;
    // Seconds waited for the kick layer after the pause.
    float _kickLayerWaitTime = 0.0f;

private:
    bool KickLayerIsIdle() const;
};

}  // namespace infield::kick_ball

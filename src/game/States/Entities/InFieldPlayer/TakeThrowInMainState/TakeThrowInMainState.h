#pragma once
// The thrower of a throw-in: it lifts the ball above its head, thinks for a moment, turns
// to a team-mate if it has to and throws. It hears no instruction of its own: its team
// sends it home once the ball is away.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield {

class TakeThrowInMainState : public InFieldPlayerHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;

    // The ball is held (kinematic, above the thrower's head) from the preparation until the
    // release. A thrower taken out of the throw before it let go puts the ball down at its
    // feet rather than leaving it frozen in the air.
    bool IsHoldingBall() const { return _isHoldingBall; }
    void SetIsHoldingBall(bool v) { _isHoldingBall = v; }

    float _cachedMaxWonderDistance = 0.0f;
    bool _isHoldingBall = false;
};

}  // namespace infield

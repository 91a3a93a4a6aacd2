#pragma once
// The supporter stands for a moment, watching the ball, before it decides again.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::support_corner_kick {

class WaitAtAttackCornerKickPoint : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float _waitTime = 0.0f;
};

}  // namespace infield::support_corner_kick

#pragma once
// The defender stands for a moment, watching the ball, before it decides again.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::defend_corner_kick {

class WaitAtDefendCornerKickPoint : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float _waitTime = 0.0f;
};

}  // namespace infield::defend_corner_kick

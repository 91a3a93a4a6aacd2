#pragma once
// Taking the shot: the shot animation starts, and the ball is struck on its contact frame.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::kick_ball {

class ShootBall : public InFieldPlayerState {
public:
    // As for passes: the contact frame comes within 0.4 s; past this the ball is struck
    // without it.
    static constexpr float kMaxContactWaitTime = 1.0f;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    // Seconds since the shot animation was asked for.
    float _contactWaitTime = 0.0f;

private:
    void Instance_OnInstructedToInteractWithBall();
};

}  // namespace infield::kick_ball

#pragma once
// Playing the pass: the pass animation starts, and the ball is kicked on its contact frame.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::kick_ball {

class PassBall : public InFieldPlayerState {
public:
    // The contact frame comes well inside this (under 0.4 s into the clip). A footballer
    // whose animation never gets there (no animator, or the kick layer busy) strikes the
    // ball anyway once it has passed, rather than standing over it for good.
    static constexpr float kMaxContactWaitTime = 1.0f;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    // Seconds since the pass animation was asked for.
    float _contactWaitTime = 0.0f;

private:
    void Instance_OnInstructedToInteractWithBall();
};

}  // namespace infield::kick_ball

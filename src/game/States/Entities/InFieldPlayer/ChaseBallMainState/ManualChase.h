#pragma once
// The user's chaser: the stick steers it, and holding "ShortPass/Press" lets it run at the
// ball by itself.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::chase_ball {

class ManualChase : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // Press mode: "ShortPass/Press" is held and the footballer runs at the ball.
    bool _updateLogic = false;
    engine::Vec3 SteeringTarget;

private:
    void ApplySprintRule();
    // Tackles the holder or takes the ball when it is within reach.
    void TakeControlOfBall();
};

}  // namespace infield::chase_ball

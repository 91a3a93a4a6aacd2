#pragma once
// Turning toward the kick target with the ball held at the feet. A turn that takes too long
// is given up: the holder dribbles on and decides again.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::kick_ball {

class RotateToFaceTarget : public InFieldPlayerState {
public:
    // Within this many degrees of the facing the target counts as in front.
    static constexpr float kFacingAngle = 15.0f;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    float _waitTime = 0.0f;
    engine::Vec3 _kickTarget;

private:
    bool IsFacingTarget() const;
    void Instance_OnTackled();
    void Instance_OnBallTakenOver();
};

}  // namespace infield::kick_ball

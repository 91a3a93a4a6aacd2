#pragma once
// Standing in the marking position, turned to the ball, until the position moves.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::pick_out_threat {

class WaitAtThreatPosition : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    const engine::Vec3& SteeringTarget() const { return _steeringTarget; }
    void SetSteeringTarget(const engine::Vec3& v) { _steeringTarget = v; }

    engine::Vec3 _steeringTarget;
};

}  // namespace infield::pick_out_threat

#pragma once
// Standing on the support spot, turned to the ball, until the spot is somewhere else.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::support_attacker {

class WaitAtSupportSpot : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    const engine::Vec3& SteeringTarget() const { return _steeringTarget; }
    void SetSteeringTarget(const engine::Vec3& v) { _steeringTarget = v; }

    engine::Vec3 _steeringTarget;
};

}  // namespace infield::support_attacker

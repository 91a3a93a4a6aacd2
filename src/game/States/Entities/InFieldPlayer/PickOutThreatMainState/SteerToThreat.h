#pragma once
// Running to the marking position at the speed the main state chose.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::pick_out_threat {

class SteerToThreat : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    bool IsSprinting() const { return _isSprinting; }
    void SetIsSprinting(bool v) { _isSprinting = v; }
    float SteeringSpeed() const { return _steeringSpeed; }
    void SetSteeringSpeed(float v) { _steeringSpeed = v; }
    const engine::Vec3& SteeringTarget() const { return _steeringTarget; }
    void SetSteeringTarget(const engine::Vec3& v) { _steeringTarget = v; }

    bool _isSprinting = false;
    float _steeringSpeed = 0.0f;
    engine::Vec3 _steeringTarget;
};

}  // namespace infield::pick_out_threat

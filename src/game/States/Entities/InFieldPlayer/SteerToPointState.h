#pragma once
// Running to a point at the speed the main state chose, then handing over to the state
// that waits there (the support spot or the marking position).

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield {

class SteerToPointState : public InFieldPlayerState {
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

protected:
    // Changes the own machine to the state that waits at the point.
    virtual void OnArrived() = 0;
};

}  // namespace infield

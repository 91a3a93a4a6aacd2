#pragma once
// Running to the pass target, fast enough to be there in time; a receiver that cannot make
// it even at the speed it chose runs at the ball instead.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::receive_ball {

// `speed` limited to what the footballer runs: no slower than its jog, no faster than its
// sprint. A speed that is not a number (no distance in no time) counts as a jog.
float LimitRunSpeed(const Player& player, float speed);

class SteerToReceiveTarget : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    // Copy of the main state's waiting time.
    float BallTime() const { return _ballTime; }
    void SetBallTime(float v) { _ballTime = v; }
    const engine::Vec3& SteeringTarget() const { return _steeringTarget; }
    void SetSteeringTarget(const engine::Vec3& v) { _steeringTarget = v; }

    float _ballTime = 0.0f;
    engine::Vec3 _steeringTarget;
    bool _isSprinting = false;
    bool _isNoLongeSteeringToTarget = false;
    float _speed = 0.0f;
    float _timeToTarget = 0.0f;
    float _distance = 0.0f;
    float _targetSpeed = 0.0f;
    engine::Vec3 _targetPosition;
    engine::Vec3 _targetVelocity;
    engine::Vec3 _targetFuturePosition;
};

}  // namespace infield::receive_ball

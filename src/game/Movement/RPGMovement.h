#pragma once
// Moves and turns a footballer (outfield player or goalkeeper). States never touch the
// footballer's transform: they set where to go and how fast, where to face, and switch
// steering and tracking on or off; this component applies that every frame through the
// footballer's character controller.

#include "engine/scene/Component.h"
#include "engine/core/Math.h"

namespace engine {
class CharacterController;
}

class RPGMovement : public engine::Component {
public:
    using Vec3 = engine::Vec3;

    void Awake() override;
    void Update() override;

    // `agility` is accepted for the callers' sake; turning uses rotationSpeed alone.
    void Init(float acceleration, float agility, float rotationSpeed, float speed);

    void SetMoveDirection(const Vec3& direction) { MovementDirection = direction; }
    // Towards a point on the ground from where the footballer stands now.
    void SetMoveTarget(const Vec3& target);
    void SetRotateFaceDirection(const Vec3& direction) { RotationDirection = direction; }
    void SetRotateFacePosition(const Vec3& target);
    void SetSteeringOn() { Steer = true; }
    // Keeps CurrentSpeed: the footballer stops because Move no longer runs.
    void SetSteeringOff() { Steer = false; }
    void SetTrackingOn() { Track = true; }
    void SetTrackingOff() { Track = false; }

    // One frame of running along MovementDirection at CurrentSpeed.
    void Move();
    // One frame of turning towards `direction`.
    void Rotate(const Vec3& direction);

    float Acceleration = 1.0f;
    float RotationSpeed = 3.0f;
    float Speed = 4.0f;
    bool LimitPlayerRotation = false;
    bool Steer = false;
    bool Track = false;
    float CurrentSpeed = 0.0f;
    Vec3 MovementDirection;
    Vec3 RotationDirection;
    engine::CharacterController* CharacterController = nullptr;
    // Speed given to the last Init: the footballer's top (sprint) speed.
    float _initSpeed = 0.0f;

private:
    // The last turn's inputs and result. A footballer facing one way while standing or
    // running straight asks for the same turn frame after frame; the same inputs give the
    // same rotation, so it is reused rather than worked out again.
    struct TurnMemo {
        Vec3 direction;
        engine::Quat from;
        float step = 0.0f;
        bool leadLimited = false;
        engine::Quat result;
        bool valid = false;
    };
    TurnMemo _lastTurn;
};

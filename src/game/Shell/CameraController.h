#pragma once
// The match camera: follows its target (the ball) from the side of the pitch at a fixed
// height, never faster than a set speed, within a band along the pitch. Set pieces place it
// directly with CalculateNextPosition and SetPosition.

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "game/Utilities/Singleton.h"

class CameraController : public Singleton<CameraController> {
public:
    using Vec3 = engine::Vec3;

    // --- authored ---
    bool _canAutoFollowTarget = true;
    // Added to the target's x.
    float _distanceFollow = 15.0f;
    // Largest and smallest camera x (the smallest wins when they cross).
    float _distanceMaxXDisplacement = 20.0f;
    float _distanceMinXDisplacement = 20.0f;
    // How far along z the camera may move from where it started, either way.
    float _distanceMaxZDisplacement = 30.0f;
    // Above the target's starting height.
    float _height = 15.0f;
    // Metres per second.
    float _speedFollow = 3.0f;
    engine::Transform* _target = nullptr;

    // --- worked out at creation ---
    float _distanceMaxZ = 0.0f;
    float _distanceMinZ = 0.0f;
    float _cameraHeight = 0.0f;

    void Awake() override;
    void LateUpdate() override;

    // Where the camera belongs for a target at its current x and a point of interest at
    // refPosition.z.
    Vec3 CalculateNextPosition(Vec3 refPosition) const;
    Vec3 CalculateNextPosition() const;

    bool CanAutoFollowTarget() const { return _canAutoFollowTarget; }
    void SetCanAutoFollowTarget(bool v) { _canAutoFollowTarget = v; }
    engine::Transform* Target() const { return _target; }
    void SetTarget(engine::Transform* t) { _target = t; }
    Vec3 Position() const { return transform().position(); }
    void SetPosition(Vec3 p) { transform().SetPosition(p); }
};

/*
 * Turns the target's position into a camera position: Awake fixes the height and the z band once,
 * CalculateNextPosition clamps a goal to them, and LateUpdate steps towards that goal.
 */
#include "game/Shell/CameraController.h"

#include <algorithm>

#include "engine/core/Time.h"

using engine::Vec3;

void CameraController::Awake() {
    if (!SingletonAwake()) return;
    const float startZ = transform().position().z;
    _distanceMaxZ = startZ + _distanceMaxZDisplacement;
    _distanceMinZ = startZ - _distanceMaxZDisplacement;
    _cameraHeight = (_target ? _target->position().y : 0.0f) + _height;
}

Vec3 CameraController::CalculateNextPosition(Vec3 refPosition) const {
    // Without a target the camera keeps to the point of interest itself.
    const float targetX = _target ? _target->position().x : refPosition.x;
    // The upper limit is applied first, so the lower one has the last word: with the defaults, a
    // target at x = 0 gives 15, which the minimum then raises to 20.
    float x = std::min(targetX + _distanceFollow, _distanceMaxXDisplacement);
    x = std::max(x, _distanceMinXDisplacement);
    const float z = engine::Mathf::Clamp(refPosition.z, _distanceMinZ, _distanceMaxZ);
    return Vec3(x, _cameraHeight, z);
}

Vec3 CameraController::CalculateNextPosition() const {
    return CalculateNextPosition(_target ? _target->position() : Position());
}

void CameraController::LateUpdate() {
    if (!_canAutoFollowTarget || !_target) return;
    const Vec3 goal = CalculateNextPosition(_target->position());
    // Scaled by frame time: at speed 3 and a frame of 0.02 s the step is at most 0.06.
    SetPosition(Vec3::MoveTowards(Position(), goal, _speedFollow * engine::Time::deltaTime()));
}

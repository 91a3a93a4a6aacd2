#include "game/Movement/RPGMovement.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/core/Time.h"

using engine::Quat;
using engine::Vec3;

void RPGMovement::Awake() {
    CharacterController = GetComponent<engine::CharacterController>();
    CurrentSpeed = 0.0f;
}

void RPGMovement::Init(float acceleration, float /*agility*/, float rotationSpeed, float speed) {
    Acceleration = acceleration;
    RotationSpeed = rotationSpeed;
    Speed = speed;
    _initSpeed = speed;
}

void RPGMovement::SetMoveTarget(const Vec3& target) {
    const Vec3 p = transform().position();
    MovementDirection = Vec3(target.x - p.x, 0.0f, target.z - p.z);
}

void RPGMovement::SetRotateFacePosition(const Vec3& target) {
    const Vec3 p = transform().position();
    RotationDirection = Vec3(target.x - p.x, 0.0f, target.z - p.z);
}

void RPGMovement::Update() {
    // Footballers run on the ground: one lifted by a collision comes straight back down.
    const Vec3 p = transform().position();
    if (p.y > 0.0f) transform().SetPosition(Vec3(p.x, 0.0f, p.z));
    if (Steer) Move();
    if (Track) Rotate(RotationDirection);
}

void RPGMovement::Move() {
    // The allowance grows with the time the game has been running, so after the first
    // seconds a footballer takes on a new speed at once.
    const float allowance = Acceleration * static_cast<float>(engine::Time::time());
    CurrentSpeed = engine::Mathf::MoveTowards(CurrentSpeed, Speed, allowance);

    const Vec3 d = MovementDirection.normalized();
    if (LimitPlayerRotation) {
        const float c = Vec3::Dot(transform().forward(), d);
        CurrentSpeed *= c > 0.6f ? c : 0.0f;
    }
    const Vec3 delta = d * CurrentSpeed * engine::Time::deltaTime();
    if (CharacterController)
        CharacterController->Move(delta);
    else
        transform().SetPosition(transform().position() + delta);
}

namespace {
// Bit for bit: the reused turn must be the one the same arithmetic would give, signed zeros
// included.
bool SameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }
bool SameBits(const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof(Quat)) == 0; }
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }
}  // namespace

void RPGMovement::Rotate(const Vec3& direction) {
    if (direction.magnitude() < 0.01f) return;
    const Quat current = transform().rotation();
    const float step = RotationSpeed * engine::Time::deltaTime();
    const bool leadLimited = CurrentSpeed > _initSpeed;
    TurnMemo& m = _lastTurn;
    if (!(m.valid && SameBits(m.step, step) && m.leadLimited == leadLimited && SameBits(m.direction, direction) &&
          SameBits(m.from, current))) {
        Quat target = Quat::LookRotation(direction, Vec3::up());
        if (leadLimited) {
            // Faster than top speed (a sprint boost): the aim may lead by at most 15 degrees.
            const float a = Quat::Angle(current, target);
            if (a > 15.0f) target = Quat::Slerp(current, target, std::min(15.0f / a, 1.0f));
        }
        m = {direction, current, step, leadLimited, Quat::Lerp(current, target, step), true};
    }
    transform().SetRotation(m.result);
}

/*
 * Moves the match ball by setting its body's velocity, and predicts its path with
 * constant-acceleration formulas. Awake has to run first: it caches the body, collider, ground
 * mask and ray length and turns the friction negative. Each physics step then slows the ball while
 * a ray finds ground under it, and each kick sets the velocity before it raises OnBallLaunched.
 * The same _friction serves as a force and, in the predictions, as an acceleration, so the two
 * agree only for a body of unit mass.
 */
#include "game/Entities/Ball.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/core/Time.h"

using engine::Vec3;

void Ball::Awake() {
    if (!SingletonAwake()) return;
    Rigidbody = GetComponent<engine::Rigidbody>();
    SphereCollider = GetComponent<engine::SphereCollider>();
    if (!Rigidbody || !SphereCollider)
        engine::Log::Error("Ball '" + gameObject().name() + "' needs a Rigidbody and a SphereCollider on its object");
    _groundMask = static_cast<int>(engine::Layers::GetMask(_groundMaskName));
    // The ray starts at the ball's centre, so this length reaches 0.05 below its lowest point and
    // still finds the ground across a small gap.
    _rayCastDistance = Radius() + 0.05f;
    // TimeToCoverDistance and FindPower rely on the negative sign (3 becomes -3). SetFriction
    // stores its value as given, so later callers must pass it negative.
    if (_friction >= 0.0f) _friction = -_friction;
}

void Ball::FixedUpdate() { ApplyFriction(); }

void Ball::Update() {
    if (!_isAutoRotatingBall || !Rigidbody || !BallModel) return;
    const float s = Rigidbody->velocity().magnitude();
    RotateBallModel(BallModel->transform().right(), s > 0.01f ? s * 200.0f : 0.0f);
}

float Ball::Radius() const { return SphereCollider ? SphereCollider->radius : 0.0f; }

Vec3 Ball::Position() const { return transform().position(); }

void Ball::SetPosition(const Vec3& position) {
    if (Rigidbody)
        Rigidbody->SetPosition(position);
    else
        transform().SetPosition(position);
}

Vec3 Ball::NormalizedPosition() const { return Position().Flat(); }

void Ball::SetNormalizedPosition(const Vec3& position) { SetPosition(position.Flat()); }

void Ball::SetVelocity(const Vec3& v) {
    if (Rigidbody) Rigidbody->SetVelocity(v);
}

void Ball::ApplyFriction() {
    if (!Rigidbody) return;
    const Vec3 v = Rigidbody->velocity();
    const float speed = v.magnitude();
    _frictionVector = speed > 0.00001f ? Vec3(v.x / speed, 0.0f, v.z / speed) * _friction : Vec3::zero();

    engine::RaycastHit hit;
    const Vec3 origin = Position() + Vec3::up() * Radius();
    _isGrounded = engine::Physics::Raycast(origin, Vec3::down(), hit, _rayCastDistance,
                                           static_cast<engine::LayerMask>(_groundMask));
    if (!_isGrounded) return;

    // Friction stops a rolling ball; it never pushes it back. In the last step before the
    // ball comes to rest the force only takes away what speed is left, otherwise the ball
    // would rock to and fro and creep on.
    const float dt = engine::Time::fixedDeltaTime();
    const float horizontal = std::sqrt(v.x * v.x + v.z * v.z);
    const float mass = Rigidbody->mass;
    const float change = _frictionVector.magnitude() * dt / mass;
    // With unit mass, friction -3 and a step of 0.02 s, the full force takes 0.06 m/s. A ball
    // rolling at 0.03 m/s gets it halved to 1.5, which takes exactly the 0.03 that is left.
    if (change > horizontal && change > 0.0f) _frictionVector *= horizontal / change;
    Rigidbody->AddForce(_frictionVector);
}

void Ball::Trap() {
    if (!Rigidbody) return;
    Rigidbody->SetAngularVelocity(Vec3::zero());
    Rigidbody->SetVelocity(Vec3::zero());
}

void Ball::EnablePhysics() {
    if (!Rigidbody) return;
    Rigidbody->SetIsKinematic(false);
    Rigidbody->SetUseGravity(true);
}

void Ball::DisablePhysics() {
    if (!Rigidbody) return;
    Rigidbody->SetIsKinematic(true);
    Rigidbody->SetUseGravity(false);
}

void Ball::RotateBallModel(const Vec3& axis, float rotSpeed) {
    const float radius = Radius();
    if (!BallModel || radius <= 0.0f || rotSpeed == 0.0f) return;
    // The turn of a ball rolling without slipping: angle = distance / radius.
    const float speed = rotSpeed / 200.0f;
    // At 5 m/s, with a radius of 0.1 and a frame of 0.02 s, the ball covers one radius, so the
    // model turns one radian, about 57.3 degrees.
    const float degrees = speed * engine::Time::deltaTime() / radius * engine::Mathf::Rad2Deg;
    BallModel->transform().Rotate(axis, degrees, true);
}

void Ball::KickInDirection(const Vec3& direction, float power) {
    SetVelocity(direction.normalized() * power);
    OnBallLaunched.Invoke(0.0f, 0.0f, Vec3::zero(), Vec3::zero());
}

void Ball::KickToPoint(const Vec3& to, float power) {
    const Vec3 p = NormalizedPosition();
    const Vec3 d = to - p;
    const float l = d.magnitude();
    Vec3 v(0.0f, power * 0.015f, 0.0f);
    if (l > 0.00001f) {
        v.x = d.x / l * power;
        v.z = d.z / l * power;
    }
    SetVelocity(v);
    OnBallLaunched.Invoke(0.0f, power, NormalizedPosition(), to);
}

void Ball::LaunchToPoint(const Vec3& final, float power) {
    const Vec3 initial = Position();
    const float dx = final.x - initial.x;
    const float dz = final.z - initial.z;
    const float a = std::sqrt(dx * dx + dz * dz);
    const float ux = a > 0.00001f ? dx / a : 0.0f;
    const float uz = a > 0.00001f ? dz / a : 0.0f;
    const float flightTime = a / power;
    if (!(flightTime > 0.0f) || !std::isfinite(flightTime)) {
        // Nothing to fly across (the target is straight above or below) or no speed to do
        // it with: the division below would give the body an infinite or undefined velocity,
        // so the ball stays put instead.
        SetVelocity(Vec3::zero());
        OnBallLaunched.Invoke(0.0f, power, initial, final);
        return;
    }
    const float g = engine::Physics::gravity().y;
    // The vertical speed solves height = vy * t + g * t * t / 2 for vy, with g negative. With g =
    // -9.81, a target 20 m away at the ball's height and a power of 10 give t = 2 s and vy = 9.81
    // m/s.
    SetVelocity(
        Vec3(a * ux / flightTime, (final.y - initial.y) / flightTime - 0.5f * g * flightTime, a * uz / flightTime));
    OnBallLaunched.Invoke(flightTime, power, initial, final);
}

Vec3 Ball::FuturePosition(float time) const {
    const Vec3 v = Rigidbody ? Rigidbody->velocity() : Vec3::zero();
    const Vec3 p = Position();
    const float h = std::sqrt(v.x * v.x + v.z * v.z);
    const float ux = h > 0.00001f ? v.x / h : 0.0f;
    const float uz = h > 0.00001f ? v.z / h : 0.0f;
    const float g = engine::Physics::gravity().y;
    return Vec3(p.x + h * ux * time, p.y + v.y * time + 0.5f * g * time * time, p.z + h * uz * time);
}

float Ball::TimeToCoverDistance(const Vec3& from, const Vec3& to, float initialVelocity, bool factorInFriction) const {
    const float d = Vec3::Distance(from, to);
    const float u = initialVelocity;
    if (!factorInFriction || _friction == 0.0f) return d / u;
    // The squared speed left after d metres. With u = 10, d = 6 and friction -3 it is 64, and the
    // time is (8 - 10) / -3 = 0.67 s. With u = 6 it is 0, so a ball that would stop right at the
    // target also gives -1.
    const float disc = u * u + 2.0f * _friction * d;
    if (disc <= 0.0f) return -1.0f;
    return (std::sqrt(disc) - u) / _friction;
}

float Ball::FindPower(const Vec3& from, const Vec3& to, float finalVelocity) const {
    const float d = Vec3::Distance(from, to);
    // Friction is negative, so the subtraction adds: arriving at 8 m/s after 6 m with friction -3
    // takes sqrt(64 + 36) = 10 m/s.
    return std::sqrt(finalVelocity * finalVelocity - 2.0f * _friction * d);
}

#pragma once
// The match ball. Physics moves it; the game adds its own rolling friction, the kicks that set
// its velocity, and the closed-form predictions (where it will be, how long it needs to get
// somewhere, how hard to kick it) on which passes, shots, interceptions and support runs are
// built. It also records who controls it and who touched it last.
//
// Set-up the predictions rely on: the object's origin is the ball's lowest point (sphere
// collider centre (0, radius, 0)), the body has unit mass and no drag, and the ball's material
// has friction 0 combined by minimum, so that contact with the ground takes no speed and the
// only deceleration on the ground is `Friction`.

#include <string>

#include "engine/scene/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/Entities/Shot.h"
#include "game/Utilities/Singleton.h"

namespace engine {
class GameObject;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace engine

class Player;

// Six points on a ball's surface where hands or feet are placed by inverse kinematics.
struct IKTargets {
    engine::Transform* _ikTargetBack = nullptr;
    engine::Transform* _ikTargetBottom = nullptr;
    engine::Transform* _ikTargetFront = nullptr;
    engine::Transform* _ikTargetLeft = nullptr;
    engine::Transform* _ikTargetRight = nullptr;
    engine::Transform* _ikTargetTop = nullptr;

    engine::Transform* IkTargetBack() const { return _ikTargetBack; }
    engine::Transform* IkTargetBottom() const { return _ikTargetBottom; }
    engine::Transform* IkTargetFront() const { return _ikTargetFront; }
    engine::Transform* IkTargetLeft() const { return _ikTargetLeft; }
    engine::Transform* IkTargetRight() const { return _ikTargetRight; }
    engine::Transform* IkTargetTop() const { return _ikTargetTop; }
};

// A stand-in with the ball's IK points; goalkeepers move theirs onto a predicted ball
// position and aim their hands at it.
class BallReference : public engine::Component {
public:
    const IKTargets& BallIkTargets() const { return _ballIkTargets; }
    void SetBallIkTargets(const IKTargets& targets) { _ballIkTargets = targets; }

    IKTargets _ballIkTargets;
};

class Ball : public Singleton<Ball> {
public:
    using Vec3 = engine::Vec3;

    void Awake() override;
    // Each physics step: the rolling friction.
    void FixedUpdate() override;
    // Each frame: the model's spin while auto-rotation is on.
    void Update() override;

    // Deceleration on the ground in m/s², stored negative from creation on.
    float Friction() const { return _friction; }
    void SetFriction(float v) { _friction = v; }
    bool IsAutoRotatingBall() const { return _isAutoRotatingBall; }
    void SetIsAutoRotatingBall(bool v) { _isAutoRotatingBall = v; }

    // World position (the ball's lowest point). Setting it teleports the body.
    Vec3 Position() const;
    void SetPosition(const Vec3& position);
    // The position on the ground (y = 0); setting it puts the ball down at (x, 0, z).
    Vec3 NormalizedPosition() const;
    void SetNormalizedPosition(const Vec3& position);

    void ApplyFriction();
    // No linear or angular velocity.
    void Trap();
    // Simulated again, with gravity.
    void EnablePhysics();
    // Kinematic, without gravity: code places the ball (a footballer dribbling, a keeper's
    // hands).
    void DisablePhysics();
    // Spins the model about `axis` (world) as a ball rolling at rotSpeed / 200 m/s turns in
    // this frame. Callers pass a speed × 200.
    void RotateBallModel(const Vec3& axis, float rotSpeed);

    void KickInDirection(const Vec3& direction, float power);
    // A ground pass with a small lift; `power` is the speed along the ground.
    void KickToPoint(const Vec3& to, float power);
    // A ballistic flight that reaches `final` (height included) with `power` as horizontal
    // speed, ignoring friction.
    void LaunchToPoint(const Vec3& final, float power);

    // Ballistic prediction from the current velocity; no friction, no bounces.
    Vec3 FuturePosition(float time) const;
    // Seconds for a ball kicked at `initialVelocity` to get from `from` to `to`; -1 when
    // friction stops it first.
    float TimeToCoverDistance(const Vec3& from, const Vec3& to, float initialVelocity, bool factorInFriction) const;
    // Kick speed that decelerates to `finalVelocity` exactly at `to`.
    float FindPower(const Vec3& from, const Vec3& to, float finalVelocity) const;

    // ---------------------------------------------------------------- authored
    float _friction = 3.0f;
    std::string _groundMaskName;
    engine::GameObject* BallModel = nullptr;
    IKTargets BallIkTargets;
    bool _isAutoRotatingBall = false;

    // ---------------------------------------------------------------- working values
    bool _isGrounded = false;
    float _rayCastDistance = 0.0f;
    int _groundMask = 0;
    Vec3 _frictionVector;
    Player* CurrentOwner = nullptr;
    Player* OwnerWithLastTouch = nullptr;
    engine::Rigidbody* Rigidbody = nullptr;
    engine::SphereCollider* SphereCollider = nullptr;

    engine::Event<const Shot&> OnBallShot;
    // flightTime, velocity, initial, target
    engine::Event<float, float, Vec3, Vec3> OnBallLaunched;

private:
    void SetVelocity(const Vec3& v);
    float Radius() const;
};

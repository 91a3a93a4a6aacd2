#pragma once
// Rigid bodies, colliders, character controllers, trigger volumes and scene queries.
// Game code sees only these classes; Bullet stays inside the engine (PhysicsWorld.cpp and
// friends). Gravity is -9.81 m/s^2 along y; one physics step per fixed step of the frame
// driver; the same inputs give the same trajectories.
//
// Messages reach every component on the objects involved, after each physics step:
//   Component::OnTriggerEnter(Collider& other)  on the trigger's object and on the entering
//                                               collider's object (once per entry; also for
//                                               kinematic and teleported bodies)
//   Component::OnTriggerExit(Collider& other)
//   Component::OnCollisionEnter(const Collision&) on both objects when contact between two
//                                               solid colliders begins and at least one of
//                                               them belongs to a simulated (non-kinematic)
//                                               Rigidbody: the ball touching a footballer's
//                                               controller, a post or the ground
//   Component::OnControllerColliderHit(hit)     on the controller's object, during Move()
// Messages go to enabled components of active objects, in a fixed order, so that runs
// repeat exactly. Trigger messages need at least one side that moves (a Rigidbody, kinematic
// or not, or a CharacterController); a static trigger next to static geometry says nothing.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/core/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class CharacterController;
class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class QueryTriggerInteraction { Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
    GameObject* gameObject() const;
    Transform* transform() const;
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    Vec3 point;                      // first contact point
    Vec3 normal;                     // from the other collider towards this one
    Vec3 relativeVelocity;           // this one's velocity minus the other's, before contact
    GameObject* gameObject() const;
};

struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;  // what the controller ran into
    Vec3 point;
    Vec3 normal;
    Vec3 moveDirection;
    float moveLength = 0.0f;
    GameObject* gameObject() const;
    Rigidbody* rigidbody() const;
};

// How two touching materials combine a value. When the two colliders ask for different
// modes, the later one in this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// Material of a collider; by default combined as the average of the two touching colliders.
// A ball that must roll without losing speed to contact friction uses friction 0 with
// frictionCombine Minimum, so that whatever it touches adds no friction either.
struct PhysicMaterial {
    float friction = 0.5f;
    float restitution = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

// Base of all shapes. A collider without a Rigidbody on its object is static geometry
// (or, with isTrigger, a static trigger volume).
class Collider : public Component {
public:
    Collider();
    bool isTrigger = false;
    PhysicMaterial material;
    // Local offset of the shape from the object's origin.
    Vec3 center;

    // The enabled Rigidbody on the same object, if any (a body and its shape share an object).
    Rigidbody* attachedRigidbody() const;
    void OnEnable() override;
    void OnDisable() override;
    ~Collider() override;

    // World-space bounds (axis aligned).
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

protected:
    friend class PhysicsWorld;
    friend class Rigidbody;
    std::unique_ptr<Impl> impl_;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
};

// Upright capsule (along local y); height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
};

// Infinite plane through the object's origin with normal = its up (static ground).
class PlaneCollider : public Collider {};

// A simulated body. Its shape is the first solid collider on the same object (further
// colliders there, triggers included, follow the body). The centre of mass is the centre of
// that shape, so a ball whose pivot sits at its lowest point (collider centre (0, r, 0))
// still spins about its middle.
class Rigidbody : public Component {
public:
    Rigidbody();
    float mass = 1.0f;
    // Exponential decay rates of the velocities, per second.
    float drag = 0.0f;
    float angularDrag = 0.05f;

    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 angularVelocity() const;
    void SetAngularVelocity(const Vec3& w);
    // Force and Acceleration act during the next physics step; Impulse and VelocityChange
    // change the velocity at once. Kinematic bodies ignore all four.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    bool isKinematic() const { return isKinematic_; }
    // A kinematic body follows its transform and pushes simulated bodies; switching it on
    // drops the body's velocities.
    void SetIsKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    // Keep the body from rotating (all axes).
    bool freezeRotation = false;

    // Teleports the body (the transform may also just be set; the next step takes it).
    void SetPosition(const Vec3& p);
    Vec3 position() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody() override;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

private:
    friend class PhysicsWorld;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    std::unique_ptr<Impl> impl_;
};

enum CollisionFlags : unsigned { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

// A kinematic capsule moved by Move(delta): it collides with static geometry and other
// controllers and slides along them. It does not fall by itself. Rigid bodies (the ball) do
// not block it; the physics step pushes them out of its way and reports the contact.
// The capsule is upright, `center` above the object's origin (a footballer standing at
// y = 0 has center (0, height / 2, 0)).
class CharacterController : public Collider {
public:
    float radius = 0.3f;
    float height = 1.8f;
    // Gap kept between the capsule and what it slides along.
    float skinWidth = 0.01f;
    // Kept with the authored set-up; the pitch is flat, so Move never climbs steps.
    float stepOffset = 0.3f;

    // Moves by `delta` (world), sliding along what it hits; raises OnControllerColliderHit
    // for each hit. Returns where it was blocked.
    unsigned Move(const Vec3& delta);
    // Metres per second of the last Move.
    Vec3 velocity() const { return velocity_; }
    bool isGrounded() const { return (lastFlags_ & CollisionBelow) != 0; }

private:
    friend class PhysicsWorld;
    Vec3 velocity_;
    unsigned lastFlags_ = CollisionNone;
};

// Scene queries against the current engine's physics world.
class Physics {
public:
    static Vec3 gravity();
    static void SetGravity(const Vec3& g);

    // maxDistance < 0 means unlimited (1 km, far beyond any stadium). Casts ignore colliders
    // they start inside of (a footballer's capsule cast does not find the footballer) and
    // report the closest hit; `mask` selects the layers that can be hit.
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = -1.0f,
                        LayerMask mask = Layers::kEverything,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = -1.0f,
                                              LayerMask mask = Layers::kEverything,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                           float maxDistance = -1.0f, LayerMask mask = Layers::kEverything,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Capsule between the centres of its two end spheres.
    static bool CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                            RaycastHit& hit, float maxDistance = -1.0f, LayerMask mask = Layers::kEverything,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Queries see transforms as they were at the last physics step or the first query of
    // the frame, whichever came later (bodies teleported through Rigidbody::SetPosition and
    // controllers moved by Move are seen at once). This makes code that moved transforms
    // by hand visible to the next query straight away.
    static void SyncTransforms();
    // Which layers collide with which (all by default); symmetric.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

// The engine module that owns the Bullet world. Add one to the engine to get physics:
//   engine.EmplaceModule<PhysicsWorld>();
// Colliders and bodies already alive when it is added join it then. Each fixed step is
// integrated in sub-steps (at least four, more while a body is fast) so that ballistic
// flights land where the closed-form predictions say and a shot cannot pass a thin net.
class PhysicsWorld : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld* Current();

    void PhysicsStep(float fixedDeltaTime) override;
    void OnSceneUnloading(Scene& scene) override;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

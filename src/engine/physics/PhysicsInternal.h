#pragma once
// What sits behind Physics.h: the Bullet objects of colliders, bodies and the world. Only the
// physics sources include this header; game code never sees Bullet.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace physics {

inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quat& r) { return btQuaternion(r.q.x, r.q.y, r.q.z, r.q.w); }
inline Quat FromBt(const btQuaternion& r) { return Quat(r.x(), r.y(), r.z(), r.w()); }
inline bool SamePose(const Vec3& a, const Quat& ra, const Vec3& b, const Quat& rb) {
    return a.x == b.x && a.y == b.y && a.z == b.z && ra.q.x == rb.q.x && ra.q.y == rb.q.y && ra.q.z == rb.q.z &&
           ra.q.w == rb.q.w;
}

// What a collider is to the simulation. The world decides it whenever components come or go.
enum class Role : std::uint8_t {
    None,        // not in the world
    Static,      // fixed geometry (moved only when its transform is moved)
    Trigger,     // a volume without a body that reports what enters it
    BodyShape,   // the shape of the Rigidbody on its object
    Follower,    // another collider on a body's object; follows the transform
    Controller,  // a CharacterController's capsule
};

enum class ShapeType : std::uint8_t { None, Sphere, Box, Capsule, Plane };
enum class ColliderKind : std::uint8_t { Unknown, Controller, Sphere, Box, Capsule, Plane, Other };

// The authored values a Bullet shape was built from; a change rebuilds the shape.
struct ShapeKey {
    ShapeType type = ShapeType::None;
    float a = 0.0f, b = 0.0f, c = 0.0f;  // radius / size / radius + height
    Vec3 scale;
    Vec3 center;
    bool isTrigger = false;
    bool operator==(const ShapeKey& o) const {
        return type == o.type && isTrigger == o.isTrigger && a == o.a && b == o.b && c == o.c && scale.x == o.scale.x &&
               scale.y == o.scale.y && scale.z == o.scale.z && center.x == o.center.x && center.y == o.center.y &&
               center.z == o.center.z;
    }
};

// With `scale`, the world scale is taken from there rather than from the transform.
ShapeKey KeyOf(const Collider& collider, const Vec3* scale = nullptr);
std::unique_ptr<btCollisionShape> BuildShape(const ShapeKey& key);
// Offset of the shape from the object's origin, in the object's rotated frame (scaled).
inline Vec3 ScaledCenter(const ShapeKey& key) { return Vec3::Scale(key.center, key.scale); }

// Bit j of row i set: layers i and j do not collide.
extern std::array<std::uint32_t, Layers::kMaxLayers> g_ignoredLayers;
// Inline: a controller's move asks it of every other footballer.
inline bool LayersCollide(int layer1, int layer2) {
    if (layer1 < 0 || layer2 < 0 || layer1 >= Layers::kMaxLayers || layer2 >= Layers::kMaxLayers) return true;
    return ((g_ignoredLayers[static_cast<std::size_t>(layer1)] >> layer2) & 1u) == 0;
}

// A character controller as the world treats it: an upright capsule (footballers only turn
// about the vertical) around `center`, its straight part `halfHeight - radius` either side.
struct UprightCapsule {
    Vec3 center;  // world
    float radius;
    float halfHeight;
};
inline UprightCapsule ControllerCapsule(const ShapeKey& key, const Vec3& position, const Quat& rotation) {
    const float r = std::max(1e-4f, key.a * std::max(key.scale.x, key.scale.z));
    const float h = std::max(2.0f * r, key.b * key.scale.y);
    return {position + rotation.normalized() * ScaledCenter(key), r, 0.5f * h};
}

// A collider's world pose: the object's pose moved by the collider's centre.
btTransform ShapePose(const Vec3& position, const Quat& rotation, const Vec3& scaledCenter);

// Bullet's world with one fixed step cut into equal sub-steps. Semi-implicit integration
// lands a ballistic ball one integration step early; at a fiftieth of a second that is
// 0.4 m on a 20 m lob, at a quarter of that a tenth of a metre. Forces added before the
// step act through all its sub-steps, and a kinematic body's velocity is its movement over
// the whole step.
class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void Advance(btScalar dt, int subSteps) {
        const btScalar h = dt / static_cast<btScalar>(subSteps);
        saveKinematicState(dt);
        applyGravity();
        for (int i = 0; i < subSteps; ++i) {
            internalSingleStepSimulation(h);
            synchronizeMotionStates();
        }
        clearForces();
    }

    // Bullet renews the bounds of every awake object before each sub-step. Only simulated
    // bodies move between sub-steps: static geometry, controllers, followers and kinematic
    // bodies are placed once per step, and the world hands their new bounds over then.
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* o = m_collisionObjects[i];
            if (o->isStaticOrKinematicObject()) continue;
            if (m_forceUpdateAllAabbs || o->isActive()) updateSingleAabb(o);
        }
    }

protected:
    // The solver visits contacts in the order of the dispatcher's manifolds, which is the
    // order in which Bullet happened to find the pairs; the sums of a sequential solver depend
    // on it. Sorted by the colliders' ids, a match comes out the same whatever else the
    // broad phase has seen (a volume that no longer pairs with footballers, another broad
    // phase).
    void solveConstraints(btContactSolverInfo& solverInfo) override {
        SortManifolds();
        btDiscreteDynamicsWorld::solveConstraints(solverInfo);
    }

private:
    void SortManifolds();
};

}  // namespace physics

struct Collider::Impl {
    Collider* owner = nullptr;
    PhysicsWorld::Impl* world = nullptr;
    std::uint64_t id = 0;  // order of registration; fixes the order of messages
    physics::Role role = physics::Role::None;
    // Copies of the role for the pair filter, which runs inside Bullet.
    bool trigger = false;
    bool bodied = false;   // has a body (kinematic or not) or follows one
    bool dynamic = false;  // the shape of a simulated, non-kinematic body
    std::unique_ptr<btCollisionShape> shape;
    physics::ShapeKey key;
    // Which kind of collider the owner is (its class never changes): lets the shape key be
    // read every frame without a chain of dynamic casts.
    physics::ColliderKind kind = physics::ColliderKind::Unknown;
    bool shapeChanged = false;  // rebuilt since the world last placed it
    // Own Bullet object for every role but BodyShape (static, trigger, follower, controller).
    std::unique_ptr<btRigidBody> object;
    Rigidbody* body = nullptr;  // BodyShape: the body this is the shape of
    bool inWorld = false;
    // Pose last given to Bullet (own objects), and the transform's change count then.
    Vec3 lastPosition;
    Quat lastRotation;
    std::uint32_t poseChanges = 0;
    std::uint32_t keyChanges = 0;  // the transform's change count when the key was read
    // Controllers: how far Move ran since the last physics step. Only running counts towards
    // the speed it meets a ball with; a footballer put somewhere by hand (a set piece's
    // placement) arrives standing still.
    Vec3 ranSinceStep;
    int layer = -1;              // as last seen; a change makes Bullet look at its pairs again
    btVector3 aabbMin, aabbMax;  // static solids: world bounds as last placed
    bool posed = false;
    bool boundsStale = false;       // moved since the broad phase last saw its bounds
    std::int64_t syncedFrame = -1;  // frame of its last sync to Bullet

    btCollisionObject* bt() const;
};

struct Rigidbody::Impl {
    Rigidbody* owner = nullptr;
    PhysicsWorld::Impl* world = nullptr;
    std::uint64_t id = 0;
    btEmptyShape emptyShape;  // until a collider gives the body its shape
    std::unique_ptr<btRigidBody> body;
    Collider* shapeCollider = nullptr;
    Vec3 center;             // scaled centre of the shape collider
    btScalar radius = 0.0f;  // of the shape's bounding sphere; sets the sub-steps of a step
    bool inWorld = false;
    bool addedKinematic = false;  // the kinematic flag the body was added to the world with
    // Pose written to / read from the transform at the last sync, and its change count then.
    Vec3 lastPosition;
    Quat lastRotation;
    std::uint32_t poseChanges = 0;
    bool posed = false;
    Collider* nextShape = nullptr;  // scratch of the world's rebuild
    Vec3 velocityBeforeStep;
    bool boundsStale = false;  // moved since the broad phase last saw its bounds
    // Values last applied to Bullet.
    float appliedMass = -1.0f;
    float appliedDrag = -1.0f;
    float appliedAngularDrag = -1.0f;
    bool appliedFreeze = false;

    // Applies mass, drag, gravity, kinematic flag and rotation lock to the Bullet body.
    void ApplyProperties(const btVector3& gravity);
    btTransform BodyPose(const Vec3& position, const Quat& rotation) const;
};

struct PhysicsWorld::Impl {
public:
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(Rigidbody& b);
    void Unregister(Rigidbody& b);
    void MarkStructureDirty() { structureDirty_ = true; }

    void Step(float dt);
    // Transforms -> Bullet (shapes, roles, poses). Queries call it at most once per frame.
    void SyncToBullet();
    // Brings Bullet up to date for a query against `mask`, at most once per frame for
    // each collider.
    void EnsureSyncedForQuery(LayerMask mask = Layers::kEverything);
    void DropScene(Scene& scene);

    btDiscreteDynamicsWorld& world() { return *world_; }
    Vec3 gravity() const { return gravity_; }
    void SetGravity(const Vec3& g);
    const std::vector<Collider*>& colliders() const { return colliders_; }
    // The colliders placed as character controllers, by id.
    const std::vector<Collider*>& controllers() const { return controllers_; }

    // What a controller's move needs to know of another controller, in one flat array
    // beside controllers_ (same order): every move looks at every other footballer, and
    // chasing each one's transform, shape key and object for it was most of a move's cost.
    struct Neighbour {
        Collider* collider = nullptr;
        const Transform* transform = nullptr;
        const GameObject* object = nullptr;  // its layer is read live
        std::uint32_t changes = 0;           // the transform's change count when read
        bool read = false;
        Vec3 position;
        physics::UprightCapsule capsule{};
        float offset = 0.0f;  // the capsule's axis from the object's origin, in the ground plane
        float extent = 0.0f;  // the shape's radius, scaled (before any clamping)
    };
    // The neighbours, each brought up to date when its transform has changed since it was
    // last read (a footballer placed by hand between two moves included).
    std::vector<Neighbour>& neighbours() { return neighbours_; }
    static void Refresh(Neighbour& n) {
        if (n.read && n.changes == n.transform->changeCount()) return;
        n.position = n.transform->position();
        const physics::ShapeKey& key = n.collider->impl()->key;
        n.capsule = physics::ControllerCapsule(key, n.position, n.transform->rotation());
        const Vec3 center = physics::ScaledCenter(key);
        n.offset = std::sqrt(center.x * center.x + center.z * center.z);
        n.extent = key.a * std::max(key.scale.x, key.scale.z);
        n.changes = n.transform->changeCount();
        n.read = true;
    }
    // Whether any static solid could be in the way of a box swept from `mn` to `mx`
    // (world bounds): lets a footballer on open grass skip the Bullet sweep.
    bool StaticSolidNear(const btVector3& mn, const btVector3& mx, const btVector3& dir) const;
    // Moves a controller's own Bullet object to where its transform now is.
    void UpdateControllerPose(Collider& c);

    // The broad phase learns new bounds once per step, not at every move: a footballer
    // moves and turns several times between steps, and each new box costs a tree update and
    // a search for new pairs. A query first refreshes them if any moved object could be hit.
    void MarkBoundsStale(btCollisionObject& object, bool& flag);
    void RefreshStaleBounds();
    // Before a query against `mask`.
    void RefreshStaleBoundsFor(LayerMask mask);
    // Before a controller's sweep, which only meets static geometry.
    void RefreshStaleStaticBounds();

private:
    struct PairState {
        std::uint64_t a, b;  // collider ids, a < b
        bool operator<(const PairState& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const PairState& o) const { return a == o.a && b == o.b; }
    };
    struct Touch {
        PairState key;
        bool trigger;
        float distance;
        Vec3 point;
        Vec3 normalOnB;  // from b towards a
    };

    void Rebuild();
    static void AfterSubStep(btDynamicsWorld* world, btScalar timeStep);
    int SubStepsFor(float dt) const;
    void CollectTouches();
    void Place(Collider& c);
    // Whether the broad phase can take one more object; says once when it cannot.
    bool HasRoom(const Component& c);
    void Remove(Collider& c);
    void Remove(Rigidbody& b);
    void SyncFromBullet();
    void SyncPose(Collider& c);
    void SyncPose(Rigidbody& b);
    // The colliders on `mask`'s layers only; false when that is not enough (a shape or a
    // layer changed), and a whole sync is due.
    bool SyncLayers(LayerMask mask);
    void RaiseMessages();
    Collider* FindCollider(std::uint64_t id) const;
    void ForgetStaleBounds(const btCollisionObject& object);
    void ForgetPairs(std::uint64_t id);

    PhysicsWorld& owner_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<physics::SteppedWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::vector<Collider*> colliders_;  // by id
    std::vector<Rigidbody*> bodies_;    // by id
    std::vector<Collider*> controllers_;
    std::vector<Neighbour> neighbours_;  // one per controller, in the same order
    void RebuildNeighbours();
    std::vector<Collider*> staticSolids_;  // role Static, by id
    // The static solids' bounds side by side (planes apart), for the question every move
    // asks: copied again after any of them was placed or moved.
    struct StaticBox {
        btVector3 min, max;
    };
    mutable std::vector<StaticBox> staticBoxes_;
    mutable std::vector<const btCollisionObject*> staticPlanes_;
    mutable bool staticBoxesStale_ = true;
    void GatherStaticBoxes() const;
    std::uint64_t nextId_ = 1;
    bool structureDirty_ = true;
    std::int64_t syncedFrame_ = -1;
    bool warnedFull_ = false;
    unsigned layerMatrixVersion_ = 0;
    Vec3 gravity_;
    std::vector<PairState> triggerPairs_;  // sorted
    std::vector<PairState> contactPairs_;  // sorted
    std::vector<Touch> touches_;           // gathered over the sub-steps of a step
    std::vector<PairState> scratchTriggers_, scratchContacts_, scratchTriggerExits_;
    std::vector<Touch> scratchTriggerEnters_, scratchContactEnters_;
    struct StaleBounds {
        btCollisionObject* object;
        bool* flag;
    };
    std::vector<StaleBounds> staleBounds_;  // in the order they moved
    // How many of staleBounds_ (from the front) a controller's move already found to be no
    // static geometry: each move looks at the ones added since, not at the whole list.
    std::size_t staleScanned_ = 0;
};

namespace physics {
// Whether two colliders take part in each other's narrow phase at all.
bool ShouldPair(const Collider::Impl& a, const Collider::Impl& b);
}  // namespace physics

}  // namespace engine

// Colliders: their shapes, registration with the world and bounds.

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace physics {

namespace {
// Turns a collider's authored values into a Bullet shape and pose, and ties the collider to the
// physics world as it is enabled, disabled or destroyed. KeyOf reads the values into a ShapeKey,
// settling the class by the casts here and caching it in the Impl; BuildShape makes a shape from
// the key alone, and ShapePose places it. Bounds runs that same chain on a temporary shape, so the
// bounds getters follow the live transform and not what Bullet last saw.
ColliderKind KindOf(const Collider& collider) {
    if (dynamic_cast<const CharacterController*>(&collider)) return ColliderKind::Controller;
    if (dynamic_cast<const SphereCollider*>(&collider)) return ColliderKind::Sphere;
    if (dynamic_cast<const BoxCollider*>(&collider)) return ColliderKind::Box;
    if (dynamic_cast<const CapsuleCollider*>(&collider)) return ColliderKind::Capsule;
    if (dynamic_cast<const PlaneCollider*>(&collider)) return ColliderKind::Plane;
    return ColliderKind::Other;
}
}  // namespace

// Sizes stay unscaled and the scale is kept beside them, so a change of either makes a different
// key. Fields a kind does not use keep their defaults, which lets equal shapes compare equal.
ShapeKey KeyOf(const Collider& collider, const Vec3* scale) {
    ShapeKey k;
    const Vec3 s = scale ? *scale : collider.transform().lossyScale();
    // A mirrored axis counts by its size: a box edge of 2 at scale -3 gets a half extent of 3,
    // where the signed product would fall to BuildShape's minimum.
    k.scale = Vec3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
    k.center = collider.center;
    k.isTrigger = collider.isTrigger;
    ColliderKind kind = ColliderKind::Unknown;
    if (Collider::Impl* i = collider.impl()) {
        // KindOf answers Other, not Unknown, for a class it cannot name, so the casts run once per
        // Impl.
        if (i->kind == ColliderKind::Unknown) i->kind = KindOf(collider);
        kind = i->kind;
    } else {
        kind = KindOf(collider);
    }
    switch (kind) {
        case ColliderKind::Controller: {
            const auto& cc = static_cast<const CharacterController&>(collider);
            k.type = ShapeType::Capsule;
            k.a = cc.radius;
            k.b = cc.height;
            k.isTrigger = false;  // a controller is always solid
            break;
        }
        case ColliderKind::Sphere:
            k.type = ShapeType::Sphere;
            k.a = static_cast<const SphereCollider&>(collider).radius;
            break;
        case ColliderKind::Box: {
            const auto& box = static_cast<const BoxCollider&>(collider);
            k.type = ShapeType::Box;
            k.a = box.size.x;
            k.b = box.size.y;
            k.c = box.size.z;
            break;
        }
        case ColliderKind::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            k.type = ShapeType::Capsule;
            k.a = capsule.radius;
            k.b = capsule.height;
            break;
        }
        case ColliderKind::Plane:
            k.type = ShapeType::Plane;
            break;
        case ColliderKind::Unknown:
        // The type stays None, for which BuildShape returns an empty shape.
        case ColliderKind::Other:
            break;
    }
    return k;
}

// Never returns null. The centre is not built into the shape, so whoever places it must add the
// centre through the pose.
std::unique_ptr<btCollisionShape> BuildShape(const ShapeKey& k) {
    // Keeps radii and half extents above zero when a size or a scale is zero.
    constexpr float kMin = 1e-4f;
    const Vec3& s = k.scale;
    switch (k.type) {
        case ShapeType::Sphere: {
            // A sphere stays round, so the largest axis decides: radius 0.5 under scale (1, 3, 2)
            // gives 1.5.
            float r = std::max(kMin, k.a * std::max({s.x, s.y, s.z}));
            return std::make_unique<btSphereShape>(r);
        }
        case ShapeType::Box: {
            btVector3 half(std::max(kMin, 0.5f * k.a * s.x), std::max(kMin, 0.5f * k.b * s.y),
                           std::max(kMin, 0.5f * k.c * s.z));
            auto box = std::make_unique<btBoxShape>(half);
            // Bullet keeps the margin inside the box; thin boxes (nets) need a thinner one.
            float smallest = std::min({half.x(), half.y(), half.z()});
            box->setMargin(std::min(box->getMargin(), 0.25f * smallest));
            return box;
        }
        case ShapeType::Capsule: {
            float r = std::max(kMin, k.a * std::max(s.x, s.z));
            float h = k.b * s.y;
            // Bullet wants the distance between the end-sphere centres, not the full height.
            // Radius 0.5 and height 2 under scale (1, 1.5, 2) give r = 1, h = 3 and a straight
            // part of 1; a height below 2r leaves a plain sphere.
            return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2.0f * r));
        }
        case ShapeType::Plane:
            return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f);
        case ShapeType::None:
            break;
    }
    return std::make_unique<btEmptyShape>();
}

// The centre must come already scaled; normalizing the rotation keeps it from stretching that
// offset.
btTransform ShapePose(const Vec3& position, const Quat& rotation, const Vec3& scaledCenter) {
    Quat r = rotation.normalized();
    return btTransform(ToBt(r), ToBt(position + r * scaledCenter));
}

}  // namespace physics

// A body's shape collider answers with the body's object, the others with their own; the result is
// null while there is none.
btCollisionObject* Collider::Impl::bt() const {
    if (role == physics::Role::BodyShape && body && body->impl()) return body->impl()->body.get();
    return object.get();
}

// The kind cannot be settled here: during this constructor a dynamic_cast does not see the derived
// class yet.
Collider::Collider() : impl_(std::make_unique<Impl>()) { impl_->owner = this; }

// The world lists colliders by raw pointer, so one destroyed while registered has to leave first.
Collider::~Collider() {
    if (impl_ && impl_->world) impl_->world->Unregister(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->impl().Register(*this);
}

// Leaves the world recorded in the Impl, which need not be the current one.
void Collider::OnDisable() {
    if (impl_->world) impl_->world->Unregister(*this);
}

// Looks on this object only, not its parents, and skips bodies that are dead or disabled.
Rigidbody* Collider::attachedRigidbody() const {
    for (const auto& c : gameObject().components())
        if (auto* b = dynamic_cast<Rigidbody*>(c.get()); b && b->IsAlive() && b->enabled()) return b;
    return nullptr;
}

namespace {
void Bounds(const Collider& c, Vec3& mn, Vec3& mx) {
    const physics::ShapeKey key = physics::KeyOf(c);
    std::unique_ptr<btCollisionShape> shape = physics::BuildShape(key);
    const Transform& t = c.transform();
    btTransform pose = physics::ShapePose(t.position(), t.rotation(), physics::ScaledCenter(key));
    btVector3 a, b;
    shape->getAabb(pose, a, b);
    mn = physics::FromBt(a);
    mx = physics::FromBt(b);
}
}  // namespace

Vec3 Collider::boundsMin() const {
    Vec3 mn, mx;
    Bounds(*this, mn, mx);
    return mn;
}

Vec3 Collider::boundsMax() const {
    Vec3 mn, mx;
    Bounds(*this, mn, mx);
    return mx;
}

// --- hit records ---

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
GameObject* Collision::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
GameObject* ControllerColliderHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
// Looked up at the time of the call, so a body disabled since the hit is not reported.
Rigidbody* ControllerColliderHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace engine

// CharacterController::Move: sweep the capsule, stop at what it meets, slide along it.
//
// Static geometry is found with Bullet sweeps. Other controllers are upright capsules on the
// same flat pitch, so they are met in closed form as circles in the ground plane, which also
// lets two footballers that already overlap walk apart (a sweep would not see the overlap).

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/core/Profile.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr int kMaxSlides = 4;
// A surface the move runs along or away from does not stop it.
constexpr float kParallel = -1e-4f;

struct Obstacle {
    Collider* collider = nullptr;
    float distance = 0.0f;  // along the move
    Vec3 point;
    Vec3 normal;
};

using Capsule = physics::UprightCapsule;

Capsule CapsuleOf(const physics::ShapeKey& key, const Vec3& position, const Quat& rotation) {
    return physics::ControllerCapsule(key, position, rotation);
}

// Only static, solid geometry stops a controller in a sweep; controllers are handled apart
// and bodies are pushed by the physics step instead.
struct StaticSweep : btCollisionWorld::ClosestConvexResultCallback {
    StaticSweep(const btVector3& from, const btVector3& to, const Collider& self, const btVector3& dir,
                const btVector3& boundsMin, const btVector3& boundsMax)
        : ClosestConvexResultCallback(from, to), self_(self), dir_(dir), boundsMin_(boundsMin), boundsMax_(boundsMax) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Only what the swept capsule's box meets goes on to the exact sweep.
        if (!TestAabbAgainstAabb2(boundsMin_, boundsMax_, proxy->m_aabbMin, proxy->m_aabbMax)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* c = o ? static_cast<const Collider*>(o->getUserPointer()) : nullptr;
        if (!c || c == &self_) return false;
        const Collider::Impl& i = *c->impl();
        if (i.role != physics::Role::Static) return false;
        if (!physics::LayersCollide(self_.gameObject().layer(), c->gameObject().layer())) return false;
        // The ground under a footballer running across it is not in the way.
        if (i.key.type == physics::ShapeType::Plane) {
            const btVector3 up = o->getWorldTransform().getBasis().getColumn(1);
            if (up.dot(dir_) >= kParallel) return false;
        }
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(dir_) >= kParallel) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }

private:
    const Collider& self_;
    btVector3 dir_;
    btVector3 boundsMin_, boundsMax_;
};

Obstacle FirstObstacle(PhysicsWorld::Impl& world, CharacterController& self, const Vec3& position, const Vec3& move) {
    Obstacle best;
    const float length = move.magnitude();
    const Vec3 dir = move / length;
    best.distance = length;
    const physics::ShapeKey& myKey = self.impl()->key;
    const Capsule me = CapsuleOf(myKey, position, self.transform().rotation());
    const Vec3 myCenter = physics::ScaledCenter(myKey);
    const float myOffset = std::sqrt(myCenter.x * myCenter.x + myCenter.z * myCenter.z);

    // Static geometry, when there is any near the path.
    const btVector3 reachOut(me.radius + 0.05f, me.halfHeight + 0.05f, me.radius + 0.05f);
    const btVector3 from = physics::ToBt(me.center);
    const btVector3 to = physics::ToBt(me.center + move);
    btVector3 sweptMin = from, sweptMax = from;
    sweptMin.setMin(to);
    sweptMax.setMax(to);
    if (world.StaticSolidNear(sweptMin - reachOut, sweptMax + reachOut, physics::ToBt(dir))) {
        const btCapsuleShape shape(me.radius, std::max(0.0f, 2.0f * (me.halfHeight - me.radius)));
        StaticSweep cb(from, to, self, physics::ToBt(dir), sweptMin - reachOut, sweptMax + reachOut);
        btTransform a(btQuaternion::getIdentity(), from);
        btTransform b(btQuaternion::getIdentity(), to);
        world.world().convexSweepTest(&shape, a, b, cb);
        if (cb.hasHit()) {
            best.collider = static_cast<Collider*>(cb.m_hitCollisionObject->getUserPointer());
            best.distance = cb.m_closestHitFraction * length;
            best.point = physics::FromBt(cb.m_hitPointWorld);
            best.normal = physics::FromBt(cb.m_hitNormalWorld).normalized();
            // The sweep's normal off an upright face carries a little numerical tilt; left
            // in, every slide along a wall would lift the footballer a fraction.
            if (std::fabs(best.normal.y) < 0.01f) best.normal = Vec3(best.normal.x, 0, best.normal.z).normalized();
        }
    }

    // Other controllers: circles in the ground plane while their heights overlap.
    const float mx = move.x, mz = move.z;
    const float a = mx * mx + mz * mz;
    const int myLayer = self.gameObject().layer();
    const float myReach = length + myOffset + me.radius;
    for (PhysicsWorld::Impl::Neighbour& n : world.neighbours()) {
        // Cheap rejection first: most footballers are far from each other. Only those near
        // enough are asked whether they are this one or on a layer it passes through.
        PhysicsWorld::Impl::Refresh(n);
        const float reach = myReach + n.offset + n.extent;
        const float px = n.position.x - position.x, pz = n.position.z - position.z;
        if (px * px + pz * pz > reach * reach) continue;
        Collider* c = n.collider;
        if (c == &self) continue;
        if (!physics::LayersCollide(myLayer, n.object->layer())) continue;
        const Capsule& them = n.capsule;
        if (std::fabs(me.center.y - them.center.y) >= me.halfHeight + them.halfHeight) continue;
        const float R = me.radius + them.radius;
        const float wx = me.center.x - them.center.x, wz = me.center.z - them.center.z;
        const float cc = wx * wx + wz * wz - R * R;
        const float b = 2.0f * (wx * mx + wz * mz);
        float t;
        Vec3 normal;
        if (cc <= 0.0f) {
            // Already touching: only moving further in is stopped.
            if (b >= 0.0f) continue;
            t = 0.0f;
            const float w = std::sqrt(wx * wx + wz * wz);
            normal = w > 1e-6f ? Vec3(wx / w, 0, wz / w) : Vec3(-mx, 0, -mz).normalized();
        } else {
            if (a < 1e-12f || b >= 0.0f) continue;
            const float disc = b * b - 4.0f * a * cc;
            if (disc < 0.0f) continue;
            t = (-b - std::sqrt(disc)) / (2.0f * a);
            if (t < 0.0f || t > 1.0f) continue;
            normal = Vec3(wx + t * mx, 0, wz + t * mz).normalized();
        }
        const float d = t * length;
        if (d >= best.distance && best.collider) continue;
        if (d > length) continue;
        best.collider = c;
        best.distance = d;
        best.normal = normal;
        best.point = Vec3(them.center.x, me.center.y + t * move.y, them.center.z) + normal * them.radius;
    }
    return best;
}

unsigned Classify(const Vec3& normal) {
    if (normal.y > 0.7f) return CollisionBelow;
    if (normal.y < -0.7f) return CollisionAbove;
    return CollisionSides;
}

}  // namespace

unsigned CharacterController::Move(const Vec3& delta) {
    Profile::Scope profile(ProfileSection::Physics);
    Transform& t = transform();
    const Vec3 start = t.position();
    Vec3 position = start;
    unsigned flags = CollisionNone;
    std::array<ControllerColliderHit, kMaxSlides> hits;
    int hitCount = 0;

    PhysicsWorld::Impl* world = impl_->world;
    if (world) {
        world->EnsureSyncedForQuery();
        world->RefreshStaleStaticBounds();
        Vec3 remaining = delta;
        for (int slide = 0; slide < kMaxSlides; ++slide) {
            const float length = remaining.magnitude();
            if (length < 1e-6f) break;
            const Obstacle o = FirstObstacle(*world, *this, position, remaining);
            if (!o.collider) {
                position += remaining;
                break;
            }
            const Vec3 dir = remaining / length;
            // Stop where the capsule touches, then stand off by the skin along the normal so
            // that the next sweep starts clear of the surface.
            position += dir * o.distance + o.normal * skinWidth;
            flags |= Classify(o.normal);
            ControllerColliderHit& h = hits[static_cast<std::size_t>(hitCount++)];
            h.controller = this;
            h.collider = o.collider;
            h.point = o.point;
            h.normal = o.normal;
            h.moveDirection = delta.normalized();
            h.moveLength = delta.magnitude();
            Vec3 left = remaining - dir * o.distance;
            left -= o.normal * Vec3::Dot(left, o.normal);
            remaining = left;
        }
    } else {
        position += delta;
    }

    t.SetPosition(position);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0.0f ? (t.position() - start) / dt : Vec3::zero();
    lastFlags_ = flags;
    if (world) {
        impl_->ranSinceStep += t.position() - start;
        world->UpdateControllerPose(*this);
    }

    // Handlers run last: one may switch this footballer off or unload its scene.
    const std::weak_ptr<const bool> alive = Life();
    const std::uint64_t selfId = impl_->id;
    for (int k = 0; k < hitCount; ++k) {
        GameObject& o = gameObject();
        const auto& components = o.components();
        const std::size_t n = components.size();
        for (std::size_t i = 0; i < n && i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->IsAlive() && c->enabled()) c->OnControllerColliderHit(hits[static_cast<std::size_t>(k)]);
            if (alive.expired() || impl_->world != world || impl_->id != selfId) return flags;
        }
    }
    return flags;
}

}  // namespace engine

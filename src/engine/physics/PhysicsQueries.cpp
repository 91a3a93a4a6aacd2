// Ray, sphere and capsule casts against the current physics world.

#include <algorithm>

#include "engine/core/Profile.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

// "Unlimited" casts reach this far: well beyond any stadium, short enough for float
// precision in the hit fraction (a tenth of a millimetre).
constexpr float kUnlimitedDistance = 1000.0f;

struct QueryFilter {
    LayerMask mask;
    bool hitTriggers;
    // World bounds of all the query passes through. The broad phase offers every object;
    // only those whose box meets these go on to the exact test.
    btVector3 boundsMin, boundsMax;
    bool Accepts(const btBroadphaseProxy* proxy) const {
        if (!TestAabbAgainstAabb2(boundsMin, boundsMax, proxy->m_aabbMin, proxy->m_aabbMax))
            return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* c = o ? static_cast<const Collider*>(o->getUserPointer()) : nullptr;
        if (!c) return false;
        if (c->impl()->trigger && !hitTriggers) return false;
        const int layer = c->gameObject().layer();
        return layer >= 0 && layer < Layers::kMaxLayers && ((mask >> layer) & 1u) != 0;
    }
};

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    QueryFilter filter;
};

struct AllRays : btCollisionWorld::AllHitsRayResultCallback {
    AllRays(const btVector3& from, const btVector3& to, QueryFilter f)
        : AllHitsRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    QueryFilter filter;
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    ClosestSweep(const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestConvexResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    // A hit at the very start is a collider the shape began inside of; casts pass those.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitFraction <= 0.0f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
    QueryFilter filter;
};

PhysicsWorld::Impl* QueryWorld(LayerMask mask) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return nullptr;
    w->impl().EnsureSyncedForQuery();
    w->impl().RefreshStaleBoundsFor(mask);
    return &w->impl();
}

btVector3 RayMin(const btVector3& from, const btVector3& to) {
    btVector3 m = from;
    m.setMin(to);
    return m;
}
btVector3 RayMax(const btVector3& from, const btVector3& to) {
    btVector3 m = from;
    m.setMax(to);
    return m;
}

float Reach(float maxDistance) {
    return maxDistance < 0.0f ? kUnlimitedDistance : maxDistance;
}

bool Sweep(const btConvexShape& shape, const Vec3& origin, const Quat& orientation,
           const Vec3& direction, RaycastHit& hit, float maxDistance, LayerMask mask,
           QueryTriggerInteraction triggers) {
    PhysicsWorld::Impl* w = QueryWorld(mask);
    const Vec3 dir = direction.normalized();
    const float reach = Reach(maxDistance);
    if (!w || dir == Vec3::zero() || reach <= 0.0f) return false;
    const btVector3 from = physics::ToBt(origin);
    const btVector3 to = physics::ToBt(origin + dir * reach);
    const btQuaternion r = physics::ToBt(orientation.normalized());
    btVector3 mn, mx, toMin, toMax;
    shape.getAabb(btTransform(r, from), mn, mx);
    shape.getAabb(btTransform(r, to), toMin, toMax);
    mn.setMin(toMin);
    mx.setMax(toMax);
    ClosestSweep cb(from, to, {mask, triggers == QueryTriggerInteraction::Collide, mn, mx});
    w->world().convexSweepTest(&shape, btTransform(r, from), btTransform(r, to), cb);
    if (!cb.hasHit()) return false;
    hit.collider = static_cast<Collider*>(cb.m_hitCollisionObject->getUserPointer());
    hit.point = physics::FromBt(cb.m_hitPointWorld);
    hit.normal = physics::FromBt(cb.m_hitNormalWorld).normalized();
    hit.distance = cb.m_closestHitFraction * reach;
    return true;
}

}  // namespace

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggerInteraction triggers) {
    Profile::Scope profile(ProfileSection::Physics);
    PhysicsWorld::Impl* w = QueryWorld(mask);
    const Vec3 dir = direction.normalized();
    const float reach = Reach(maxDistance);
    if (!w || dir == Vec3::zero() || reach <= 0.0f) return false;
    const btVector3 from = physics::ToBt(origin);
    const btVector3 to = physics::ToBt(origin + dir * reach);
    ClosestRay cb(from, to, {mask, triggers == QueryTriggerInteraction::Collide, RayMin(from, to), RayMax(from, to)});
    w->world().rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    hit.collider = static_cast<Collider*>(cb.m_collisionObject->getUserPointer());
    hit.point = physics::FromBt(cb.m_hitPointWorld);
    hit.normal = physics::FromBt(cb.m_hitNormalWorld).normalized();
    hit.distance = cb.m_closestHitFraction * reach;
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    Profile::Scope profile(ProfileSection::Physics);
    std::vector<RaycastHit> hits;
    PhysicsWorld::Impl* w = QueryWorld(mask);
    const Vec3 dir = direction.normalized();
    const float reach = Reach(maxDistance);
    if (!w || dir == Vec3::zero() || reach <= 0.0f) return hits;
    const btVector3 from = physics::ToBt(origin);
    const btVector3 to = physics::ToBt(origin + dir * reach);
    AllRays cb(from, to, {mask, triggers == QueryTriggerInteraction::Collide, RayMin(from, to), RayMax(from, to)});
    w->world().rayTest(from, to, cb);
    for (int i = 0; i < cb.m_collisionObjects.size(); ++i) {
        RaycastHit h;
        h.collider = static_cast<Collider*>(cb.m_collisionObjects[i]->getUserPointer());
        h.point = physics::FromBt(cb.m_hitPointWorld[i]);
        h.normal = physics::FromBt(cb.m_hitNormalWorld[i]).normalized();
        h.distance = cb.m_hitFractions[i] * reach;
        // One hit per collider, its nearest (a plane is two triangles for Bullet, and a ray
        // along their shared edge meets both).
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const RaycastHit& o) { return o.collider == h.collider; });
        if (same == hits.end())
            hits.push_back(h);
        else if (h.distance < same->distance)
            *same = h;
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    Profile::Scope profile(ProfileSection::Physics);
    const btSphereShape shape(std::max(radius, 1e-4f));
    return Sweep(shape, origin, Quat::identity(), direction, hit, maxDistance, mask, triggers);
}

bool Physics::CapsuleCast(const Vec3& point1, const Vec3& point2, float radius,
                          const Vec3& direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                          QueryTriggerInteraction triggers) {
    Profile::Scope profile(ProfileSection::Physics);
    const Vec3 axis = point2 - point1;
    const float length = axis.magnitude();
    const btCapsuleShape shape(std::max(radius, 1e-4f), length);
    // Bullet's capsule lies along y; turn it onto the axis between the two end spheres.
    const Quat orientation =
        length > 1e-5f ? Quat::FromToRotation(Vec3::up(), axis / length) : Quat::identity();
    return Sweep(shape, (point1 + point2) * 0.5f, orientation, direction, hit, maxDistance, mask,
                 triggers);
}

}  // namespace engine

// Ray, sphere and capsule casts against the current physics world.

#include <algorithm>
#include <cmath>

#include "engine/core/Profile.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

namespace {

// "Unlimited" casts reach this far: well beyond any stadium, short enough for float
// precision in the hit fraction (a tenth of a millimetre).
constexpr float kUnlimitedDistance = 1000.0f;

// Decides which objects a ray or sweep may hit. Each cast first has QueryWorld bring Bullet up to
// date, then boxes its whole path and runs Bullet's test with one of the callbacks below, which
// ask this filter about an object before the exact test. Spheres and upright capsules moving level
// leave controllers out here and meet them in SweepControllers; Sweep then keeps the nearer of the
// two results.
struct QueryFilter {
    LayerMask mask;
    bool hitTriggers;
    // World bounds of all the query passes through. The broad phase offers every object;
    // only those whose box meets these go on to the exact test.
    btVector3 boundsMin, boundsMax;
    bool skipControllers = false;  // met in closed form instead (SweepControllers)
    bool Accepts(const btBroadphaseProxy* proxy) const {
        // Reads the boxes the broad phase holds, hence the refresh in QueryWorld. Boxes that
        // merely touch pass, which a ray along an axis needs, its box having no thickness.
        if (!TestAabbAgainstAabb2(boundsMin, boundsMax, proxy->m_aabbMin, proxy->m_aabbMax)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* c = o ? static_cast<const Collider*>(o->getUserPointer()) : nullptr;
        // The casts turn the user pointer of whatever was hit into a Collider without checking it,
        // and rely on this.
        if (!c) return false;
        if (c->impl()->trigger && !hitTriggers) return false;
        if (skipControllers && c->impl()->role == physics::Role::Controller) return false;
        const int layer = c->gameObject().layer();
        // The range test comes before the shift, which is undefined for a negative or too large
        // count. With mask 5 (binary 101), layer 2 passes and layer 1 does not.
        return layer >= 0 && layer < Layers::kMaxLayers && ((mask >> layer) & 1u) != 0;
    }
};

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestRayResultCallback(from, to), filter(f) {}
    // Takes the place of Bullet's own group and mask test, which is not consulted.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    QueryFilter filter;
};

// Bullet fills parallel arrays here, in no order of distance; RaycastAll merges and sorts them.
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
        // Returning the fraction so far records nothing and leaves the search length alone, so a
        // collider farther along can still be found.
        if (r.m_hitFraction <= 0.0f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
    QueryFilter filter;
};

// The sync comes first because it moves Bullet's objects to their transforms; only then can the
// refresh give the broad phase their present bounds. Null without a current world, and the casts
// then report no hit.
PhysicsWorld::Impl* QueryWorld(LayerMask mask) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return nullptr;
    w->impl().EnsureSyncedForQuery(mask);
    w->impl().RefreshStaleBoundsFor(mask);
    return &w->impl();
}

// Taken per component, since a ray may run down an axis: from (3, 0, 0) to (-1, 2, 0) the corners
// are (-1, 0, 0) and (3, 2, 0).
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

// Any negative distance means unlimited; zero stays zero, and the casts reject it.
float Reach(float maxDistance) { return maxDistance < 0.0f ? kUnlimitedDistance : maxDistance; }

// The same layer rule as in QueryFilter::Accepts, for controllers met outside Bullet. The two must
// agree, or a level sweep would see other layers than a tilted one.
bool InMask(const Collider& c, LayerMask mask) {
    const int layer = c.gameObject().layer();
    return layer >= 0 && layer < Layers::kMaxLayers && ((mask >> layer) & 1u) != 0;
}

// The swept shape when it is a sphere or an upright capsule (end-sphere centres
// `center` ± halfSegment up) moving level: footballers' controllers are met in closed form,
// as circles in the ground plane, which is exact and far cheaper than a convex sweep.
struct UprightCast {
    Vec3 center;
    float radius;
    // Zero for a sphere.
    float halfSegment;
};

// First contact of the level sweep with a controller after the start (one the shape begins
// inside of is passed, as the convex sweep passes it).
bool SweepControllers(const PhysicsWorld::Impl& w, const UprightCast& cast, const Vec3& dir, float reach,
                      LayerMask mask, RaycastHit& best) {
    bool found = false;
    // The whole path in the ground plane, so a solution t below is a fraction of the reach.
    const float mx = dir.x * reach, mz = dir.z * reach;
    const float a = mx * mx + mz * mz;
    // A path with next to no level length would make the division by a below meaningless.
    if (a < 1e-12f) return false;
    const float castLow = cast.center.y - cast.halfSegment, castHigh = cast.center.y + cast.halfSegment;
    for (Collider* c : w.controllers()) {
        const Collider::Impl& i = *c->impl();
        if (!i.inWorld || !InMask(*c, mask)) continue;
        // The size comes from the stored key and the pose from the live transform.
        const physics::UprightCapsule them =
            physics::ControllerCapsule(i.key, c->transform().position(), c->transform().rotation());
        // Half height 1 and radius 0.3 leave 0.7 either side, so a centre at height 1 gives a
        // segment from 0.3 to 1.7.
        const float straight = std::max(0.0f, them.halfHeight - them.radius);
        const float low = them.center.y - straight, high = them.center.y + straight;
        // Closest heights of the two segments (they keep them while moving level).
        const float gap = std::max({0.0f, low - castHigh, castLow - high});
        const float reachSum = cast.radius + them.radius;
        // The height between the segments alone keeps them apart, wherever they move on the level.
        if (gap >= reachSum) continue;
        // The height gap uses up part of the reach: radii summing to 0.5 with a gap of 0.3 touch
        // at a level distance of 0.4, the root of 0.25 - 0.09.
        const float rho2 = reachSum * reachSum - gap * gap;
        const float wx = cast.center.x - them.center.x, wz = cast.center.z - them.center.z;
        const float cc = wx * wx + wz * wz - rho2;
        if (cc <= 0.0f) continue;  // begins inside
        const float b = 2.0f * (wx * mx + wz * mz);
        // It starts outside and moves away or sideways, so the distance cannot shrink.
        if (b >= 0.0f) continue;
        const float disc = b * b - 4.0f * a * cc;
        if (disc < 0.0f) continue;
        // The smaller root is the entry, the larger the exit on the far side. For a reach of 10
        // along x, a controller 5 ahead and rho2 = 0.25: a = 100, b = -100, cc = 24.75, disc =
        // 100, so t = 0.45 and the distance is 4.5.
        const float t = (-b - std::sqrt(disc)) / (2.0f * a);
        if (t <= 0.0f || t > 1.0f) continue;
        const float distance = t * reach;
        // At equal distances the controller earlier in the list stays.
        if (found && distance >= best.distance) continue;
        // Closest points of the two segments at contact, from the other towards the cast.
        const float overlapLow = std::max(low, castLow), overlapHigh = std::min(high, castHigh);
        float yCast, yThem;
        if (overlapLow <= overlapHigh) {
            // Where the heights overlap the contact is level, and the middle of the overlap stands
            // for it: 0.3 to 1.7 against 0 to 1 gives 0.65.
            yCast = yThem = 0.5f * (overlapLow + overlapHigh);
        } else if (castLow > high) {
            // The cast passes above, so its lower end meets their upper end and the normal tilts
            // upwards.
            yCast = castLow;
            yThem = high;
        } else {
            yCast = castHigh;
            yThem = low;
        }
        const Vec3 at(cast.center.x + t * mx, yCast, cast.center.z + t * mz);
        // The two points lie the sum of the radii apart at contact, so there is always a length to
        // normalize.
        const Vec3 normal = (at - Vec3(them.center.x, yThem, them.center.z)).normalized();
        best.collider = c;
        best.distance = distance;
        best.normal = normal;
        best.point = Vec3(them.center.x, yThem, them.center.z) + normal * them.radius;
        found = true;
    }
    return found;
}

// Writes to the hit only when it returns true. The shape keeps its orientation all the way.
bool Sweep(const btConvexShape& shape, const Vec3& origin, const Quat& orientation, const Vec3& direction,
           RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers,
           const UprightCast* upright = nullptr) {
    PhysicsWorld::Impl* w = QueryWorld(mask);
    const Vec3 dir = direction.normalized();
    const float reach = Reach(maxDistance);
    if (!w || dir == Vec3::zero() || reach <= 0.0f) return false;
    // The closed form needs heights that stay constant. The same flag tells the filter to skip
    // controllers, so each is tested one way only, neither missed nor met twice.
    const bool levelUpright = upright && std::fabs(dir.y) < 1e-6f;
    const btVector3 from = physics::ToBt(origin);
    const btVector3 to = physics::ToBt(origin + dir * reach);
    const btQuaternion r = physics::ToBt(orientation.normalized());
    btVector3 mn, mx, toMin, toMax;
    shape.getAabb(btTransform(r, from), mn, mx);
    shape.getAabb(btTransform(r, to), toMin, toMax);
    // Joins the boxes at both ends; with a fixed orientation the straight path between them stays
    // inside.
    mn.setMin(toMin);
    mx.setMax(toMax);
    ClosestSweep cb(from, to, {mask, triggers == QueryTriggerInteraction::Collide, mn, mx, levelUpright});
    w->world().convexSweepTest(&shape, btTransform(r, from), btTransform(r, to), cb);
    RaycastHit controllerHit;
    const bool metController = levelUpright && SweepControllers(*w, *upright, dir, reach, mask, controllerHit);
    const float sweptDistance = cb.hasHit() ? cb.m_closestHitFraction * reach : 0.0f;
    // The swept distance is 0 without a Bullet hit, so hasHit has to be asked before comparing. An
    // exact tie goes to Bullet's hit.
    if (metController && (!cb.hasHit() || controllerHit.distance < sweptDistance)) {
        hit = controllerHit;
        return true;
    }
    if (!cb.hasHit()) return false;
    hit.collider = static_cast<Collider*>(cb.m_hitCollisionObject->getUserPointer());
    hit.point = physics::FromBt(cb.m_hitPointWorld);
    hit.normal = physics::FromBt(cb.m_hitNormalWorld).normalized();
    hit.distance = sweptDistance;
    return true;
}

}  // namespace

// Reports the nearest hit and leaves the record untouched when there is none.
bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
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
    // The fraction is of the reach, not of the direction's length: 0.25 of a reach of 8 is 2.
    hit.distance = cb.m_closestHitFraction * reach;
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask, QueryTriggerInteraction triggers) {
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
        auto same =
            std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& o) { return o.collider == h.collider; });
        if (same == hits.end())
            hits.push_back(h);
        else if (h.distance < same->distance)
            *same = h;
    }
    // Stable, so hits at equal distance keep the order in which Bullet reported them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                         LayerMask mask, QueryTriggerInteraction triggers) {
    Profile::Scope profile(ProfileSection::Physics);
    const btSphereShape shape(std::max(radius, 1e-4f));
    // Must describe the same sphere as the Bullet shape, clamped radius included, since either may
    // settle the hit. A sphere has no axis, so it always qualifies as upright; Sweep still checks
    // that the direction is level.
    const UprightCast sphere{origin, std::max(radius, 1e-4f), 0.0f};
    return Sweep(shape, origin, Quat::identity(), direction, hit, maxDistance, mask, triggers, &sphere);
}

bool Physics::CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction, RaycastHit& hit,
                          float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    Profile::Scope profile(ProfileSection::Physics);
    const Vec3 axis = point2 - point1;
    const float length = axis.magnitude();
    // The points are the end-sphere centres, which is the length Bullet takes, so nothing is
    // subtracted: points 1 apart with radius 0.3 make a capsule 1.6 long.
    const btCapsuleShape shape(std::max(radius, 1e-4f), length);
    // Bullet's capsule lies along y; turn it onto the axis between the two end spheres.
    const Quat orientation = length > 1e-5f ? Quat::FromToRotation(Vec3::up(), axis / length) : Quat::identity();
    // The tolerance grows with the length: an axis of 2 may lean 2e-5 along x or z. Either point
    // may be the upper one.
    const bool upright = std::fabs(axis.x) <= 1e-5f * length && std::fabs(axis.z) <= 1e-5f * length;
    const UprightCast capsule{(point1 + point2) * 0.5f, std::max(radius, 1e-4f), 0.5f * length};
    // Points that all but coincide count as a sphere, whichever way their tiny axis leans. A
    // leaning capsule passes null, and Bullet's sweep then meets the controllers too.
    return Sweep(shape, (point1 + point2) * 0.5f, orientation, direction, hit, maxDistance, mask, triggers,
                 upright || length <= 1e-5f ? &capsule : nullptr);
}

}  // namespace engine

// The Bullet world: registration of colliders and bodies, the fixed step, the transform
// synchronisation both ways, and the trigger and collision messages.

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/Scene.h"
#include "engine/core/Profile.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

PhysicsWorld* g_currentWorld = nullptr;
Vec3 g_defaultGravity(0.0f, -9.81f, 0.0f);
unsigned g_layerMatrixVersion = 0;

// A pair starts touching at this distance and keeps touching until it separates by more
// than the second one. The gap between them stops a ball rolling along a surface (or
// resting on a trigger's face) from entering again and again.
constexpr float kTriggerEnter = 0.001f;
constexpr float kTriggerStay = 0.01f;
constexpr float kContactEnter = 0.005f;
constexpr float kContactStay = 0.03f;
// Each fixed step is cut into as many sub-steps as the fastest body needs: no body moves
// more than half its radius in one sub-step, so a shot cannot skip through a thin net or
// post between two looks (Bullet's own continuous collision would take the bounce out of
// such impacts). A ball rolling slowly or lying still needs one; one rising or falling
// gets at least kAirborneSubSteps, since how much of a bounce comes back depends on the
// length of the step it lands in.
constexpr int kMinSubSteps = 1;
constexpr int kAirborneSubSteps = 4;
// Speed along gravity above which a body counts as rising or falling (m/s).
constexpr float kAirborneSpeed = 0.5f;
// The broad phase's extent (anything beyond is held at its edge, which only makes more
// pairs) and how many objects it can hold.
constexpr btScalar kWorldHalfSize = 2000.0f;
constexpr unsigned kMaxBroadphaseObjects = 4096;
constexpr int kMaxSubSteps = 16;

Collider* ColliderOf(const btCollisionObject* o) { return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr; }

float Combine(float a, float b, PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        case PhysicMaterialCombine::Average:
            break;
    }
    return 0.5f * (a + b);
}

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    Collider* ca = ColliderOf(a);
    Collider* cb = ColliderOf(b);
    if (!ca || !cb) return 0.0f;
    return Combine(ca->material.friction, cb->material.friction,
                   std::max(ca->material.frictionCombine, cb->material.frictionCombine));
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    Collider* ca = ColliderOf(a);
    Collider* cb = ColliderOf(b);
    if (!ca || !cb) return 0.0f;
    return Combine(ca->material.restitution, cb->material.restitution,
                   std::max(ca->material.bounceCombine, cb->material.bounceCombine));
}

btScalar NoRollingFriction(const btCollisionObject*, const btCollisionObject*) { return 0.0f; }

bool ShouldPairObjects(const btCollisionObject* a, const btCollisionObject* b) {
    Collider* ca = ColliderOf(a);
    Collider* cb = ColliderOf(b);
    return ca && cb && physics::ShouldPair(*ca->impl(), *cb->impl());
}

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return ShouldPairObjects(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                 static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

// Applies the same rules again each step, so a layer change takes effect for pairs that
// already overlap.
struct FilteringDispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    // Unlike Bullet's own test this does not skip pairs of sleeping objects: controllers
    // sleep (see Place) and must still find the trigger volumes they run into.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return a->checkCollideWith(b) && b->checkCollideWith(a) && ShouldPairObjects(a, b);
    }

    // Set after the first sub-step of a step. Only simulated bodies move between sub-steps
    // (controllers, kinematic bodies and static geometry are placed once per step), so a
    // pair of two such objects would find exactly the contacts of the first sub-step again:
    // its manifold from then is kept. These are the footballers standing in the penalty
    // areas and the other volumes, which cost deep-penetration solves every time.
    bool laterSubStep = false;

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        auto& self = static_cast<FilteringDispatcher&>(dispatcher);
        const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        const bool resting = a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject();
        if (!resting) {
            if (pair.m_algorithm) self.resting_.erase(pair.m_algorithm);
            btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
            return;
        }
        // A pair the filter turns down is not looked at, and what it remembers is not of now.
        if (!self.needsCollision(a, b)) {
            if (pair.m_algorithm) self.resting_.erase(pair.m_algorithm);
            return;
        }
        if (pair.m_algorithm) {
            if (self.laterSubStep) return;
            // Neither moved since the pair was last looked at (a footballer standing in a
            // volume): the same contacts again.
            auto it = self.resting_.find(pair.m_algorithm);
            if (it != self.resting_.end() && it->second.Matches(a, b)) return;
        }
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        if (!pair.m_algorithm) return;
        // Algorithms are pooled and their addresses come back for new pairs; a new pair has
        // no algorithm yet on its first visit, so it always gets here and replaces the entry.
        if (self.resting_.size() > 4096) self.resting_.clear();
        self.resting_[pair.m_algorithm] = RestingPair::Of(a, b);
    }

private:
    struct RestingPair {
        const btCollisionObject* a = nullptr;
        const btCollisionObject* b = nullptr;
        const btCollisionShape* shapeA = nullptr;
        const btCollisionShape* shapeB = nullptr;
        btTransform poseA, poseB;

        static RestingPair Of(const btCollisionObject* a, const btCollisionObject* b) {
            return {
                a, b, a->getCollisionShape(), b->getCollisionShape(), a->getWorldTransform(), b->getWorldTransform()};
        }
        static bool Same(const btTransform& x, const btTransform& y) {
            const btMatrix3x3& p = x.getBasis();
            const btMatrix3x3& q = y.getBasis();
            for (int r = 0; r < 3; ++r)
                if (!(p[r] == q[r])) return false;
            return x.getOrigin() == y.getOrigin();
        }
        bool Matches(const btCollisionObject* x, const btCollisionObject* y) const {
            return x == a && y == b && x->getCollisionShape() == shapeA && y->getCollisionShape() == shapeB &&
                   Same(x->getWorldTransform(), poseA) && Same(y->getWorldTransform(), poseB);
        }
    };
    std::unordered_map<const btCollisionAlgorithm*, RestingPair> resting_;
};

struct SweepAndPrune : bt32BitAxisSweep3 {
    using bt32BitAxisSweep3::bt32BitAxisSweep3;
    // Bullet's sweep and prune leaves a new proxy's box unset until its first update, and
    // static geometry never has one; the queries read it.
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* owner,
                                   int group, int mask, btDispatcher* dispatcher) override {
        btBroadphaseProxy* proxy =
            bt32BitAxisSweep3::createProxy(aabbMin, aabbMax, shapeType, owner, group, mask, dispatcher);
        proxy->m_aabbMin = aabbMin;
        proxy->m_aabbMax = aabbMax;
        return proxy;
    }

    // Rays and sweeps: Bullet's own loop offers every object to the query's callback; most
    // are nowhere near, and the box test here is far cheaper than the call. The order in
    // which objects are offered stays Bullet's (along the first axis).
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override {
        btVector3 mn = rayFrom, mx = rayFrom;
        mn.setMin(rayTo);
        mx.setMax(rayTo);
        mn += aabbMin;
        mx += aabbMax;
        const Edge* edges = m_pEdges[0];
        for (unsigned i = 1; i < m_numHandles * 2 + 1; ++i) {
            if (!edges[i].IsMax()) continue;
            Handle* handle = getHandle(edges[i].m_handle);
            if (TestAabbAgainstAabb2(mn, mx, handle->m_aabbMin, handle->m_aabbMax)) callback.process(handle);
        }
    }
};

template <class F>
void Deliver(PhysicsWorld::Impl& world, Collider& self, F&& message) {
    GameObject& o = self.gameObject();
    if (!o.activeInHierarchy()) return;
    const std::weak_ptr<const bool> alive = self.Life();
    const std::uint64_t selfId = self.impl()->id;
    const auto& components = o.components();
    const std::size_t n = components.size();
    for (std::size_t i = 0; i < n && i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->IsAlive() || !c->enabled()) continue;
        message(*c);
        // A handler may have unloaded the scene (the collider is gone then) or switched the
        // object off.
        if (alive.expired() || self.impl()->world != &world || self.impl()->id != selfId || !o.activeInHierarchy())
            return;
    }
}

}  // namespace

namespace physics {

std::array<std::uint32_t, Layers::kMaxLayers> g_ignoredLayers{};

bool ShouldPair(const Collider::Impl& a, const Collider::Impl& b) {
    if (&a.owner->gameObject() == &b.owner->gameObject()) return false;
    if (!LayersCollide(a.owner->gameObject().layer(), b.owner->gameObject().layer())) return false;
    // Volumes report bodies (the ball) only. Footballers stand in the penalty areas for
    // most of a match, and every such pair would be a deep-penetration solve each step
    // with nobody listening.
    if (a.trigger || b.trigger) return a.bodied || b.bodied;
    return a.dynamic || b.dynamic;
}

}  // namespace physics

namespace physics {

void SteppedWorld::SortManifolds() {
    btDispatcher& dispatcher = *getDispatcher();
    const int n = dispatcher.getNumManifolds();
    if (n < 2) return;
    btPersistentManifold** manifolds = dispatcher.getInternalManifoldPointer();
    auto idOf = [](const btCollisionObject* o) -> std::uint64_t {
        const Collider* c = ColliderOf(o);
        return c ? c->impl()->id : 0;
    };
    auto key = [&](const btPersistentManifold* m) {
        const std::uint64_t a = idOf(m->getBody0()), b = idOf(m->getBody1());
        return std::make_pair(std::min(a, b), std::max(a, b));
    };
    // Insertion sort: stable, allocates nothing, and from one sub-step to the next the
    // list is already nearly in order.
    for (int i = 1; i < n; ++i) {
        btPersistentManifold* m = manifolds[i];
        const auto k = key(m);
        int j = i;
        for (; j > 0 && k < key(manifolds[j - 1]); --j) manifolds[j] = manifolds[j - 1];
        manifolds[j] = m;
    }
    // The dispatcher finds a manifold's slot through this index when it releases it.
    for (int i = 0; i < n; ++i) manifolds[i]->m_index1a = i;
}

}  // namespace physics

// ------------------------------------------------------------------ Rigidbody::Impl

void Rigidbody::Impl::ApplyProperties(const btVector3& gravity) {
    btRigidBody& b = *body;
    const bool kinematic = owner->isKinematic();
    btCollisionShape* shape = b.getCollisionShape();
    int flags = b.getCollisionFlags();
    if (kinematic) {
        b.setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        const float m = std::max(owner->mass, 1e-6f);
        btVector3 inertia(0, 0, 0);
        if (shape && !shape->isNonMoving()) shape->calculateLocalInertia(m, inertia);
        b.setMassProps(m, inertia);
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        flags &= ~btCollisionObject::CF_STATIC_OBJECT;
    }
    b.setCollisionFlags(flags);
    b.updateInertiaTensor();
    b.setActivationState(DISABLE_DEACTIVATION);
    // Drag as an exponential decay rate per second.
    b.setDamping(1.0f - std::exp(-std::max(0.0f, owner->drag)), 1.0f - std::exp(-std::max(0.0f, owner->angularDrag)));
    b.setAngularFactor(owner->freezeRotation ? 0.0f : 1.0f);
    if (owner->freezeRotation) b.setAngularVelocity(btVector3(0, 0, 0));
    if (owner->useGravity() && !kinematic) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(gravity);
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    appliedMass = owner->mass;
    appliedDrag = owner->drag;
    appliedAngularDrag = owner->angularDrag;
    appliedFreeze = owner->freezeRotation;
}

btTransform Rigidbody::Impl::BodyPose(const Vec3& position, const Quat& rotation) const {
    return physics::ShapePose(position, rotation, center);
}

// ------------------------------------------------------------------ Rigidbody

Rigidbody::Rigidbody() : impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &impl_->emptyShape);
    impl_->body = std::make_unique<btRigidBody>(info);
    impl_->body->setUserPointer(nullptr);
    impl_->ApplyProperties(physics::ToBt(Physics::gravity()));
}

Rigidbody::~Rigidbody() {
    if (impl_ && impl_->world) impl_->world->Unregister(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->impl().Register(*this);
}

void Rigidbody::OnDisable() {
    if (impl_->world) impl_->world->Unregister(*this);
}

Vec3 Rigidbody::velocity() const { return physics::FromBt(impl_->body->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vec3& v) {
    impl_->body->setLinearVelocity(physics::ToBt(v));
    impl_->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return physics::FromBt(impl_->body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    impl_->body->setAngularVelocity(freezeRotation ? btVector3(0, 0, 0) : physics::ToBt(w));
    impl_->body->activate(true);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& b = *impl_->body;
    const float m = std::max(mass, 1e-6f);
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(physics::ToBt(force));
            break;
        case ForceMode::Acceleration:
            b.applyCentralForce(physics::ToBt(force * m));
            break;
        case ForceMode::Impulse:
            SetVelocity(velocity() + force / m);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(velocity() + force);
            break;
    }
    b.activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (isKinematic_ || freezeRotation) return;
    btRigidBody& b = *impl_->body;
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(physics::ToBt(torque));
            break;
        case ForceMode::Acceleration:
            // An angular acceleration whatever the inertia, over one fixed step.
            b.setAngularVelocity(b.getAngularVelocity() + physics::ToBt(torque * Time::fixedDeltaTime()));
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(physics::ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            b.setAngularVelocity(b.getAngularVelocity() + physics::ToBt(torque));
            break;
    }
    b.activate(true);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    btRigidBody& b = *impl_->body;
    if (value) {
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.clearForces();
    }
    // Bullet wants a body whose kind changes taken out of the world and put back.
    if (impl_->world)
        impl_->world->MarkStructureDirty();
    else
        impl_->ApplyProperties(physics::ToBt(Physics::gravity()));
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity_ == value) return;
    useGravity_ = value;
    impl_->ApplyProperties(physics::ToBt(Physics::gravity()));
}

void Rigidbody::SetPosition(const Vec3& p) {
    Transform& t = transform();
    t.SetPosition(p);
    Impl& i = *impl_;
    const btTransform pose = i.BodyPose(t.position(), t.rotation());
    i.body->setWorldTransform(pose);
    i.body->setInterpolationWorldTransform(pose);
    if (i.inWorld) {
        i.world->MarkBoundsStale(*i.body, i.boundsStale);
        i.lastPosition = t.position();
        i.lastRotation = t.rotation();
        i.poseChanges = t.changeCount();
        i.posed = true;
    }
}

Vec3 Rigidbody::position() const { return transform().position(); }

// ------------------------------------------------------------------ PhysicsWorld::Impl

PhysicsWorld::Impl::Impl(PhysicsWorld& owner) : owner_(owner), gravity_(g_defaultGravity) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    auto dispatcher = std::make_unique<FilteringDispatcher>(config_.get());
    dispatcher->setNearCallback(&FilteringDispatcher::NearCallback);
    dispatcher_ = std::move(dispatcher);
    // Sweep and prune: a footballer's box slides along the three sorted axes as it moves,
    // where a bounding-volume tree takes it out and puts it back (and allocates) every step.
    // Queries test the boxes themselves (see PhysicsQueries), so the tree Bullet would keep
    // for rays alongside is not built.
    broadphase_ = std::make_unique<SweepAndPrune>(btVector3(-kWorldHalfSize, -kWorldHalfSize, -kWorldHalfSize),
                                                  btVector3(kWorldHalfSize, kWorldHalfSize, kWorldHalfSize),
                                                  kMaxBroadphaseObjects, nullptr, true);
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ =
        std::make_unique<physics::SteppedWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setInternalTickCallback(&Impl::AfterSubStep, this);
    // Static geometry sleeps and has its bounds updated when it is moved; every sub-step
    // refreshes only what moves.
    world_->setForceUpdateAllAabbs(false);
    filter_ = std::make_unique<PairFilter>();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(physics::ToBt(gravity_));
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
    gCalculateCombinedRollingFrictionCallback = &NoRollingFriction;
    gCalculateCombinedSpinningFrictionCallback = &NoRollingFriction;
}

PhysicsWorld::Impl::~Impl() {
    // Whatever is still registered leaves the world now; its components outlive us.
    for (Collider* c : std::vector<Collider*>(colliders_)) Unregister(*c);
    for (Rigidbody* b : std::vector<Rigidbody*>(bodies_)) Unregister(*b);
}

void PhysicsWorld::Impl::SetGravity(const Vec3& g) {
    gravity_ = g;
    world_->setGravity(physics::ToBt(g));
    for (Rigidbody* b : bodies_) b->impl()->ApplyProperties(physics::ToBt(g));
}

void PhysicsWorld::Impl::Register(Collider& c) {
    Collider::Impl& i = *c.impl();
    if (i.world) return;
    i.world = this;
    i.id = nextId_++;
    i.role = physics::Role::None;
    i.posed = false;
    colliders_.push_back(&c);
    structureDirty_ = true;
}

void PhysicsWorld::Impl::Unregister(Collider& c) {
    Collider::Impl& i = *c.impl();
    if (i.world != this) return;
    if (i.role == physics::Role::BodyShape && i.body) {
        Rigidbody::Impl& b = *i.body->impl();
        Remove(*i.body);
        b.body->setCollisionShape(&b.emptyShape);
        b.body->setUserPointer(nullptr);
        b.shapeCollider = nullptr;
    }
    Remove(c);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    controllers_.erase(std::remove(controllers_.begin(), controllers_.end(), &c), controllers_.end());
    neighbours_.erase(
        std::remove_if(neighbours_.begin(), neighbours_.end(), [&c](const Neighbour& n) { return n.collider == &c; }),
        neighbours_.end());
    ForgetPairs(i.id);
    i.world = nullptr;
    i.role = physics::Role::None;
    i.body = nullptr;
    i.trigger = i.bodied = i.dynamic = false;
    i.posed = false;
    structureDirty_ = true;
}

void PhysicsWorld::Impl::Register(Rigidbody& b) {
    Rigidbody::Impl& i = *b.impl();
    if (i.world) return;
    i.world = this;
    i.id = nextId_++;
    i.posed = false;
    bodies_.push_back(&b);
    structureDirty_ = true;
}

void PhysicsWorld::Impl::Unregister(Rigidbody& b) {
    Rigidbody::Impl& i = *b.impl();
    if (i.world != this) return;
    Remove(b);
    i.body->setCollisionShape(&i.emptyShape);
    i.body->setUserPointer(nullptr);
    i.shapeCollider = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
    for (Collider* c : colliders_) {
        Collider::Impl& ci = *c->impl();
        if (ci.body != &b) continue;
        ci.body = nullptr;
        ci.role = physics::Role::None;  // placed again as static geometry or a trigger
    }
    i.world = nullptr;
    i.posed = false;
    structureDirty_ = true;
}

void PhysicsWorld::Impl::Remove(Collider& c) {
    Collider::Impl& i = *c.impl();
    if (i.boundsStale && i.object) ForgetStaleBounds(*i.object);
    if (i.inWorld && i.object) world_->removeRigidBody(i.object.get());
    i.inWorld = false;
}

void PhysicsWorld::Impl::Remove(Rigidbody& b) {
    Rigidbody::Impl& i = *b.impl();
    if (i.boundsStale) ForgetStaleBounds(*i.body);
    if (i.inWorld) world_->removeRigidBody(i.body.get());
    i.inWorld = false;
}

bool PhysicsWorld::Impl::HasRoom(const Component& c) {
    if (world_->getNumCollisionObjects() < static_cast<int>(kMaxBroadphaseObjects)) return true;
    if (!warnedFull_) {
        warnedFull_ = true;
        Log::Error("the physics world holds at most " + std::to_string(kMaxBroadphaseObjects) + " objects; '" +
                   c.gameObject().name() + "' and any further ones are left out");
    }
    return false;
}

void PhysicsWorld::Impl::Place(Collider& c) {
    using physics::Role;
    Collider::Impl& i = *c.impl();
    if (!i.object) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, i.shape.get());
        i.object = std::make_unique<btRigidBody>(info);
    } else {
        i.object->setCollisionShape(i.shape.get());
    }
    btRigidBody& o = *i.object;
    o.setUserPointer(&c);
    int flags = o.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
    const bool kinematic = i.role == Role::Follower || i.role == Role::Controller;
    flags |= kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (i.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // Static geometry and controllers sleep: Bullet then leaves their bounds alone in every
    // sub-step, and the world updates them when they move (SyncToBullet, Move). A
    // controller's velocity is set before each step from how far it went.
    o.forceActivationState(i.role == Role::Follower ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    o.setFriction(c.material.friction);
    o.setRestitution(c.material.restitution);
    o.setLinearVelocity(btVector3(0, 0, 0));
    o.setAngularVelocity(btVector3(0, 0, 0));
    const Transform& t = c.transform();
    i.lastPosition = t.position();
    i.lastRotation = t.rotation();
    i.poseChanges = t.changeCount();
    i.ranSinceStep = Vec3::zero();
    i.posed = true;
    btTransform pose = physics::ShapePose(i.lastPosition, i.lastRotation, physics::ScaledCenter(i.key));
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    if (!HasRoom(c)) return;
    world_->addRigidBody(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    o.getCollisionShape()->getAabb(pose, i.aabbMin, i.aabbMax);
    staticBoxesStale_ = true;
    i.layer = c.gameObject().layer();
    i.inWorld = true;
}

void PhysicsWorld::Impl::Rebuild() {
    using physics::Role;
    structureDirty_ = false;
    auto registered = [this](const Collider* c) { return c->impl()->world == this; };

    // Each body takes the first solid collider on its object as its shape.
    for (Rigidbody* b : bodies_) {
        Collider* chosen = nullptr;
        for (const auto& comp : b->gameObject().components()) {
            auto* c = dynamic_cast<Collider*>(comp.get());
            if (!c || !registered(c) || c->isTrigger || dynamic_cast<CharacterController*>(c)) continue;
            chosen = c;
            break;
        }
        b->impl()->nextShape = chosen;
    }
    auto bodyOn = [this](const GameObject& o) -> Rigidbody* {
        for (const auto& comp : o.components())
            if (auto* b = dynamic_cast<Rigidbody*>(comp.get()); b && b->IsAlive() && b->impl()->world == this) return b;
        return nullptr;
    };

    for (Collider* c : colliders_) {
        Collider::Impl& i = *c->impl();
        Role role;
        Rigidbody* body = nullptr;
        if (dynamic_cast<CharacterController*>(c)) {
            role = Role::Controller;
        } else if (Rigidbody* rb = bodyOn(c->gameObject())) {
            if (rb->impl()->nextShape == c) {
                role = Role::BodyShape;
                body = rb;
            } else {
                role = Role::Follower;
            }
        } else {
            role = c->isTrigger ? Role::Trigger : Role::Static;
        }
        const bool trigger = role != Role::Controller && role != Role::BodyShape && c->isTrigger;
        const bool changed = role != i.role || body != i.body || trigger != i.trigger || i.shapeChanged ||
                             (role != Role::BodyShape && !i.inWorld);
        i.bodied = role == Role::BodyShape || role == Role::Follower;
        i.dynamic = role == Role::BodyShape && !body->isKinematic();
        if (!changed) continue;
        Remove(*c);
        i.role = role;
        i.body = body;
        i.trigger = trigger;
        if (role != Role::BodyShape) Place(*c);
    }

    for (Rigidbody* b : bodies_) {
        Rigidbody::Impl& i = *b->impl();
        Collider* sc = i.nextShape;
        const bool changed = !i.inWorld || sc != i.shapeCollider || b->isKinematic() != i.addedKinematic ||
                             (sc && sc->impl()->shapeChanged);
        if (!changed) continue;
        Remove(*b);
        i.shapeCollider = sc;
        btRigidBody& body = *i.body;
        if (sc) {
            sc->impl()->layer = sc->gameObject().layer();
            body.setCollisionShape(sc->impl()->shape.get());
            body.setUserPointer(sc);
            body.setFriction(sc->material.friction);
            body.setRestitution(sc->material.restitution);
            i.center = physics::ScaledCenter(sc->impl()->key);
        } else {
            body.setCollisionShape(&i.emptyShape);
            body.setUserPointer(nullptr);
            i.center = Vec3::zero();
        }
        i.ApplyProperties(physics::ToBt(gravity_));
        i.radius = 0.0f;
        if (sc) {
            btVector3 sphereCenter;
            body.getCollisionShape()->getBoundingSphere(sphereCenter, i.radius);
        }
        const Transform& t = b->transform();
        i.lastPosition = t.position();
        i.lastRotation = t.rotation();
        i.poseChanges = t.changeCount();
        i.posed = true;
        const btTransform pose = i.BodyPose(i.lastPosition, i.lastRotation);
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        if (!HasRoom(*b)) continue;
        world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        // Adding a body resets its gravity to the world's; keep "no gravity" bodies so.
        i.ApplyProperties(physics::ToBt(gravity_));
        i.inWorld = true;
        i.addedKinematic = b->isKinematic();
    }
    controllers_.clear();
    staticSolids_.clear();
    for (Collider* c : colliders_) {
        c->impl()->shapeChanged = false;
        if (c->impl()->role == Role::Controller) controllers_.push_back(c);
        if (c->impl()->role == Role::Static) staticSolids_.push_back(c);
    }
    staticBoxesStale_ = true;
    RebuildNeighbours();
}

void PhysicsWorld::Impl::RebuildNeighbours() {
    neighbours_.clear();
    for (Collider* c : controllers_) {
        Neighbour n;
        n.collider = c;
        n.transform = &c->transform();
        n.object = &c->gameObject();
        neighbours_.push_back(n);
    }
}

void PhysicsWorld::Impl::GatherStaticBoxes() const {
    staticBoxes_.clear();
    staticPlanes_.clear();
    for (const Collider* c : staticSolids_) {
        const Collider::Impl& i = *c->impl();
        if (i.key.type == physics::ShapeType::Plane)
            staticPlanes_.push_back(i.object.get());
        else
            staticBoxes_.push_back({i.aabbMin, i.aabbMax});
    }
    staticBoxesStale_ = false;
}

bool PhysicsWorld::Impl::StaticSolidNear(const btVector3& mn, const btVector3& mx, const btVector3& dir) const {
    if (staticBoxesStale_) GatherStaticBoxes();
    for (const btCollisionObject* o : staticPlanes_) {
        // Only a plane the move runs into can be in the way.
        const btVector3 up = o->getWorldTransform().getBasis().getColumn(1);
        if (up.dot(dir) < -1e-4f) return true;
    }
    for (const StaticBox& b : staticBoxes_) {
        if (mn.x() <= b.max.x() && mx.x() >= b.min.x() && mn.y() <= b.max.y() && mx.y() >= b.min.y() &&
            mn.z() <= b.max.z() && mx.z() >= b.min.z())
            return true;
    }
    return false;
}

void PhysicsWorld::Impl::SyncToBullet() {
    using physics::Role;
    // Shapes follow their authored values (a radius set after the component was added, a
    // scaled parent).
    for (Collider* c : colliders_) {
        Collider::Impl& i = *c->impl();
        // An unchanged transform keeps its scale: only the authored values are read again.
        const Transform& t = c->transform();
        const bool sameTransform = i.shape && i.keyChanges == t.changeCount();
        physics::ShapeKey key = physics::KeyOf(*c, sameTransform ? &i.key.scale : nullptr);
        i.keyChanges = t.changeCount();
        if (i.shape && key == i.key) continue;
        if (i.role == Role::BodyShape && i.body) {
            Rigidbody::Impl& b = *i.body->impl();
            Remove(*i.body);
            b.body->setCollisionShape(&b.emptyShape);
        }
        Remove(*c);
        i.key = key;
        i.shape = physics::BuildShape(key);
        if (i.object) i.object->setCollisionShape(i.shape.get());
        i.shapeChanged = true;
        structureDirty_ = true;
    }
    if (structureDirty_) Rebuild();

    // Pairs the broad phase turned down stay turned down until their bounds part; when layers
    // change, it has to look again.
    const bool matrixChanged = layerMatrixVersion_ != g_layerMatrixVersion;
    layerMatrixVersion_ = g_layerMatrixVersion;
    for (Collider* c : colliders_) {
        Collider::Impl& i = *c->impl();
        const int layer = c->gameObject().layer();
        if (layer == i.layer && !matrixChanged) continue;
        i.layer = layer;
        if (btCollisionObject* o = i.bt(); o && o->getBroadphaseHandle()) world_->refreshBroadphaseProxy(o);
    }

    const std::int64_t frame = Time::frameCount();
    for (Collider* c : colliders_) {
        SyncPose(*c);
        c->impl()->syncedFrame = frame;
    }

    for (Rigidbody* b : bodies_) {
        Rigidbody::Impl& i = *b->impl();
        if (!i.inWorld) continue;
        if (i.appliedMass != b->mass || i.appliedDrag != b->drag || i.appliedAngularDrag != b->angularDrag ||
            i.appliedFreeze != b->freezeRotation)
            i.ApplyProperties(physics::ToBt(gravity_));
        SyncPose(*b);
        i.velocityBeforeStep = physics::FromBt(i.body->getLinearVelocity());
    }
}

namespace {
// The pose a collider or body last took from its transform is kept with it; this takes the
// transform's pose when it has moved since (its change count first, then the values), and
// says whether it did.
template <class PoseState>
bool TakeNewPose(PoseState& s, const Transform& t, Vec3& p, Quat& r) {
    if (s.posed && s.poseChanges == t.changeCount()) return false;
    p = t.position();
    r = t.rotation();
    s.poseChanges = t.changeCount();
    if (s.posed && physics::SamePose(p, r, s.lastPosition, s.lastRotation)) return false;
    s.lastPosition = p;
    s.lastRotation = r;
    s.posed = true;
    return true;
}
}  // namespace

void PhysicsWorld::Impl::SyncPose(Collider& c) {
    using physics::Role;
    Collider::Impl& i = *c.impl();
    if (!i.inWorld || !i.object) return;
    Vec3 p;
    Quat r;
    if (!TakeNewPose(i, c.transform(), p, r)) return;
    const btTransform pose = physics::ShapePose(p, r, physics::ScaledCenter(i.key));
    i.object->setWorldTransform(pose);
    if (i.role == Role::Static || i.role == Role::Trigger) {
        // Static geometry moved by hand (the pitch turned at half time) jumps there.
        i.object->setInterpolationWorldTransform(pose);
        i.shape->getAabb(pose, i.aabbMin, i.aabbMax);
        staticBoxesStale_ = true;
    }
    MarkBoundsStale(*i.object, i.boundsStale);
}

void PhysicsWorld::Impl::SyncPose(Rigidbody& b) {
    Rigidbody::Impl& i = *b.impl();
    if (!i.inWorld) return;
    Vec3 p;
    Quat r;
    if (!TakeNewPose(i, b.transform(), p, r)) return;
    const btTransform pose = i.BodyPose(p, r);
    i.body->setWorldTransform(pose);
    // A simulated body whose transform was set jumps there keeping its velocity; a
    // kinematic one moves there within the step and pushes what is in the way.
    if (!b.isKinematic()) i.body->setInterpolationWorldTransform(pose);
    MarkBoundsStale(*i.body, i.boundsStale);
}

bool PhysicsWorld::Impl::SyncLayers(LayerMask mask) {
    const std::int64_t frame = Time::frameCount();
    for (Collider* c : colliders_) {
        Collider::Impl& i = *c->impl();
        if (i.syncedFrame == frame) continue;
        const int layer = c->gameObject().layer();
        if (layer >= 0 && layer < Layers::kMaxLayers && ((mask >> layer) & 1u) == 0) continue;
        const Transform& t = c->transform();
        const bool sameTransform = i.shape && i.keyChanges == t.changeCount();
        const physics::ShapeKey key = physics::KeyOf(*c, sameTransform ? &i.key.scale : nullptr);
        // A new shape or a new layer changes what the world holds: that takes a whole sync.
        if (!i.shape || !(key == i.key) || layer != i.layer) return false;
        i.keyChanges = t.changeCount();
        if (i.role == physics::Role::BodyShape) {
            if (i.body) SyncPose(*i.body);
        } else {
            SyncPose(*c);
        }
        i.syncedFrame = frame;
    }
    return true;
}

void PhysicsWorld::Impl::EnsureSyncedForQuery(LayerMask mask) {
    const std::int64_t frame = Time::frameCount();
    if (!structureDirty_ && syncedFrame_ == frame) return;
    // A query that can only hit some layers (the ball's ray for the ground) brings only
    // their colliders up to date; the rest wait for the step or a wider query.
    if (!structureDirty_ && mask != Layers::kEverything && SyncLayers(mask)) return;
    SyncToBullet();
    syncedFrame_ = frame;
}

void PhysicsWorld::Impl::UpdateControllerPose(Collider& c) {
    Collider::Impl& i = *c.impl();
    if (!i.inWorld || !i.object) return;
    const Transform& t = c.transform();
    // A move that left the footballer where it stood changes neither its Bullet pose nor
    // its bounds: the same change count means the pose last given to Bullet still holds.
    if (i.posed && i.poseChanges == t.changeCount()) return;
    i.lastPosition = t.position();
    i.lastRotation = t.rotation();
    i.poseChanges = t.changeCount();
    i.posed = true;
    i.object->setWorldTransform(physics::ShapePose(i.lastPosition, i.lastRotation, physics::ScaledCenter(i.key)));
    MarkBoundsStale(*i.object, i.boundsStale);
}

void PhysicsWorld::Impl::MarkBoundsStale(btCollisionObject& object, bool& flag) {
    if (flag) return;
    flag = true;
    staleBounds_.push_back({&object, &flag});
}

void PhysicsWorld::Impl::RefreshStaleBounds() {
    for (const StaleBounds& s : staleBounds_) {
        *s.flag = false;
        world_->updateSingleAabb(s.object);
    }
    staleBounds_.clear();
    staleScanned_ = 0;
}

void PhysicsWorld::Impl::RefreshStaleBoundsFor(LayerMask mask) {
    for (const StaleBounds& s : staleBounds_) {
        const Collider* c = ColliderOf(s.object);
        const int layer = c ? c->gameObject().layer() : -1;
        // Without a collider (a body with no shape yet) its layer is unknown: refresh.
        if (layer < 0 || layer >= Layers::kMaxLayers || ((mask >> layer) & 1u) != 0) {
            RefreshStaleBounds();
            return;
        }
    }
}

void PhysicsWorld::Impl::RefreshStaleStaticBounds() {
    // What an entry is does not change while it waits (a collider's role changes only
    // through Remove, which takes its entry out), so the entries already found not to be
    // static need no second look.
    for (; staleScanned_ < staleBounds_.size(); ++staleScanned_) {
        const Collider* c = ColliderOf(staleBounds_[staleScanned_].object);
        if (!c || c->impl()->role == physics::Role::Static) {
            RefreshStaleBounds();
            return;
        }
    }
}

void PhysicsWorld::Impl::ForgetStaleBounds(const btCollisionObject& object) {
    for (std::size_t k = 0; k < staleBounds_.size(); ++k) {
        if (staleBounds_[k].object != &object) continue;
        *staleBounds_[k].flag = false;
        staleBounds_.erase(staleBounds_.begin() + static_cast<std::ptrdiff_t>(k));
        if (k < staleScanned_) --staleScanned_;
        return;
    }
}

void PhysicsWorld::Impl::SyncFromBullet() {
    for (Rigidbody* b : bodies_) {
        Rigidbody::Impl& i = *b->impl();
        if (!i.inWorld || b->isKinematic()) continue;
        const btTransform& pose = i.body->getWorldTransform();
        const Quat r = physics::FromBt(pose.getRotation()).normalized();
        const Vec3 p = physics::FromBt(pose.getOrigin()) - r * i.center;
        Transform& t = b->transform();
        if (b->freezeRotation)
            t.SetPosition(p);
        else
            t.SetPositionAndRotation(p, r);
        i.lastPosition = t.position();
        i.lastRotation = t.rotation();
        i.poseChanges = t.changeCount();
        i.posed = true;
    }
}

int PhysicsWorld::Impl::SubStepsFor(float dt) const {
    // With no simulated body (the ball in a goalkeeper's hands) nothing moves between
    // sub-steps: one finds all there is.
    const bool anySimulated = std::any_of(bodies_.begin(), bodies_.end(),
                                          [](const Rigidbody* b) { return b->impl()->inWorld && !b->isKinematic(); });
    if (!anySimulated) return 1;
    int n = kMinSubSteps;
    for (const Rigidbody* b : bodies_) {
        const Rigidbody::Impl& i = *b->impl();
        if (!i.inWorld || b->isKinematic() || i.radius <= 0.0f) continue;
        const btVector3& v = i.body->getLinearVelocity();
        const float travel = v.length() * dt;
        float needed = std::ceil(travel / (0.5f * i.radius));
        const btVector3 g = physics::ToBt(gravity_);
        const float g2 = g.length2();
        if (g2 > 0.0f && std::fabs(v.dot(g)) > kAirborneSpeed * std::sqrt(g2))
            needed = std::max(needed, static_cast<float>(kAirborneSubSteps));
        if (needed > static_cast<float>(n)) n = static_cast<int>(std::min(needed, static_cast<float>(kMaxSubSteps)));
    }
    return n;
}

void PhysicsWorld::Impl::Step(float dt) {
    Profile::Scope profile(ProfileSection::Physics);
    SyncToBullet();
    RefreshStaleBounds();
    touches_.clear();
    for (Collider* c : controllers_) {
        Collider::Impl& i = *c->impl();
        if (!i.inWorld || !i.object) continue;
        // What the controller ran this step is the speed it hits a ball with. Taken from
        // its pose instead, a footballer moved across the pitch in one go would strike
        // whatever it lands next to at the speed of the jump.
        const Vec3 v = dt > 0.0f ? i.ranSinceStep / dt : Vec3::zero();
        i.object->setLinearVelocity(physics::ToBt(v));
        i.ranSinceStep = Vec3::zero();
    }
    auto& dispatcher = static_cast<FilteringDispatcher&>(*dispatcher_);
    dispatcher.laterSubStep = false;
    if (dt > 0.0f) world_->Advance(dt, SubStepsFor(dt));
    dispatcher.laterSubStep = false;
    SyncFromBullet();
    syncedFrame_ = Time::frameCount();
    RaiseMessages();
}

Collider* PhysicsWorld::Impl::FindCollider(std::uint64_t id) const {
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                               [](const Collider* c, std::uint64_t v) { return c->impl()->id < v; });
    return it != colliders_.end() && (*it)->impl()->id == id ? *it : nullptr;
}

void PhysicsWorld::Impl::ForgetPairs(std::uint64_t id) {
    auto involves = [id](const PairState& p) { return p.a == id || p.b == id; };
    triggerPairs_.erase(std::remove_if(triggerPairs_.begin(), triggerPairs_.end(), involves), triggerPairs_.end());
    contactPairs_.erase(std::remove_if(contactPairs_.begin(), contactPairs_.end(), involves), contactPairs_.end());
}

void PhysicsWorld::Impl::DropScene(Scene& scene) {
    for (Collider* c : std::vector<Collider*>(colliders_))
        if (&c->gameObject().scene() == &scene) Unregister(*c);
    for (Rigidbody* b : std::vector<Rigidbody*>(bodies_))
        if (&b->gameObject().scene() == &scene) Unregister(*b);
}

void PhysicsWorld::Impl::AfterSubStep(btDynamicsWorld* world, btScalar) {
    Impl& self = *static_cast<Impl*>(world->getWorldUserInfo());
    self.CollectTouches();
    static_cast<FilteringDispatcher&>(*self.dispatcher_).laterSubStep = true;
}

// Contacts are read after every sub-step, so that a fast ball crossing a thin volume within
// one step is still seen entering it.
void PhysicsWorld::Impl::CollectTouches() {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        const int n = manifold->getNumContacts();
        if (n == 0) continue;
        Collider* ca = ColliderOf(manifold->getBody0());
        Collider* cb = ColliderOf(manifold->getBody1());
        if (!ca || !cb || ca == cb) continue;
        const Collider::Impl& ia = *ca->impl();
        const Collider::Impl& ib = *cb->impl();
        if (!physics::ShouldPair(ia, ib)) continue;
        int deepest = 0;
        for (int j = 1; j < n; ++j)
            if (manifold->getContactPoint(j).getDistance() < manifold->getContactPoint(deepest).getDistance())
                deepest = j;
        const btManifoldPoint& pt = manifold->getContactPoint(deepest);
        Touch t;
        t.trigger = ia.trigger || ib.trigger;
        t.distance = pt.getDistance();
        t.point = physics::FromBt(pt.getPositionWorldOnB());
        if (ia.id < ib.id) {
            t.key = {ia.id, ib.id};
            t.normalOnB = physics::FromBt(pt.m_normalWorldOnB);
        } else {
            t.key = {ib.id, ia.id};
            t.normalOnB = -physics::FromBt(pt.m_normalWorldOnB);
        }
        touches_.push_back(t);
    }
}

void PhysicsWorld::Impl::RaiseMessages() {
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        return x.key < y.key || (x.key == y.key && x.distance < y.distance);
    });

    // Scratch lists kept from step to step: a step allocates nothing.
    std::vector<PairState>& triggers = scratchTriggers_;
    std::vector<PairState>& contacts = scratchContacts_;
    std::vector<Touch>& triggerEnters = scratchTriggerEnters_;
    std::vector<Touch>& contactEnters = scratchContactEnters_;
    std::vector<PairState>& triggerExits = scratchTriggerExits_;
    triggers.clear();
    contacts.clear();
    triggerEnters.clear();
    contactEnters.clear();
    triggerExits.clear();
    for (std::size_t k = 0; k < touches_.size(); ++k) {
        const Touch& t = touches_[k];
        if (k > 0 && touches_[k - 1].key == t.key) continue;  // deepest of the pair came first
        std::vector<PairState>& before = t.trigger ? triggerPairs_ : contactPairs_;
        const bool was = std::binary_search(before.begin(), before.end(), t.key);
        const float limit = t.trigger ? (was ? kTriggerStay : kTriggerEnter) : (was ? kContactStay : kContactEnter);
        if (t.distance > limit) continue;
        (t.trigger ? triggers : contacts).push_back(t.key);
        if (!was) (t.trigger ? triggerEnters : contactEnters).push_back(t);
    }
    std::set_difference(triggerPairs_.begin(), triggerPairs_.end(), triggers.begin(), triggers.end(),
                        std::back_inserter(triggerExits));
    triggerPairs_.swap(triggers);
    contactPairs_.swap(contacts);

    // Handlers may switch objects off or destroy them: each message looks its colliders up
    // again.
    for (const PairState& p : triggerExits) {
        Collider* a = FindCollider(p.a);
        Collider* b = FindCollider(p.b);
        if (!a || !b) continue;
        Deliver(*this, *a, [b](Component& c) { c.OnTriggerExit(*b); });
        if (FindCollider(p.a) != a || FindCollider(p.b) != b) continue;
        Deliver(*this, *b, [a](Component& c) { c.OnTriggerExit(*a); });
    }
    for (const Touch& t : triggerEnters) {
        Collider* a = FindCollider(t.key.a);
        Collider* b = FindCollider(t.key.b);
        if (!a || !b) continue;
        Deliver(*this, *a, [b](Component& c) { c.OnTriggerEnter(*b); });
        if (FindCollider(t.key.a) != a || FindCollider(t.key.b) != b) continue;
        Deliver(*this, *b, [a](Component& c) { c.OnTriggerEnter(*a); });
    }
    auto velocityOf = [](const Collider& c) {
        const Collider::Impl& i = *c.impl();
        if (i.role == physics::Role::BodyShape && i.body) return i.body->impl()->velocityBeforeStep;
        if (auto* cc = dynamic_cast<const CharacterController*>(&c)) return cc->velocity();
        return Vec3::zero();
    };
    for (const Touch& t : contactEnters) {
        Collider* a = FindCollider(t.key.a);
        Collider* b = FindCollider(t.key.b);
        if (!a || !b) continue;
        const Vec3 relative = velocityOf(*a) - velocityOf(*b);
        Collision onA;
        onA.collider = b;
        onA.rigidbody = b->attachedRigidbody();
        onA.point = t.point;
        onA.normal = t.normalOnB;
        onA.relativeVelocity = relative;
        Collision onB;
        onB.collider = a;
        onB.rigidbody = a->attachedRigidbody();
        onB.point = t.point;
        onB.normal = -t.normalOnB;
        onB.relativeVelocity = -relative;
        Deliver(*this, *a, [&onA](Component& c) { c.OnCollisionEnter(onA); });
        if (FindCollider(t.key.a) != a || FindCollider(t.key.b) != b) continue;
        Deliver(*this, *b, [&onB](Component& c) { c.OnCollisionEnter(onB); });
    }
}

// ------------------------------------------------------------------ PhysicsWorld

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {
    g_currentWorld = this;
    // Colliders and bodies that came to life before the world did join it now.
    if (!Engine::Exists()) return;
    SceneManager& scenes = Engine::Current().scenes();
    std::vector<Scene*> all;
    for (const auto& sc : scenes.loadedScenes()) all.push_back(sc.get());
    all.push_back(&scenes.persistentScene());
    for (Scene* sc : all) {
        if (sc->isBuilding()) continue;
        for (const auto& o : sc->objects()) {
            for (Collider* c : o->GetComponents<Collider>())
                if (c->isActiveAndEnabled()) impl_->Register(*c);
            for (Rigidbody* b : o->GetComponents<Rigidbody>())
                if (b->isActiveAndEnabled()) impl_->Register(*b);
        }
    }
}

PhysicsWorld::~PhysicsWorld() {
    impl_.reset();
    if (g_currentWorld == this) g_currentWorld = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return g_currentWorld; }

void PhysicsWorld::PhysicsStep(float fixedDeltaTime) { impl_->Step(fixedDeltaTime); }

void PhysicsWorld::OnSceneUnloading(Scene& scene) { impl_->DropScene(scene); }

// ------------------------------------------------------------------ Physics (settings)

Vec3 Physics::gravity() { return g_currentWorld ? g_currentWorld->impl().gravity() : g_defaultGravity; }

void Physics::SetGravity(const Vec3& g) {
    g_defaultGravity = g;
    if (g_currentWorld) g_currentWorld->impl().SetGravity(g);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer2 < 0 || layer1 >= Layers::kMaxLayers || layer2 >= Layers::kMaxLayers) return;
    auto set = [ignore](int row, int col) {
        std::uint32_t& bits = physics::g_ignoredLayers[static_cast<std::size_t>(row)];
        const std::uint32_t bit = 1u << col;
        bits = ignore ? (bits | bit) : (bits & ~bit);
    };
    set(layer1, layer2);
    set(layer2, layer1);
    ++g_layerMatrixVersion;
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !physics::LayersCollide(layer1, layer2); }

void Physics::SyncTransforms() {
    if (g_currentWorld) g_currentWorld->impl().SyncToBullet();
}

}  // namespace engine

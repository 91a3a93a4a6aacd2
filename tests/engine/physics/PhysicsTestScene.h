/*
 * Sets up an engine with one scene and lets a test fill that scene, advance time in fixed frames
 * and check the result. The builders hand back references to the new objects, so a test can still
 * change a collider or add a body before stepping. A Recorder added to such an object keeps its
 * messages in order of arrival, as names to compare with an expected list.
 */
#pragma once
// A small pitch built in code for physics tests: an engine with a physics world, a ground
// plane, and helpers for balls, footballers' capsules, boxes and triggers.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/Physics.h"

namespace physics_test {

using engine::Vec3;

// Writes down every physics message its object receives.
struct Recorder : engine::Component {
    std::vector<std::string> triggerEnters, triggerExits, collisions, controllerHits;
    // Filled together with collisions, so the same index in both describes the same contact.
    std::vector<engine::Collision> collisionData;
    void OnTriggerEnter(engine::Collider& other) override { triggerEnters.push_back(other.gameObject().name()); }
    void OnTriggerExit(engine::Collider& other) override { triggerExits.push_back(other.gameObject().name()); }
    void OnCollisionEnter(const engine::Collision& c) override {
        collisions.push_back(c.gameObject() ? c.gameObject()->name() : "?");
        collisionData.push_back(c);
    }
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override {
        controllerHits.push_back(hit.gameObject() ? hit.gameObject()->name() : "?");
    }
};

struct PhysicsScene {
    // Must stay the first member: members are initialised in declaration order, and the two
    // references below are obtained from this engine.
    engine::Engine engine;
    engine::PhysicsWorld& world;
    engine::Scene& scene;

    PhysicsScene()
        : world(engine.EmplaceModule<engine::PhysicsWorld>()), scene(engine.scenes().CreateScene("physics-test")) {}

    // One physics step per frame.
    static constexpr float kStep = 0.02f;
    void Steps(int n) { engine.RunFrames(n, kStep); }
    // Adding 0.5 before the cast rounds to the nearest step: 0.5 s gives 25 steps, even if the
    // float division lands just under 25.
    void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }

    engine::GameObject& Ground(float friction = 0.5f, float restitution = 0.0f) {
        engine::GameObject& g = scene.CreateGameObject("Ground");
        g.SetLayer("Ground");
        auto& plane = g.AddComponent<engine::PlaneCollider>();
        plane.material.friction = friction;
        plane.material.restitution = restitution;
        return g;
    }

    // A match ball: pivot at its lowest point, unit mass, no drag, a friction-free material.
    engine::GameObject& Ball(const Vec3& position, float radius = 0.11f, float restitution = 0.5f) {
        engine::GameObject& b = scene.CreateGameObject("Ball");
        b.SetTag("Ball");
        b.SetLayer("Ball");
        b.transform().SetPosition(position);
        auto& sphere = b.AddComponent<engine::SphereCollider>();
        sphere.radius = radius;
        // Raising the centre by one radius puts the pivot at the bottom, so a ball at y = 0
        // touches the ground and, at radius 0.11, reaches up to 0.22.
        sphere.center = Vec3(0, radius, 0);
        sphere.material.friction = 0.0f;
        // Minimum lets the ball's zero win over the ground's 0.5; an average would leave friction
        // and slow a rolling ball.
        sphere.material.frictionCombine = engine::PhysicMaterialCombine::Minimum;
        sphere.material.restitution = restitution;
        sphere.material.bounceCombine = engine::PhysicMaterialCombine::Maximum;
        auto& body = b.AddComponent<engine::Rigidbody>();
        body.mass = 1.0f;
        body.drag = 0.0f;
        body.angularDrag = 0.0f;
        return b;
    }

    engine::GameObject& Footballer(const std::string& name, const Vec3& position, float radius = 0.3f,
                                   float height = 1.8f) {
        engine::GameObject& f = scene.CreateGameObject(name);
        f.SetLayer("Player");
        f.transform().SetPosition(position);
        auto& cc = f.AddComponent<engine::CharacterController>();
        cc.radius = radius;
        cc.height = height;
        // Half the height puts the feet at the object's position: a 1.8 m capsule spans 0 to 1.8
        // above it.
        cc.center = Vec3(0, height * 0.5f, 0);
        return f;
    }

    // Position is the middle of the box, not its foot: one 2 m tall needs y = 1 to stand on the
    // ground. It has no Rigidbody, so it stays static unless the test adds one.
    engine::GameObject& Box(const std::string& name, const Vec3& position, const Vec3& size, bool trigger = false,
                            const char* layer = "Default") {
        engine::GameObject& o = scene.CreateGameObject(name);
        o.SetLayer(layer);
        o.transform().SetPosition(position);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return o;
    }
};

}  // namespace physics_test

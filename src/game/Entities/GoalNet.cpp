#include "game/Entities/GoalNet.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

void GoalNet::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    engine::Rigidbody* body = collision.rigidbody;
    if (!other || !body || !other->CompareTag("Ball") || body->isKinematic()) return;
    // The contact normal runs from the ball towards the panel; nothing of the ball's speed
    // may point back the other way.
    const engine::Vec3 intoNet = collision.normal.normalized();
    engine::Vec3 v = body->velocity();
    const float into = engine::Vec3::Dot(v, intoNet);
    v -= intoNet * into;
    body->SetVelocity(v * _keptSpeed);
}

#pragma once
// The volume beyond a touch line. Besides the plain notice of its base it reports where
// the ball was when it went out, which is where the throw-in is taken from.

#include "engine/core/Math.h"
#include "game/Triggers/BTrigger.h"

class ThrowInTrigger : public BTrigger {
public:
    using CollidedWithBall = engine::Event<engine::Vec3>;

    // Hides BTrigger::OnCollidedWithBall, which is still raised (first).
    CollidedWithBall OnCollidedWithBall;

    void OnTriggerEnter(engine::Collider& other) override;
};

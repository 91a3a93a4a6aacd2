#pragma once
// One stretch of volume beyond a goal line (left of the goal, behind it, right of it).
// Besides the plain notice of its base it reports where the ball was when it went out.

#include "engine/core/Math.h"
#include "game/Triggers/BTrigger.h"

class CornerGoalKickTrigger : public BTrigger {
public:
    using CollidedWithBall = engine::Event<engine::Vec3>;

    // Hides BTrigger::OnCollidedWithBall, which is still raised (first).
    CollidedWithBall OnCollidedWithBall;

    void OnTriggerEnter(engine::Collider& other) override;
};

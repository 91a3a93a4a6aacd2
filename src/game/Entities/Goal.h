#pragma once
// One goal: where it stands, the corners of its mouth, the volume inside it and its
// penalty area. The goal object's forward (local z) points from its goal line into the
// pitch; its origin is the middle of the goal line.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class EighteenArea;
class GoalTrigger;

// The four corners of the goal mouth (inner edges of the posts and crossbar).
struct GoalMouth {
    engine::Transform* _pointBottomLeft = nullptr;
    engine::Transform* _pointBottomRight = nullptr;
    engine::Transform* _pointTopLeft = nullptr;
    engine::Transform* _pointTopRight = nullptr;
};

class Goal : public engine::Component {
public:
    using Vec3 = engine::Vec3;

    // --- scene set-up ---
    ::EighteenArea* EighteenArea = nullptr;
    GoalMouth _goalMouth;
    GoalTrigger* _goalTrigger = nullptr;
    // Frame on the goal line (x across the mouth, z into the pitch) in which the
    // goalkeeper works out where to stand.
    engine::Transform* GoalLineReference = nullptr;
    // The point shots aim around.
    engine::Transform* _shotTargetReferencePoint = nullptr;

    // --- worked out at creation ---
    float _goalHeight = 0.0f;
    // The bottom corners of the mouth in the frame of GoalLineReference; their x bound the
    // mouth across the goal line.
    Vec3 BottomLeftRelativePosition;
    Vec3 BottomRightRelativePosition;

    // The ball entered the goal.
    engine::Event<> OnCollideWithBall;

    float GoalHeight() const { return _goalHeight; }
    Vec3 Position() const;
    Vec3 ShotTargetReferencePoint() const;

    void Awake() override;

private:
    void Instance_OnCollidedWithBall();

    // The goal trigger is listened to from Awake on, for as long as the goal lives.
    engine::Subscriptions _subscriptionsForLife;
};

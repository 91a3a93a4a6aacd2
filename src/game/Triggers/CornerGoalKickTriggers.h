#pragma once
// The three goal-line volumes behind one team's goal, heard as one: whichever of them the
// ball enters, listeners learn whose goal line it crossed and where.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "engine/scene/Component.h"

class CornerGoalKickTrigger;
class Team;

class CornerGoalKickTriggers : public engine::Component {
public:
    using CollidedWithBall = engine::Event<Team*, engine::Vec3>;

    CornerGoalKickTrigger* CentralCornerGoalKickTrigger = nullptr;
    CornerGoalKickTrigger* LeftCornerGoalKickTrigger = nullptr;
    CornerGoalKickTrigger* RightCornerGoalKickTrigger = nullptr;
    // The team whose goal line this is.
    Team* _owner = nullptr;

    // (owner, where the ball went out)
    CollidedWithBall OnCollidedWithBall;

    void Awake() override;

private:
    void Instance_OnCollidedWithBall(engine::Vec3 position);

    // The three triggers are listened to from Awake on, for as long as this object lives.
    engine::Subscriptions _subscriptionsForLife;
};

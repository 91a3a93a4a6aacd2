#include "game/States/Entities/GoalKeeper/IdleMainState/HoldBall.h"

#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/States/Entities/GoalKeeper/PutBallBackIntoPlayMainState/PutBallBackIntoPlayMainState.h"

using engine::Vec3;

namespace goalkeeper::idle {

namespace {
// The goal mouth a goalkeeper walks out of before standing with the ball: at most this far
// in front of the goal line and this close to the middle of the goal.
constexpr float kGoalMouthDepth = 5.0f;
constexpr float kGoalMouthRadius = 4.15f;
// How far the walk out goes.
constexpr float kWalkOutDistance = 5.0f;
}  // namespace

void HoldBall::Enter() {
    _isSteering = false;
    _subscriptions.Add<&HoldBall::Instance_OnInstructedToPutBallBackIntoPlay>(
        Owner()->OnInstructedToPutBallBackIntoPlay, this);
}

void HoldBall::Execute() {
    Player* owner = Owner();
    Ball* ball = Ball::Instance();
    ball->SetPosition(owner->_ballRightHand->position());
    ball->transform().SetRotation(owner->_ballLeftHand->rotation());

    const engine::Transform& goal = owner->TeamGoal()->transform();
    const Vec3 position = owner->Position();
    const float lz = goal.InverseTransformPoint(position).z;
    const float dist = Vec3::Distance(position, owner->TeamGoal()->Position());

    if (lz <= kGoalMouthDepth && dist <= kGoalMouthRadius) {
        if (!_isSteering) {
            _isSteering = true;
            _steeringTarget = position + goal.forward() * kWalkOutDistance;
            SetFloatNow(owner, "Forward", 0.95f);
            SetFloatNow(owner, "Turn", 0.0f);
            ResetTrigger(owner, "Idle");
            SetTrigger(owner, "TendGoal");
            return;
        }
        // Straight out, at walking pace; the walk places the goalkeeper itself rather than
        // steering it, so nothing can push it off the line out of the goal.
        engine::Transform& t = owner->transform();
        t.SetPosition(
            Vec3::MoveTowards(t.position(), _steeringTarget, owner->ActualJogSpeed * engine::Time::deltaTime()));
    } else if (_isSteering) {
        // Out of the goal mouth: stand holding the ball.
        ResetTrigger(owner, "TendGoal");
        SetTrigger(owner, "Idle");
    }
}

void HoldBall::Exit() { _subscriptions.Clear(); }

void HoldBall::Instance_OnInstructedToPutBallBackIntoPlay() {
    SuperMachine()->ChangeState<PutBallBackIntoPlayMainState>();
}

}  // namespace goalkeeper::idle

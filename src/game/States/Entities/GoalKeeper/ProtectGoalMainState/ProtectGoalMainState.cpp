#include "game/States/Entities/GoalKeeper/ProtectGoalMainState/ProtectGoalMainState.h"

#include "engine/scene/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Shot.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/GoalKeeper/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/GoalKeeper/InterceptShotMainState/InterceptShotMainState.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"
#include "game/Triggers/GoalTrigger.h"
#include "game/Utilities/Globals.h"

using engine::Vec3;

namespace goalkeeper {

namespace {
// No ball ever stands here, so the first decision after entering always re-positions.
constexpr Vec3 kNoBallPosition{1000.0f, 1000.0f, 1000.0f};
// Longest shot worth checking (metres): well beyond the length of the pitch.
constexpr float kShotSweepDistance = 300.0f;
}  // namespace

void ProtectGoalMainState::Initialize() {
    GoalKeeperState::Initialize();
    _goalLayerMask = static_cast<int>(engine::Layers::GetMask("GoalTrigger"));
}

void ProtectGoalMainState::Enter() {
    Player* owner = Owner();
    SetTrigger(owner, "TendGoal");
    _prevBallPosition = kNoBallPosition;
    _timeSinceLastUpdate = 0.0f;
    _steeringTarget = owner->Position();
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetSteeringOff();
    // The goalkeeper keeps turning to the ball, whichever state left it not turning (a
    // wait, an interception).
    movement->SetTrackingOn();
    movement->Speed = owner->TendGoalSpeed();
    _subscriptions.Add<&ProtectGoalMainState::Instance_OnBecameTheClosestPlayerToBall>(
        owner->OnBecameTheClosestPlayerToBall, this);
    _subscriptions.Add<&ProtectGoalMainState::Instance_OnShotTaken>(owner->OnShotTaken, this);
    _subscriptions.Add<&ProtectGoalMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
}

void ProtectGoalMainState::Execute() {
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();
    const Vec3 ball = Ball::Instance()->NormalizedPosition();
    movement->SetRotateFacePosition(ball);

    if (!(_timeSinceLastUpdate > 0.0f)) {
        if (ball != _prevBallPosition) {
            _prevBallPosition = ball;
            const Goal& goal = *owner->TeamGoal();
            const engine::Transform& line = *goal.GoalLineReference;
            const Vec3 local = line.InverseTransformPoint(ball);
            // Follow the ball across the mouth, damped, but never past a post.
            float x = local.x / owner->TendGoalHorizontalMovemetInfluence();
            if (x < goal.BottomLeftRelativePosition.x)
                x = goal.BottomLeftRelativePosition.x;
            else if (x > goal.BottomRightRelativePosition.x)
                x = goal.BottomRightRelativePosition.x;
            _steeringTarget = line.TransformPoint(Vec3(x, local.y, owner->TendGoalDistance()));
            // A weaker goalkeeper misjudges its spot by up to (1 - rating) metres each way.
            const float d = 1.0f - owner->GoalKeeping();
            _steeringTarget.x += engine::Random::Range(-d, d);
            _steeringTarget.z += engine::Random::Range(-d, d);
        }
        const float r = engine::Mathf::Clamp(engine::Random::value(), 0.1f, 1.0f);
        _timeSinceLastUpdate = Globals::MaxProtectGoalWaitTime * r / owner->GoalKeeping();
        if (_timeSinceLastUpdate == 0.0f) _timeSinceLastUpdate = 0.2f;
    }
    _timeSinceLastUpdate -= engine::Time::deltaTime();

    movement->Steer = !owner->IsAtTarget(_steeringTarget);
    movement->SetMoveTarget(_steeringTarget);

    float forward = 0.0f;
    float turn = 0.0f;
    if (movement->Steer) {
        const Vec3 local = owner->transform().InverseTransformDirection(movement->MovementDirection);
        forward = engine::Mathf::Clamp(local.z, -1.0f, 1.0f);
        turn = engine::Mathf::Clamp(local.x, -1.0f, 1.0f);
    }
    SetFloatEased(owner, "Forward", forward);
    SetFloatEased(owner, "Turn", turn);
}

void ProtectGoalMainState::ManualExecute() {
    if (Owner()->IsTeamInControl) Machine()->ChangeState<GoToHomeMainState>();
}

void ProtectGoalMainState::Exit() {
    Player* owner = Owner();
    ResetTrigger(owner, "TendGoal");
    _subscriptions.Clear();
    // The movement speed stays at the tending speed; whatever comes next sets its own.
}

void ProtectGoalMainState::Instance_OnBecameTheClosestPlayerToBall() { Machine()->ChangeState<ChaseBallMainState>(); }

void ProtectGoalMainState::Instance_OnShotTaken(const ::Shot& shot) {
    // Every shot of either side reaches both goalkeepers: sweep the ball's path and react
    // only when it ends in this goalkeeper's own goal.
    const Ball* ball = Ball::Instance();
    const float r = ball->SphereCollider ? ball->SphereCollider->radius : 0.0f;
    engine::RaycastHit hit;
    const Vec3 origin = shot.FromPosition() + Vec3::up() * r;
    const Vec3 direction = shot.ToPosition() - shot.FromPosition();
    if (!engine::Physics::SphereCast(origin, r, direction, hit, kShotSweepDistance,
                                     static_cast<engine::LayerMask>(_goalLayerMask),
                                     engine::QueryTriggerInteraction::Collide))
        return;
    const GoalTrigger* trigger = hit.collider->gameObject().GetComponent<GoalTrigger>();
    Player* owner = Owner();
    if (!trigger || trigger->Goal != owner->TeamGoal()) return;
    owner->Shot = shot;
    Machine()->ChangeState<InterceptShotMainState>();
}

void ProtectGoalMainState::Instance_OnInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

}  // namespace goalkeeper

#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/PickOutThreatMainState.h"

#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/SupportSpot.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/SteerToThreat.h"
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/WaitAtThreatPosition.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

using engine::Vec3;

namespace infield {

namespace {
// Length of the pitch over which the marking distance shrinks from full to nothing.
constexpr float kPressLength = 90.0f;
}  // namespace

void PickOutThreatMainState::AddStates() {
    AddState<pick_out_threat::SteerToThreat>();
    AddState<pick_out_threat::WaitAtThreatPosition>();
    SetInitialState<pick_out_threat::SteerToThreat>();
}

void PickOutThreatMainState::Enter() {
    // As with support runs, the steering sub-state starts with what it kept from before.
    InFieldPlayerHState::Enter();
    Player* owner = Owner();
    if (_threat && _threat->SupportSpot) _threat->SupportSpot->SetIsPickedOut(owner);

    _subscriptions.Add<&PickOutThreatMainState::Instance_OnBecameTheClosestPlayerToBall>(
        owner->OnBecameTheClosestPlayerToBall, this);
    _subscriptions.Add<&PickOutThreatMainState::Instance_OnTeamGainedPossession>(owner->OnTeamGainedPossession, this);
    _subscriptions.Add<&PickOutThreatMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);

    UpdateSteering();
}

void PickOutThreatMainState::ManualExecute() {
    InFieldPlayerHState::ManualExecute();
    Player* owner = Owner();
    if (owner->IsPositionWithinWanderRadius(owner->Position()) && _threat)
        UpdateSteering();
    else
        SuperMachine()->ChangeState<GoToHomeMainState>();
}

void PickOutThreatMainState::Exit() {
    InFieldPlayerHState::Exit();
    if (_threat && _threat->SupportSpot) _threat->SupportSpot->SetIsNotPickedOut();
    _threat = nullptr;

    _subscriptions.Clear();
}

void PickOutThreatMainState::UpdateSteering() {
    if (!_threat) return;
    Player* owner = Owner();
    Ball* ball = Ball::Instance();
    const Vec3 goal = owner->TeamGoal()->Position();
    const Vec3 b = ball->Position();
    const Vec3 m = _threat->Position();

    // Press harder the farther up the pitch the ball is: the full tracking distance with the
    // ball at the own goal, none with it at the other end.
    const float z = owner->TeamGoal()->transform().InverseTransformPoint(b).z;
    const float press = owner->ThreatTrackDistance() * (1.0f - z / kPressLength);
    const float standOff = press + owner->Radius() + _threat->Radius();

    // A threat goal-side of the ball is blocked from the goal, any other from the ball.
    Vec3 target;
    if (Vec3::Dot((goal - b).normalized(), (m - b).normalized()) > 0.0f)
        target = m + (goal - m).normalized() * standOff;
    else
        target = m + (b - m).normalized() * standOff;

    // Sprint when a short pass would reach the threat before the marker could jog into place.
    const float power = ball->FindPower(b, m, owner->BallShortPassArriveVelocity());
    const float passTime = ball->TimeToCoverDistance(b, m, power, true);
    const float jogTime = Vec3::Distance(owner->Position(), target) / owner->ActualJogSpeed;
    const float speed = passTime < jogTime ? owner->ActualSprintSpeed : owner->ActualJogSpeed;

    auto* steer = GetState<pick_out_threat::SteerToThreat>();
    steer->SetIsSprinting(speed == owner->ActualSprintSpeed);
    steer->SetSteeringSpeed(speed);
    steer->SetSteeringTarget(target);
    GetState<pick_out_threat::WaitAtThreatPosition>()->SetSteeringTarget(target);
}

void PickOutThreatMainState::Instance_OnBecameTheClosestPlayerToBall() {
    SuperMachine()->ChangeState<ChaseBallMainState>();
}

void PickOutThreatMainState::Instance_OnTeamGainedPossession() { SuperMachine()->ChangeState<GoToHomeMainState>(); }

void PickOutThreatMainState::Instance_OnInstructedToWait() { SuperMachine()->ChangeState<WaitMainState>(); }

}  // namespace infield

#include "game/States/Entities/InFieldPlayer/KickBallMainState/RotateToFaceTarget.h"

#include "engine/physics/Physics.h"
#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/CheckKickType.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"

namespace infield::kick_ball {

void RotateToFaceTarget::Enter() {
    Player* owner = Owner();
    _waitTime = 1.5f;
    _kickTarget = owner->KickDecision == KickDecisions::Pass ? owner->Pass.ToPosition() : owner->Shot.ToPosition();
    // Already facing it: kick without taking hold of the ball.
    if (IsFacingTarget()) {
        Machine()->ChangeState<CheckKickType>();
        return;
    }
    ::RPGMovement* movement = owner->RPGMovement();
    movement->Speed *= 0.95f;
    _subscriptions.Add<&RotateToFaceTarget::Instance_OnTackled>(owner->OnTackled, this);
    _subscriptions.Add<&RotateToFaceTarget::Instance_OnBallTakenOver>(owner->OnBallTakenOver, this);
    Ball* ball = Ball::Instance();
    ball->CurrentOwner = owner;
    ball->Rigidbody->SetIsKinematic(true);
    movement->SetRotateFacePosition(_kickTarget);
    movement->SetTrackingOn();
}

void RotateToFaceTarget::Execute() {
    Player* owner = Owner();
    _waitTime -= engine::Time::deltaTime();
    if (_waitTime <= 0.0f) {
        SuperMachine()->ChangeState<ControlBallMainState>();
        return;
    }
    owner->PlaceBallInfronOfMe();
    if (IsFacingTarget()) Machine()->ChangeState<CheckKickType>();
}

bool RotateToFaceTarget::IsFacingTarget() const {
    // The turn is about the vertical axis only, so the facing is judged on the ground: a
    // shot aimed under the crossbar from close in lies well above any footballer's line of
    // sight and would otherwise never count as in front, however well it turned.
    return Owner()->IsInfrontOfPlayer(_kickTarget.Flat(), kFacingAngle);
}

void RotateToFaceTarget::Exit() {
    Player* owner = Owner();
    owner->RPGMovement()->Speed = owner->ActualSprintSpeed;
    _subscriptions.Clear();
    Ball* ball = Ball::Instance();
    // Let go of the ball unless another footballer has claimed it meanwhile.
    if (ball->CurrentOwner == owner || !ball->CurrentOwner) {
        ball->CurrentOwner = nullptr;
        ball->Rigidbody->SetIsKinematic(false);
    }
    owner->RPGMovement()->SetTrackingOff();
}

void RotateToFaceTarget::Instance_OnTackled() { SuperMachine()->ChangeState<TackledMainState>(); }

void RotateToFaceTarget::Instance_OnBallTakenOver() { SuperMachine()->ChangeState<GoToHomeMainState>(); }

}  // namespace infield::kick_ball

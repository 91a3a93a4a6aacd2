/*
 * Takes the ball into the goalkeeper's possession on entry and then waits for the hands to close
 * on it. Until hasGrabbedBall is set, the IK pass steers the hands to the ball; afterwards Execute
 * places the ball in the right hand each frame. The flag is set by the interact event or by the
 * timeout, and the state ends when the ball-action layer is at rest.
 */
#include "game/States/Entities/GoalKeeper/ChaseBallMainState/GetBall.h"

#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/States/Entities/GoalKeeper/IdleMainState/IdleMainState.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/GoalKeeperBallActions.h"
#include "game/Utilities/ActionUtility.h"

using engine::AvatarIKGoal;

namespace goalkeeper::chase_ball {

void GetBall::Enter() {
    Player* owner = Owner();
    // The same state object serves every pick-up, so what the last one left behind is reset here.
    hasGrabbedBall = false;
    _timeSincePickUp = 0.0f;
    _subscriptions.Add<&GetBall::Instance_OnInstructedToInteractWithBall>(owner->OnInstructedToInteractWithBall, this);
    Ball* ball = Ball::Instance();
    TakeBallFromItsHolder(*owner);
    ball->DisablePhysics();
    ball->transform().SetRotation(owner->Rotation());
    owner->HasBall = true;
    // HasBall is already true when the listeners run. The order to go home that this can bring is
    // ignored by ChaseBallMainState during a pick-up.
    ActionUtility::Invoke_Action(owner->OnGoalKeeperGainedControlOfBall);
    SetFloatNow(owner, "Forward", 0.0f);
    SetFloatNow(owner, "Turn", 0.0f);
    SetTrigger(owner, "ScoopBall");
}

void GetBall::Execute() {
    Player* owner = Owner();
    if (!hasGrabbedBall) {
        // The hands close on the ball at the clip's contact frame; without that frame they
        // close all the same rather than leave the goalkeeper stooping for good.
        _timeSincePickUp += engine::Time::deltaTime();
        // The frame that reaches the limit carries on below, so the ball is in the hand without a
        // further frame's delay.
        if (_timeSincePickUp < kContactTimeout) return;
        hasGrabbedBall = true;
    }
    // Tested only after the grab, so a layer still at rest just after the trigger cannot end the
    // pick-up early.
    if (IsLayerAtRest(*owner, kBallActionsLayer)) SuperMachine()->ChangeState<IdleMainState>();
    PutBallInHand(owner->_ballRightHand);
}

void GetBall::OnAnimatorExecuteIK(int /*layerIndex*/) {
    if (hasGrabbedBall) return;
    engine::Animator* animator = Owner()->Animator();
    if (!animator) return;
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, animator->GetFloat("WeightHandLeft"));
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, animator->GetFloat("WeightHandRight"));
    const IKTargets& targets = Ball::Instance()->BallIkTargets;
    // A missing target leaves that hand's position unset; the other hand is still steered.
    if (targets.IkTargetLeft()) animator->SetIKPosition(AvatarIKGoal::LeftHand, targets.IkTargetLeft()->position());
    if (targets.IkTargetRight()) animator->SetIKPosition(AvatarIKGoal::RightHand, targets.IkTargetRight()->position());
}

// HasBall and the disabled physics are left alone, since the goalkeeper goes on to idle with the
// ball.
void GetBall::Exit() { _subscriptions.Clear(); }

void GetBall::Instance_OnInstructedToInteractWithBall() { hasGrabbedBall = true; }

}  // namespace goalkeeper::chase_ball

#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/AutomaticTakeGoalKick.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/GoalKeeperBallActions.h"
#include "game/States/Entities/GoalKeeper/TakeGoalKickMainState/RecoverFromKick.h"
#include "game/Utilities/ActionUtility.h"

using engine::AvatarIKGoal;

namespace goalkeeper::take_goal_kick {

namespace {
// A clearance from a goal kick must at least leave the penalty area (metres).
constexpr float kFallbackMinDistance = 20.0f;
}  // namespace

void AutomaticTakeGoalKick::Enter() {
    _waitTime = engine::Random::value() * 0.5f;
    _subscriptions.Add<&AutomaticTakeGoalKick::Instance_OnInstructedToInteractWithBall>(
        Owner()->OnInstructedToInteractWithBall, this);
    _isValidPlayerFound = false;
    _isTakeGoalKickAnimationTriggered = false;
    _searchTime = 0.0f;
    _timeSinceKickStarted = 0.0f;
}

void AutomaticTakeGoalKick::Execute() {
    Player* owner = Owner();
    const float dt = engine::Time::deltaTime();
    if (_isValidPlayerFound) {
        if (!_isTakeGoalKickAnimationTriggered) {
            _isTakeGoalKickAnimationTriggered = true;
            SetTrigger(owner, "TakeGoalKick");
            return;
        }
        // The kick is made at the clip's contact frame; without it, after a while, anyway.
        _timeSinceKickStarted += dt;
        if (_timeSinceKickStarted >= kContactTimeout) Instance_OnInstructedToInteractWithBall();
        return;
    }
    _waitTime -= dt;
    _isValidPlayerFound = owner->CanPass(_pass, _waitTime > 0.0f);
    if (_isValidPlayerFound) return;
    // Nobody to pass to, however long it searches (every team-mate out of reach): rather
    // than hold the match up for good, the goalkeeper clears the ball up-field.
    _searchTime += dt;
    if (_searchTime >= kPassSearchTimeout) {
        _pass = MakeClearance(*owner, UpFieldDirection(*owner), kFallbackMinDistance);
        _isValidPlayerFound = true;
    }
}

void AutomaticTakeGoalKick::OnAnimatorExecuteIK(int /*layerIndex*/) {
    if (!_isTakeGoalKickAnimationTriggered) return;
    engine::Animator* animator = Owner()->Animator();
    if (!animator) return;
    // The clip's curves say how far each hand and foot goes to the back of the ball.
    animator->SetIKPositionWeight(AvatarIKGoal::LeftFoot, animator->GetFloat("WeightFootLeft"));
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, animator->GetFloat("WeightHandLeft"));
    animator->SetIKPositionWeight(AvatarIKGoal::RightFoot, animator->GetFloat("WeightFootRight"));
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, animator->GetFloat("WeightHandRight"));
    const engine::Transform* back = Ball::Instance()->BallIkTargets.IkTargetBack();
    if (!back) return;
    for (AvatarIKGoal goal :
         {AvatarIKGoal::LeftFoot, AvatarIKGoal::LeftHand, AvatarIKGoal::RightFoot, AvatarIKGoal::RightHand})
        animator->SetIKPosition(goal, back->position());
}

void AutomaticTakeGoalKick::Exit() {
    Player* owner = Owner();
    _subscriptions.Clear();
    ResetTrigger(owner, "TakeGoalKick");
}

void AutomaticTakeGoalKick::Instance_OnInstructedToInteractWithBall() {
    Player* owner = Owner();
    // A contact frame before any pass was chosen has nothing to kick.
    if (!_pass) return;
    Ball::Instance()->EnablePhysics();
    owner->SetPrevPassReceiver(owner->PassReceiver);
    owner->MakePass(*_pass);
    // Both teams leave their goal-kick states inside this call.
    ActionUtility::Invoke_Action(owner->OnTakeGoalKick);
    Machine()->ChangeState<RecoverFromKick>();
}

}  // namespace goalkeeper::take_goal_kick

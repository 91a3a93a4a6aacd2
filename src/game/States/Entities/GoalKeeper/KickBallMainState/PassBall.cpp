#include "game/States/Entities/GoalKeeper/KickBallMainState/PassBall.h"

#include "game/States/Entities/GoalKeeper/KickBallMainState/GoalKeeperBallActions.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/RecoverFromKick.h"

namespace goalkeeper::kick_ball {

void PassBall::Enter() {
    Player* owner = Owner();
    _timeSinceKickStarted = 0.0f;
    _subscriptions.Add<&PassBall::Instance_OnInstructedToInteractWithBall>(owner->OnInstructedToInteractWithBall, this);
    SetBool(owner, "IsLongPass", owner->Pass.PassType() == PassTypesEnum::Long);
    SetBool(owner, "IsShortPass", owner->Pass.PassType() == PassTypesEnum::Short);
    SetTrigger(owner, "PassBall");
}

void PassBall::Execute() {
    // The pass is made at the clip's contact frame; a clip that never gets there must not
    // keep the goalkeeper standing over the ball for good.
    _timeSinceKickStarted += engine::Time::deltaTime();
    if (_timeSinceKickStarted >= kContactTimeout) Instance_OnInstructedToInteractWithBall();
}

void PassBall::Exit() {
    Player* owner = Owner();
    _subscriptions.Clear();
    SetBool(owner, "IsLongPass", false);
    SetBool(owner, "IsShortPass", false);
    ResetTrigger(owner, "PassBall");
}

void PassBall::Instance_OnInstructedToInteractWithBall() {
    Player* owner = Owner();
    owner->MakePass(owner->Pass);
    Machine()->ChangeState<RecoverFromKick>();
}

}  // namespace goalkeeper::kick_ball

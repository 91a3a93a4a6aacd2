#include "game/States/Entities/InFieldPlayer/KickBallMainState/ShootBall.h"

#include "game/States/Entities/InFieldPlayer/KickBallMainState/RecoverFromKick.h"

namespace infield::kick_ball {

void ShootBall::Enter() {
    Player* owner = Owner();
    _contactWaitTime = 0.0f;
    _subscriptions.Add<&ShootBall::Instance_OnInstructedToInteractWithBall>(owner->OnInstructedToInteractWithBall,
                                                                            this);
    // The shot plays from the short-pass branch of the kick layer; the flag stays up until
    // the next pass clears it.
    if (engine::Animator* a = owner->Animator()) a->SetBool("IsShortPass", true);
    SetTrigger(owner, "ShootBall");
}

void ShootBall::Execute() {
    _contactWaitTime += engine::Time::deltaTime();
    if (_contactWaitTime >= kMaxContactWaitTime) Instance_OnInstructedToInteractWithBall();
}

void ShootBall::Exit() {
    Player* owner = Owner();
    _subscriptions.Clear();
    ResetTrigger(owner, "ShootBall");
}

void ShootBall::Instance_OnInstructedToInteractWithBall() {
    Player* owner = Owner();
    // Someone took the ball off the kicker's feet during the wind-up: the kick finds no
    // ball, and the one who has it keeps it.
    if (IsBallClaimedByAnother(owner)) {
        Machine()->ChangeState<RecoverFromKick>();
        return;
    }
    owner->MakeShot(owner->Shot);
    Machine()->ChangeState<RecoverFromKick>();
}

}  // namespace infield::kick_ball

/*
 * Starts the pass animation and then strikes on whichever comes first, the contact event or the
 * time limit counted in Execute. Both go through the same handler, which plays the pass unless
 * another footballer has claimed the ball, and moves on to RecoverFromKick either way.
 */
#include "game/States/Entities/InFieldPlayer/KickBallMainState/PassBall.h"

#include "game/States/Entities/InFieldPlayer/KickBallMainState/RecoverFromKick.h"

namespace infield::kick_ball {

namespace {
void SetBool(const Player* p, const char* name, bool value) {
    if (engine::Animator* a = p->Animator()) a->SetBool(name, value);
}
}  // namespace

void PassBall::Enter() {
    Player* owner = Owner();
    // The count starts over on each entry: with 0.4 s left from an earlier pass, the 1 s limit
    // would strike only 0.6 s into this one.
    _contactWaitTime = 0.0f;
    _subscriptions.Add<&PassBall::Instance_OnInstructedToInteractWithBall>(owner->OnInstructedToInteractWithBall, this);
    // Both flags are written before the trigger, so the pass type is settled when the animator
    // acts on it.
    SetBool(owner, "IsLongPass", owner->Pass.PassType() == PassTypesEnum::Long);
    SetBool(owner, "IsShortPass", owner->Pass.PassType() == PassTypesEnum::Short);
    SetTrigger(owner, "PassBall");
}

void PassBall::Execute() {
    _contactWaitTime += engine::Time::deltaTime();
    if (_contactWaitTime >= kMaxContactWaitTime) Instance_OnInstructedToInteractWithBall();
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
    // Someone took the ball off the kicker's feet during the wind-up: the kick finds no
    // ball, and the one who has it keeps it.
    if (IsBallClaimedByAnother(owner)) {
        Machine()->ChangeState<RecoverFromKick>();
        return;
    }
    owner->SetPrevPassReceiver(owner->Pass.Receiver());
    owner->MakePass(owner->Pass);
    Machine()->ChangeState<RecoverFromKick>();
}

}  // namespace infield::kick_ball

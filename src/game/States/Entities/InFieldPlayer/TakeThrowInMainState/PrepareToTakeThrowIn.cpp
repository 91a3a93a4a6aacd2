/*
 * Puts the ball in the thrower's possession and starts the throw animation, then waits a second
 * before AutomaticTakeThrow takes over. The held flag it sets on the parent state stays set after
 * Exit, since the ball remains in the hands until the release.
 */
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/PrepareToTakeThrowIn.h"

#include "engine/scene/Transform.h"
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/AutomaticTakeThrow.h"
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/TakeThrowInMainState.h"

using engine::Vec3;

namespace infield::take_throw_in {

namespace {
// A footballer without an authored top point holds the ball this far above its head.
constexpr float kAboveHeadGap = 0.1f;

void SetBool(const Player* p, const char* name, bool value) {
    if (engine::Animator* a = p->Animator()) a->SetBool(name, value);
}
}  // namespace

// Static because AutomaticTakeThrow also uses it when the hand bones are not available. It moves
// only the ball, and a caller must repeat it to keep the ball with a moving thrower.
void PrepareToTakeThrowIn::PlaceBallAboveHead(Player& thrower) {
    Ball* ball = Ball::Instance();
    if (const engine::Transform* top = thrower._ballTopPosition) {
        ball->SetPosition(top->position());
        ball->transform().SetRotation(top->rotation());
    } else {
        // A thrower 1.8 tall standing at height 0 holds the ball at 1.9.
        ball->SetPosition(thrower.Position() + Vec3(0.0f, thrower.Height + kAboveHeadGap, 0.0f));
        ball->transform().SetRotation(thrower.Rotation());
    }
}

void PrepareToTakeThrowIn::Enter() {
    Player* owner = Owner();
    waitTime = 1.0f;
    SetBool(owner, "IsDoubleHandThrow", true);
    SetTrigger(owner, "ThrowBall");

    Ball* ball = Ball::Instance();
    ball->Trap();
    ball->CurrentOwner = owner;
    ball->DisablePhysics();
    dynamic_cast<TakeThrowInMainState&>(*Machine()).SetIsHoldingBall(true);
    PlaceBallAboveHead(*owner);
}

void PrepareToTakeThrowIn::Execute() {
    waitTime -= engine::Time::deltaTime();
    if (waitTime <= 0.0f) Machine()->ChangeState<AutomaticTakeThrow>();
}

void PrepareToTakeThrowIn::Exit() {
    Player* owner = Owner();
    SetBool(owner, "IsDoubleHandThrow", false);
    ResetTrigger(owner, "ThrowBall");
}

}  // namespace infield::take_throw_in

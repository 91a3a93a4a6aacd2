/*
 * Carries a throw-in from the thinking pause to the ball's flight. Execute runs down the think
 * time, has DecideThrow choose a pass once, watches the turn and keeps the ball in the hands.
 * AllowThrow lets the animation go on to the release, where the interact handler makes the pass;
 * Execute calls that handler itself if the event is late. ManualExecute reports the throw by the
 * ball's distance or by the time since release. The stage flags are shared by all of these, so
 * Enter resets them.
 */
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/AutomaticTakeThrow.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/PrepareToTakeThrowIn.h"
#include "game/States/Entities/InFieldPlayer/TakeThrowInMainState/TakeThrowInMainState.h"
#include "game/Utilities/ActionUtility.h"

using engine::Vec3;

namespace infield::take_throw_in {

namespace {
// Facing the target this closely the thrower throws without turning; a turning thrower
// throws once it is this close.
constexpr float kThrowWithoutTurningAngle = 15.0f;
constexpr float kTurnedEnoughAngle = 5.0f;
// The longest think before the throw.
constexpr float kMaxThinkTime = 3.0f;

void SetBool(const Player* p, const char* name, bool value) {
    if (engine::Animator* a = p->Animator()) a->SetBool(name, value);
}
}  // namespace

::Pass AutomaticTakeThrow::FallbackThrow(const Player& thrower) {
    const Ball* ball = Ball::Instance();
    Player* receiver = thrower.GetTeamMemberClosestToPosition(thrower.Position());
    const Vec3 to =
        receiver ? receiver->Position() : thrower.Position() + thrower.transform().forward() * kThrowAheadDistance;
    // Friction is passed as zero, so the ball is taken to keep its speed, and distance over power
    // gives the flight time: 12 m at 8 m/s is 1.5 s.
    const float power = engine::Mathf::Clamp(
        thrower.FindPower(ball->NormalizedPosition(), to, thrower.BallLongPassArriveVelocity(), 0.0f), 0.0f,
        thrower.ActualPower);
    const float distance = Vec3::Distance(ball->NormalizedPosition(), to);
    ::Pass pass;
    // A power clamped to zero would otherwise divide by zero; the time is then zero.
    pass.Init(power > 0.0f ? distance / power : 0.0f, power, PassTypesEnum::Long, thrower.Position(), to, receiver);
    return pass;
}

void AutomaticTakeThrow::Enter() {
    _canControlBallPosition = true;
    _hasTriggeredThrowBall = false;
    _isRotatingToFaceTarget = false;
    // A draw of 0.5 makes the thrower think for 1.5 s.
    waitTime = engine::Random::value() * kMaxThinkTime;
    _pass.reset();
    _turnTime = 0.0f;
    _canContinue = false;
    _releaseWaitTime = 0.0f;
    _hasReleased = false;
    _travelTime = 0.0f;
    _subscriptions.Add<&AutomaticTakeThrow::Instance_OnInstructedToInteractWithBall>(
        Owner()->OnInstructedToInteractWithBall, this);
}

void AutomaticTakeThrow::Execute() {
    Player* owner = Owner();
    const float dt = engine::Time::deltaTime();

    if (_isRotatingToFaceTarget) {
        _turnTime += dt;
        if (AngleToTarget() <= kTurnedEnoughAngle || _turnTime >= kMaxTurnTime) {
            owner->RPGMovement()->SetTrackingOff();
            AllowThrow();
        }
    }

    waitTime -= dt;
    if (waitTime <= 0.0f && !_hasTriggeredThrowBall) DecideThrow();

    // Checked after DecideThrow, so a throw that needs no turn starts its release wait in the same
    // tick.
    if (_canContinue && !_hasReleased) {
        _releaseWaitTime += dt;
        if (_releaseWaitTime >= kMaxReleaseWaitTime) Instance_OnInstructedToInteractWithBall();
    }
    if (_hasReleased) _travelTime += dt;

    // This comes last because the release above may have cleared the flag in this tick; holding
    // the ball earlier would use the old value.
    if (_canControlBallPosition) HoldBallInHands();
}

void AutomaticTakeThrow::ManualExecute() {
    if (!_hasTriggeredThrowBall) return;
    Player* owner = Owner();
    const bool isAway = Vec3::Distance(owner->Position(), Ball::Instance()->Position()) >= kThrowTakenDistance;
    const bool hasGivenUpWaiting = _hasReleased && _travelTime >= kMaxTravelWaitTime;
    // The team moves the thrower on as soon as it hears this; until it does, it hears it
    // again on every tick.
    if (isAway || hasGivenUpWaiting) ActionUtility::Invoke_Action(owner->OnTakeThrowIn);
}

void AutomaticTakeThrow::Exit() {
    Player* owner = Owner();
    _hasTriggeredThrowBall = false;
    SetBool(owner, "CanContinueWithThrow", false);
    _subscriptions.Clear();
}

void AutomaticTakeThrow::DecideThrow() {
    Player* owner = Owner();
    _hasTriggeredThrowBall = true;
    // Either way _pass is filled from here on, which AngleToTarget and the turn below depend on.
    if (!owner->CanMakeThrowIn(false, owner->transform().forward(), _pass)) _pass = FallbackThrow(*owner);

    // At 12 degrees off the thrower throws at once; at 20 it turns first, until it is within 5
    // degrees or the turn time runs out.
    if (AngleToTarget() <= kThrowWithoutTurningAngle) {
        AllowThrow();
    } else {
        _isRotatingToFaceTarget = true;
        _turnTime = 0.0f;
        ::RPGMovement* movement = owner->RPGMovement();
        movement->SetTrackingOn();
        movement->SetRotateFacePosition(_pass->ToPosition());
    }
}

void AutomaticTakeThrow::AllowThrow() {
    SetBool(Owner(), "CanContinueWithThrow", true);
    _canContinue = true;
}

// Needs a chosen pass, since _pass is dereferenced unchecked; Execute calls it only while turning,
// which starts after the choice.
float AutomaticTakeThrow::AngleToTarget() const {
    const Player* owner = Owner();
    return Vec3::Angle(owner->transform().forward(), _pass->ToPosition() - owner->Position());
}

void AutomaticTakeThrow::HoldBallInHands() {
    Player* owner = Owner();
    const engine::Animator* animator = owner->Animator();
    const engine::Transform* left = animator ? animator->GetBoneTransform(engine::HumanBodyBones::LeftHand) : nullptr;
    const engine::Transform* right = animator ? animator->GetBoneTransform(engine::HumanBodyBones::RightHand) : nullptr;
    // The ball sits midway between the hands. Without an animator or either hand bone it goes to
    // the point above the head instead.
    if (left && right)
        Ball::Instance()->SetPosition((left->position() + right->position()) * 0.5f);
    else
        PrepareToTakeThrowIn::PlaceBallAboveHead(*owner);
}

void AutomaticTakeThrow::Instance_OnInstructedToInteractWithBall() {
    // Only the throw that has been decided can be released, and only once.
    if (!_hasTriggeredThrowBall || _hasReleased || !_pass) return;
    Player* owner = Owner();
    // Set before the pass is made, so another release event is ignored.
    _hasReleased = true;
    _travelTime = 0.0f;
    // The hold has to end before the pass, or Execute would pull the flying ball back into the
    // hands on its next tick.
    _canControlBallPosition = false;
    // Tells the parent state that the ball has been let go. The reference cast throws if this
    // state runs under a different machine.
    dynamic_cast<TakeThrowInMainState&>(*Machine()).SetIsHoldingBall(false);
    Ball::Instance()->EnablePhysics();
    owner->MakePass(*_pass);
    SetBool(owner, "CanContinueWithThrow", false);
}

}  // namespace infield::take_throw_in

/*
 * Plays the ball for a footballer without a user. Execute counts down the time to the next pass
 * and sets the running animation, while ManualExecute steers at the goal and makes the decisions:
 * first whether to burst forward, then a shot if the goal is in range or a pass if it is not. A
 * decision is stored on the footballer before the change to KickBallMainState. The sprint flag,
 * the patience for a safe shot and the pass time are drawn or reset on entry, so each spell on the
 * ball starts anew.
 */
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/AutomaticControl.h"

#include "engine/scene/Layers.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/KickBallMainState/KickBallMainState.h"

using engine::Vec3;

namespace infield::control_ball {

AutomaticControl::AutomaticControl() : _lengthPitch(90.0f), _rangePassTime(0.5f, 5.0f) {}

void AutomaticControl::Initialize() {
    InFieldPlayerState::Initialize();
    int layer = engine::Layers::NameToLayer("Player");
    // Layer 8 would give the mask 256. An unknown name gives a negative index, which must not be
    // shifted by; the mask 0 then makes the probe find nobody, and no burst is ever started.
    _layerMask = layer >= 0 ? (1 << layer) : 0;
}

void AutomaticControl::Enter() {
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();
    // ControlBallMainState multiplies this speed by the footballer's rating right after this
    // entry, so it has to start from the plain jogging speed and not from whatever was left there.
    movement->Speed = owner->ActualJogSpeed;
    _isSprinting = false;
    _maxNumOfTries = engine::Random::Range(5, 10);
    _maxPassTime = engine::Random::Range(_rangePassTime.Min(), _rangePassTime.Max());
    Vec3 goal = owner->OppGoal()->Position();
    movement->SetMoveTarget(goal);
    movement->SetRotateFacePosition(goal);
    movement->SetSteeringOn();
    movement->SetTrackingOn();
    SetTrigger(owner, "Move");
}

void AutomaticControl::Execute() {
    Player* owner = Owner();
    // Runs on even while the goal is in range and no pass is considered, so a footballer leaving
    // shooting range may be due to pass at once.
    if (_maxPassTime > 0.0f) _maxPassTime -= engine::Time::deltaTime();
    SetForward(owner, _isSprinting ? owner->SprintAnimatorValue : 0.5f);
}

void AutomaticControl::ManualExecute() {
    Player* owner = Owner();
    // Dribble toward the opponents' goal.
    Vec3 goal = owner->OppGoal()->Position();
    owner->RPGMovement()->SetMoveTarget(goal);
    owner->RPGMovement()->SetRotateFacePosition(goal);

    // Comes before the shot and the pass because either may leave this state, and a burst decided
    // afterwards would overwrite the speed that the exit has put back.
    DecideOnForwardRun();

    if (owner->IsPositionWithinDistance(owner->Position(), goal, owner->DistanceShotMaxValid()))
        ShootOrKeepTrying();
    else
        PassWhenDue();
}

void AutomaticControl::DecideOnForwardRun() {
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();
    engine::CharacterController* controller = movement->CharacterController;
    if (!controller) return;

    // Look down the path for players: the wider the drawn probe, the earlier it sees them.
    Vec3 up = Vec3::up();
    Vec3 bottom = owner->Position() + controller->center - up * (controller->height * 0.5f);
    Vec3 top = owner->Position() + up * controller->height;
    float radius = engine::Random::value() * 5.0f * owner->Radius();
    Vec3 direction = movement->MovementDirection.normalized();
    // A footballer that is not moving has no path to look down.
    bool hit = direction != Vec3::zero() && engine::Physics::CapsuleCast(bottom, top, radius, direction, _hit, 10.0f,
                                                                         static_cast<engine::LayerMask>(_layerMask));
    if (!hit) return;
    // The player found must lie roughly ahead: 0.75 is a cone of about 41 degrees around the
    // facing. A footballer already sprinting draws no more, so a burst lasts until this state is
    // entered again.
    if (Vec3::Dot(direction, owner->transform().forward()) <= 0.75f || _isSprinting) return;

    // The deeper into the opponents' half, the likelier the burst.
    float c = engine::Mathf::Clamp01(
        owner->TeamGoal()->transform().InverseTransformPoint(Ball::Instance()->Position()).z / _lengthPitch);
    float u = engine::Random::value();
    // With the ball at depth 45 of 90 and a run frequency of 0.3, the limit is (0.5 + 0.3) * 0.5 =
    // 0.4.
    if (u <= (c + owner->ForwardRunFrequency) * 0.5f) {
        _isSprinting = true;
        movement->Speed = owner->ActualSprintSpeed;
    } else {
        _isSprinting = false;
        movement->Speed = owner->ActualJogSpeed;
    }
}

void AutomaticControl::ShootOrKeepTrying() {
    Player* owner = Owner();
    if (owner->CanScore(_shot, true, true)) {
        owner->KickDecision = KickDecisions::Shot;
        owner->Shot = *_shot;
        SuperMachine()->ChangeState<KickBallMainState>();
    } else if (_maxNumOfTries >= 1) {
        --_maxNumOfTries;
    }
    // With 5 tries drawn, four failed aims return here; the fifth brings the count to 0 and goes
    // on to the riskier shot in the same call.
    if (_maxNumOfTries > 0) return;

    // Out of patience: shoot even if a defender might block it.
    if (owner->CanScore(_shot, true, false)) {
        owner->KickDecision = KickDecisions::Shot;
        owner->Shot = *_shot;
        SuperMachine()->ChangeState<KickBallMainState>();
    }
}

void AutomaticControl::PassWhenDue() {
    Player* owner = Owner();
    // Pressure cuts the wait short. Once the time is up it stays up, so a pass that cannot be
    // found is looked for again on the next call.
    if (_maxPassTime > 0.0f && !owner->IsThreatened()) return;
    if (!owner->CanPass(_pass, true)) return;

    owner->KickDecision = KickDecisions::Pass;
    owner->Pass = *_pass;
    // The receiver stands still until the ball is played; the kick then tells it where to
    // go and meet the ball.
    if (Player* receiver = _pass->Receiver()) receiver->Invoke_OnInstructedToWait();
    SuperMachine()->ChangeState<KickBallMainState>();
}

void AutomaticControl::Exit() {
    Player* owner = Owner();
    owner->RPGMovement()->SetSteeringOff();
    owner->RPGMovement()->SetTrackingOff();
    ResetTrigger(owner, "Move");
}

}  // namespace infield::control_ball

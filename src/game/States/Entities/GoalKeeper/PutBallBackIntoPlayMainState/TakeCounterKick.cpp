#include "game/States/Entities/GoalKeeper/PutBallBackIntoPlayMainState/TakeCounterKick.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/GoalKeeper/KickBallMainState/GoalKeeperBallActions.h"
#include "game/States/Entities/GoalKeeper/PutBallBackIntoPlayMainState/RecoverFromKick.h"
#include "game/Utilities/ActionUtility.h"

using engine::Vec3;

namespace goalkeeper::put_ball_back_into_play {

namespace {
// The target must lie within this angle of the goalkeeper's facing before it throws.
constexpr float kFacingAngle = 15.0f;
// Long passes up to this far are thrown overarm, farther ones drop-kicked (metres).
constexpr float kOverHandThrowReach = 30.0f;
// A clearance from the hands must at least leave the penalty area (metres).
constexpr float kFallbackMinDistance = 20.0f;
}  // namespace

void TakeCounterKick::Enter() {
    _isValidPlayerFound = false;
    _isMakePassTriggered = false;
    _isRotatingToFaceTarget = false;
    _isThrowChosen = false;
    _pass.reset();
    _waitTime = engine::Random::value() * 0.5f;
    _searchTime = _turnTime = _throwTime = 0.0f;
    _subscriptions.Add<&TakeCounterKick::Instance_OnInstructedToInteractWithBall>(
        Owner()->OnInstructedToInteractWithBall, this);
}

void TakeCounterKick::Execute() {
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();
    const float dt = engine::Time::deltaTime();

    if (!_isValidPlayerFound) {
        _waitTime -= dt;
        _isValidPlayerFound = owner->CanPass(_pass, _waitTime > 0.0f);
        if (!_pass) {
            // Nobody to pass to, however long it searches: rather than hold the ball for
            // good, the goalkeeper clears it up-field after a while.
            _searchTime += dt;
            if (_searchTime < kPassSearchTimeout) return;
            _pass = MakeClearance(*owner, UpFieldDirection(*owner), kFallbackMinDistance);
            _isValidPlayerFound = true;
        }
        if (owner->IsInfrontOfPlayer(_pass->ToPosition(), kFacingAngle)) {
            ChooseThrow();
            return;
        }
        _isRotatingToFaceTarget = true;
        movement->SetRotateFacePosition(_pass->ToPosition());
        movement->Track = true;
        return;
    }

    // Steering stays off: the goalkeeper turns on the spot.
    movement->SetRotateFacePosition(_pass->ToPosition());
    movement->SetMoveTarget(_pass->ToPosition());
    if (_isThrowChosen) {
        // The release comes at the clip's contact frame; without it, after a while, anyway.
        _throwTime += dt;
        if (!_isMakePassTriggered && _throwTime >= kContactTimeout) {
            Instance_OnInstructedToInteractWithBall();
            return;
        }
    } else {
        _turnTime += dt;
    }
    if (_isRotatingToFaceTarget) {
        // A turn that never gets round (no turning speed) throws from where it faces.
        if (owner->IsInfrontOfPlayer(_pass->ToPosition(), kFacingAngle) ||
            (!_isThrowChosen && _turnTime >= kContactTimeout)) {
            _isRotatingToFaceTarget = false;
            ChooseThrow();
        }
        return;
    }
    if (!_isMakePassTriggered) {
        // Every other frame the ball is put in the carrying hand; on the frames between,
        // the facing check above passes again and asks for the same clip again.
        _isRotatingToFaceTarget = true;
        if (_handTarget) PutBallInHand(_handTarget);
    }
}

void TakeCounterKick::ChooseThrow() {
    DecideWhichAnimationToPlay();
    _isThrowChosen = true;
}

void TakeCounterKick::DecideWhichAnimationToPlay() {
    Player* owner = Owner();
    if (!_pass) return;
    switch (_pass->PassType()) {
        case PassTypesEnum::Short:
            _handTarget = owner->_ballRightHand;
            SetTrigger(owner, "BelowHandThrow");
            break;
        case PassTypesEnum::Long:
            if (Vec3::Distance(owner->Position(), _pass->ToPosition()) <= kOverHandThrowReach) {
                _handTarget = owner->_ballRightHand;
                SetTrigger(owner, "OverHandThrow");
            } else {
                _handTarget = owner->_ballLeftHand;
                SetTrigger(owner, "DropBallKick");
            }
            break;
        case PassTypesEnum::None:
            break;
    }
}

void TakeCounterKick::Exit() {
    Player* owner = Owner();
    _subscriptions.Clear();
    owner->HasBall = false;
    ResetTrigger(owner, "BelowHandThrow");
    ResetTrigger(owner, "DropBallKick");
    ResetTrigger(owner, "OverHandThrow");
    // Cut short before the release (sent home, or play stopped): the goalkeeper lets go of
    // the ball, which would otherwise hang in the air, out of play, for good.
    if (!_isMakePassTriggered) Ball::Instance()->EnablePhysics();
}

void TakeCounterKick::Instance_OnInstructedToInteractWithBall() {
    // A contact frame before any pass was chosen has nothing to throw.
    if (!_pass || _isMakePassTriggered) return;
    Player* owner = Owner();
    _isMakePassTriggered = true;
    Ball* ball = Ball::Instance();
    ball->EnablePhysics();
    if (ball->transform().parent()) ball->transform().SetParent(nullptr);
    owner->MakePass(*_pass);
    Machine()->ChangeState<RecoverFromKick>();
    ActionUtility::Invoke_Action(owner->OnPutBallBackIntoPlay);
}

}  // namespace goalkeeper::put_ball_back_into_play

#include "game/States/Entities/InFieldPlayer/TackleMainState/TackleMainState.h"

#include "game/Entities/AnimationRelays/FinishTackleAnimBehaviour.h"
#include "game/Entities/Ball.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/Utilities/ActionUtility.h"

using engine::Vec3;

namespace infield {

void TackleMainState::Initialize() {
    InFieldPlayerState::Initialize();
    // Listened to for the machine's whole life.
    if (engine::Animator* animator = Owner()->Animator()) {
        _finishTackleAnimBehaviour = animator->GetBehaviour<FinishTackleAnimBehaviour>();
        if (_finishTackleAnimBehaviour)
            _subscriptionsForLife.Add<&TackleMainState::Instance_OnFinishTackleAnimExit>(
                _finishTackleAnimBehaviour->OnExit(), this);
    }
}

void TackleMainState::Enter() {
    Player* owner = Owner();
    Ball* ball = Ball::Instance();
    _hasReachedTarget = false;
    _hasExitedFinishTackleState = false;
    _waitTime = 0.1f;
    _isTackleSuccessful = true;
    _tackleTime = 0.0f;

    ball->OwnerWithLastTouch = owner;
    if (Player* holder = ball->CurrentOwner) holder->Invoke_OnTackled();

    _playerStartPosition = owner->Position();
    _target = ball->NormalizedPosition() - owner->Position();
    ::RPGMovement* movement = owner->RPGMovement();
    movement->SetMoveDirection(_target);
    movement->SetRotateFaceDirection(_target);
    movement->SetSteeringOn();
    movement->SetTrackingOn();
    SetTrigger(owner, "Idle");
    SetTrigger(owner, "Tackle");
}

void TackleMainState::Execute() {
    Player* owner = Owner();
    Ball* ball = Ball::Instance();

    // Once the slide reaches the loose ball, the ball travels at the tackler's feet. A ball
    // someone else has picked up meanwhile is theirs to carry until the tackle is over.
    const bool isBallLoose = !ball->CurrentOwner || ball->CurrentOwner == owner;
    if (isBallLoose && owner->IsBallWithinControllableDistance()) owner->PlaceBallInfronOfMe();

    if (!_hasReachedTarget && Vec3::Distance(owner->Position(), _playerStartPosition) >= _maxTravelDistance) {
        _hasReachedTarget = true;
        if (isBallLoose && owner->IsBallWithinControllableDistance()) ball->Trap();
        owner->RPGMovement()->SetSteeringOff();
        owner->RPGMovement()->SetTrackingOff();
        SetTrigger(owner, "ExitStartTackle");
    }

    _tackleTime += engine::Time::deltaTime();
    if (!_hasExitedFinishTackleState && _tackleTime >= kMaxTackleAnimationTime) _hasExitedFinishTackleState = true;

    if (_hasExitedFinishTackleState) {
        _waitTime -= engine::Time::deltaTime();
        if (_waitTime <= 0.0f) FinishTackle();
    }
}

void TackleMainState::FinishTackle() {
    Player* owner = Owner();
    Player* holder = Ball::Instance()->CurrentOwner;
    if (holder == owner) holder = nullptr;
    // A team-mate who picked the ball up keeps it, and a ball that has got away from the
    // slide stays where it is: the tackle missed.
    if (owner->IsTeamMate(holder) || !owner->IsBallContrallable()) {
        _isTackleSuccessful = false;
        SuperMachine()->ChangeState<GoToHomeMainState>();
        return;
    }
    // An opponent who picked it up within the tackler's reach loses it to the tackle, as
    // its first holder did.
    if (holder) holder->Invoke_OnTackled();
    ActionUtility::Invoke_Action(owner, owner->OnControlBall);
    SuperMachine()->ChangeState<ControlBallMainState>();
}

void TackleMainState::Exit() {
    Player* owner = Owner();
    owner->RPGMovement()->SetSteeringOff();
    owner->RPGMovement()->SetTrackingOff();
    ResetTrigger(owner, "ExitStartTackle");
    ResetTrigger(owner, "Idle");
    ResetTrigger(owner, "Tackle");
}

void TackleMainState::Instance_OnFinishTackleAnimExit() { _hasExitedFinishTackleState = true; }

}  // namespace infield

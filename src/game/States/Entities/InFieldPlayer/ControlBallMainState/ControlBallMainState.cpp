#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Team.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/AutomaticControl.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ChooseControlType.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ManualControl.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

namespace infield {

void ControlBallMainState::AddStates() {
    AddState<control_ball::AutomaticControl>();
    AddState<control_ball::ChooseControlType>();
    AddState<control_ball::ManualControl>();
    SetInitialState<control_ball::ChooseControlType>();
}

void ControlBallMainState::Enter() {
    Player* owner = Owner();
    // Only one footballer has the ball at a time: whoever had it, or was about to receive
    // it, lets it go before this one takes it.
    Ball* ball = Ball::Instance();
    if (Player* previous = ball->CurrentOwner; previous && previous != owner) previous->Invoke_OnBallTakenOver();

    // The chooser hands over at once, so the dribbling sub-state is set up before the
    // footballer's speeds are scaled by its rating below.
    InFieldPlayerHState::Enter();
    ::RPGMovement* movement = owner->RPGMovement();
    movement->RotationSpeed *= owner->Speed();
    movement->Speed *= owner->Speed();

    _subscriptions.Add<&ControlBallMainState::Instance_OnTackled>(owner->OnTackled, this);
    _subscriptions.Add<&ControlBallMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
    _subscriptions.Add<&ControlBallMainState::Instance_OnBallTakenOver>(owner->OnBallTakenOver, this);

    ball->CurrentOwner = owner;
    ball->OwnerWithLastTouch = owner;
    ball->SetIsAutoRotatingBall(false);
    // The ball is carried at the feet, not simulated, while the footballer has it.
    ball->Rigidbody->SetIsKinematic(true);

    owner->Team()->ControllingPlayer = owner;
    owner->Invoke_OnControlBall();

    ShowWidget(owner->_playerControlInfoWidget, true);
    ShowWidget(owner->_playerNameInfoWidget, true);
}

void ControlBallMainState::Execute() {
    InFieldPlayerHState::Execute();
    Player* owner = Owner();
    owner->PlaceBallInfronOfMe();
    // Roll the ball model with the footballer's running speed.
    Ball* ball = Ball::Instance();
    float speed = 0.0f;
    if (engine::CharacterController* controller = owner->RPGMovement()->CharacterController)
        speed = controller->velocity().magnitude();
    ball->RotateBallModel(ball->BallModel->transform().right(), speed * 200.0f);
}

void ControlBallMainState::Exit() {
    InFieldPlayerHState::Exit();
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();
    movement->RotationSpeed = owner->ActualRotationSpeed;
    movement->Speed = owner->ActualJogSpeed;

    _subscriptions.Clear();

    // The ball is let go only if it is still this footballer's: one whose ball someone else
    // has claimed leaves it as the new holder has it.
    Ball* ball = Ball::Instance();
    if (ball->CurrentOwner == owner || !ball->CurrentOwner) {
        ball->CurrentOwner = nullptr;
        ball->SetIsAutoRotatingBall(true);
        ball->Rigidbody->SetIsKinematic(false);
    }
    owner->Team()->ControllingPlayer = nullptr;

    ShowWidget(owner->_playerControlInfoWidget, false);
    ShowWidget(owner->_playerNameInfoWidget, false);
}

void ControlBallMainState::Instance_OnTackled() { SuperMachine()->ChangeState<TackledMainState>(); }

void ControlBallMainState::Instance_OnInstructedToWait() { SuperMachine()->ChangeState<WaitMainState>(); }

// Its team decides what it does next, as after any other loss of the ball.
void ControlBallMainState::Instance_OnBallTakenOver() { SuperMachine()->ChangeState<GoToHomeMainState>(); }

}  // namespace infield

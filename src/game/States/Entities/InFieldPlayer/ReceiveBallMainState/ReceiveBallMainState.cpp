#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/ReceiveBallMainState.h"

#include "game/Entities/Ball.h"
#include "game/Entities/Team.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/ControlBallMainState/ControlBallMainState.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/SteerToReceiveTarget.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/WaitForBallAtReceiveTarget.h"
#include "game/States/Entities/InFieldPlayer/TackledMainState/TackledMainState.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

using engine::Vec3;

namespace infield {

void ReceiveBallMainState::AddStates() {
    AddState<receive_ball::SteerToReceiveTarget>();
    AddState<receive_ball::WaitForBallAtReceiveTarget>();
    SetInitialState<receive_ball::SteerToReceiveTarget>();
}

void ReceiveBallMainState::SetSteeringTarget(float ballTime, const Vec3& position) {
    Player* owner = Owner();
    _ballTime = ballTime + 5.0f;
    // Fast enough to be there when the ball is, within what the footballer can run. A pass
    // with no time to spare asks for top speed.
    const float speed = receive_ball::LimitRunSpeed(*owner, Vec3::Distance(owner->Position(), position) / ballTime);
    owner->RPGMovement()->Speed = speed;
    auto* steer = GetState<receive_ball::SteerToReceiveTarget>();
    steer->SetBallTime(_ballTime);
    steer->SetSteeringTarget(position);
}

void ReceiveBallMainState::Enter() {
    InFieldPlayerHState::Enter();
    Player* owner = Owner();
    Ball::Instance()->CurrentOwner = owner;
    owner->Team()->ReceivingPlayer = owner;
    _subscriptions.Add<&ReceiveBallMainState::Instance_OnTeamLostControl>(owner->OnTeamLostControl, this);
    _subscriptions.Add<&ReceiveBallMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
    _subscriptions.Add<&ReceiveBallMainState::Instance_OnBallTakenOver>(owner->OnBallTakenOver, this);
    _subscriptions.Add<&ReceiveBallMainState::Instance_OnTackled>(owner->OnTackled, this);
}

void ReceiveBallMainState::Execute() {
    InFieldPlayerHState::Execute();
    Player* owner = Owner();
    if (_ballTime > 0.0f) {
        _ballTime -= engine::Time::deltaTime();
        GetState<receive_ball::SteerToReceiveTarget>()->SetBallTime(_ballTime);
    }
    if (owner->IsBallWithinControllableDistance()) SuperMachine()->ChangeState<ControlBallMainState>();
}

void ReceiveBallMainState::ManualExecute() {
    InFieldPlayerHState::ManualExecute();
    // The ball has not come within the pass time plus 5 s: go and get it. (Written so that a
    // pass time that is not a number counts as over rather than as endless.)
    if (!(_ballTime > 0.0f)) SuperMachine()->ChangeState<ChaseBallMainState>();
}

void ReceiveBallMainState::Exit() {
    InFieldPlayerHState::Exit();
    Player* owner = Owner();
    owner->Team()->ReceivingPlayer = nullptr;
    _subscriptions.Clear();
    // A receiver that stops receiving no longer has the ball to itself. Chasers run at the
    // ball's holder rather than at the ball, so a stale holder would send them (and the
    // receiver itself, once it chases) after a footballer who does not have it. Taking
    // control claims the ball again at once.
    Ball* ball = Ball::Instance();
    if (ball->CurrentOwner == owner) ball->CurrentOwner = nullptr;
}

void ReceiveBallMainState::Instance_OnTeamLostControl() { SuperMachine()->ChangeState<GoToHomeMainState>(); }

// Someone got to the pass first.
void ReceiveBallMainState::Instance_OnBallTakenOver() { SuperMachine()->ChangeState<GoToHomeMainState>(); }

// Tackled as the ball arrived: down like any tackled footballer.
void ReceiveBallMainState::Instance_OnTackled() { SuperMachine()->ChangeState<TackledMainState>(); }

void ReceiveBallMainState::Instance_OnInstructedToWait() { SuperMachine()->ChangeState<WaitMainState>(); }

}  // namespace infield

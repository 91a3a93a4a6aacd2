#include "game/States/Entities/GoalKeeper/ChaseBallMainState/ChaseBallMainState.h"

#include "game/Entities/Ball.h"
#include "game/States/Entities/GoalKeeper/ChaseBallMainState/GetBall.h"
#include "game/States/Entities/GoalKeeper/ChaseBallMainState/RunDownBall.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"

namespace goalkeeper {

void ChaseBallMainState::AddStates() {
    GoalKeeperHState::AddStates();
    AddState<chase_ball::GetBall>();
    AddState<chase_ball::RunDownBall>();
    SetInitialState<chase_ball::RunDownBall>();
}

void ChaseBallMainState::Enter() {
    GoalKeeperHState::Enter();
    Player* owner = Owner();
    _subscriptions.Add<&ChaseBallMainState::Instance_OnInstructedToGoToHome>(owner->OnInstructedToGoToHome, this);
    _subscriptions.Add<&ChaseBallMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
}

void ChaseBallMainState::Exit() {
    GoalKeeperHState::Exit();
    _subscriptions.Clear();
}

void ChaseBallMainState::Instance_OnInstructedToGoToHome() {
    // Picking the ball up starts the own team's counter kick, which at once sends every
    // footballer home, this goalkeeper included. Going home then would leave the ball
    // frozen where it was picked up and the counter kick waiting for a goalkeeper that
    // never stands idle with it; so the pick-up is finished first, as a catch is.
    if (IsCurrentState<chase_ball::GetBall>()) return;
    SuperMachine()->ChangeState<GoToHomeMainState>();
}

void ChaseBallMainState::Instance_OnInstructedToWait() {
    if (IsCurrentState<chase_ball::GetBall>()) {
        // Play stops halfway through a pick-up: the goalkeeper lets go, so that the ball is
        // a ball again (under physics) for whatever restart comes next.
        Owner()->HasBall = false;
        Ball::Instance()->EnablePhysics();
    }
    SuperMachine()->ChangeState<WaitMainState>();
}

}  // namespace goalkeeper

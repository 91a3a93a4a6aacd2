/*
 * Brings the goalkeeper home while its own team has the ball. The sub-states do the steering and
 * waiting; this state turns the movement into animator values each frame and decides when to
 * leave. It leaves for the chase or for waiting on the owner's events, and for protecting the goal
 * on the periodic tick.
 */
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/GoToHomeMainState.h"

#include "engine/scene/Transform.h"
#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/GoalKeeper/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/SteerToHome.h"
#include "game/States/Entities/GoalKeeper/GoToHomeMainState/WaitAtHome.h"
#include "game/States/Entities/GoalKeeper/ProtectGoalMainState/ProtectGoalMainState.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"

namespace goalkeeper {

void GoToHomeMainState::AddStates() {
    GoalKeeperHState::AddStates();
    AddState<go_to_home::SteerToHome>();
    AddState<go_to_home::WaitAtHome>();
    SetInitialState<go_to_home::SteerToHome>();
}

void GoToHomeMainState::Enter() {
    GoalKeeperHState::Enter();
    Player* owner = Owner();
    _subscriptions.Add<&GoToHomeMainState::Instance_OnBecameTheClosestPlayerToBall>(
        owner->OnBecameTheClosestPlayerToBall, this);
    _subscriptions.Add<&GoToHomeMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
    SetTrigger(owner, "TendGoal");
}

void GoToHomeMainState::Execute() {
    GoalKeeperHState::Execute();

    // The walk blend only says which way the goalkeeper goes, not how fast.
    Player* owner = Owner();
    ::RPGMovement* movement = owner->RPGMovement();
    // Both stay zero while nothing steers, so the blend eases back to standing.
    float forward = 0.0f;
    float turn = 0.0f;
    if (movement->Steer) {
        // In the owner's own axes z is ahead and x is to the right. A local direction of (-3, 0,
        // 4) normalizes to (-0.6, 0, 0.8), giving forward 1 and turn -1.
        const engine::Vec3 local =
            owner->transform().InverseTransformDirection(movement->MovementDirection).normalized();
        forward = SignOrZero(local.z);
        turn = SignOrZero(local.x);
    }
    SetFloatEased(owner, "Forward", forward);
    SetFloatEased(owner, "Turn", turn);
}

void GoToHomeMainState::ManualExecute() {
    // The sub-state ticks first. Control is checked at this tick only, so the state can outlast
    // the loss of the ball by a moment.
    GoalKeeperHState::ManualExecute();
    // The opponents have the ball: back to the line.
    if (!Owner()->IsTeamInControl) SuperMachine()->ChangeState<ProtectGoalMainState>();
}

void GoToHomeMainState::Exit() {
    // The sub-state exits here, before this state drops its own handlers.
    GoalKeeperHState::Exit();
    Player* owner = Owner();
    _subscriptions.Clear();
    // Withdraws the request made in Enter in case the animator has not used it yet, so that it
    // cannot take effect in the next state.
    ResetTrigger(owner, "TendGoal");
}

// Asked of the super machine because ChaseBallMainState is a sibling of this state, not one of its
// sub-states.
void GoToHomeMainState::Instance_OnBecameTheClosestPlayerToBall() { SuperMachine()->ChangeState<ChaseBallMainState>(); }

void GoToHomeMainState::Instance_OnInstructedToWait() { SuperMachine()->ChangeState<WaitMainState>(); }

}  // namespace goalkeeper

/*
 * Keeps a footballer in the chase until its team calls it off. The sub-states do the running; this
 * outer state listens for the two events that end it, and tells the team about the chase while the
 * own side has the ball. What entry sets up, the subscriptions and the "Move" trigger, exit takes
 * down again.
 */
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"

#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/AutomaticChase.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChooseChaseType.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ManualChase.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"
#include "game/Utilities/ActionUtility.h"

namespace infield {

void ChaseBallMainState::AddStates() {
    AddState<chase_ball::AutomaticChase>();
    AddState<chase_ball::ChooseChaseType>();
    AddState<chase_ball::ManualChase>();
    SetInitialState<chase_ball::ChooseChaseType>();
}

void ChaseBallMainState::Enter() {
    InFieldPlayerHState::Enter();
    Player* owner = Owner();
    _subscriptions.Add<&ChaseBallMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
    _subscriptions.Add<&ChaseBallMainState::Instance_OnIsNoLongerClosestPlayerToBall>(
        owner->OnIsNoLongerClosestPlayerToBall, this);
    SetTrigger(owner, "Move");
}

void ChaseBallMainState::ManualExecute() {
    InFieldPlayerHState::ManualExecute();
    // While the own side has the ball, the team keeps checking whether a team-mate is now
    // better placed to chase.
    Player* owner = Owner();
    // Raised on every call while the flag holds, not once per chase, so listeners must cope with
    // repeats.
    if (owner->IsTeamInControl) ActionUtility::Invoke_Action(owner, owner->OnChaseBall);
}

void ChaseBallMainState::Exit() {
    InFieldPlayerHState::Exit();
    Player* owner = Owner();
    _subscriptions.Clear();
    ResetTrigger(owner, "Move");
}

void ChaseBallMainState::Instance_OnInstructedToWait() { SuperMachine()->ChangeState<WaitMainState>(); }

// A closer team-mate takes over. GoToHomeMainState is not one of the sub-states added above, so
// the change goes to the machine outside them.
void ChaseBallMainState::Instance_OnIsNoLongerClosestPlayerToBall() {
    SuperMachine()->ChangeState<GoToHomeMainState>();
}

}  // namespace infield

/*
 * Pairs a small sub-machine, walking home and waiting there, with five event handlers that each
 * move the outer machine to another main state. The handlers are connected from Enter to Exit, so
 * the footballer answers these events through this state only while it is active. Where the next
 * state needs data, such as a threat or a support spot, the handler stores it there before asking
 * for the change.
 */
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"

#include "game/Movement/RPGMovement.h"
#include "game/States/Entities/InFieldPlayer/ChaseBallMainState/ChaseBallMainState.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/SteerToHome.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/WaitAtHome.h"
#include "game/States/Entities/InFieldPlayer/PickOutThreatMainState/PickOutThreatMainState.h"
#include "game/States/Entities/InFieldPlayer/ReceiveBallMainState/ReceiveBallMainState.h"
#include "game/States/Entities/InFieldPlayer/SupportAttackerMainState/SupportAttackerMainState.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"

namespace infield {

void GoToHomeMainState::AddStates() {
    AddState<go_to_home::SteerToHome>();
    AddState<go_to_home::WaitAtHome>();
    SetInitialState<go_to_home::SteerToHome>();
}

void GoToHomeMainState::Initialize() {
    InFieldPlayerHState::Initialize();
    // Looked up once and kept as plain pointers for the handlers, which use them without a null
    // check; both states must therefore already be in the outer machine when this runs.
    _pickOutThreatMainState = SuperMachine()->GetState<PickOutThreatMainState>();
    _supportAttackerMainState = SuperMachine()->GetState<SupportAttackerMainState>();
}

void GoToHomeMainState::Enter() {
    InFieldPlayerHState::Enter();
    Player* owner = Owner();
    // SteerToHome sets the targets and turns steering on but leaves the speed alone. Without this
    // line the walk would keep the speed of the state before, such as the sprint speed that
    // RotateToFaceTarget sets when it exits.
    owner->RPGMovement()->Speed = owner->ActualJogSpeed;
    _subscriptions.Add<&GoToHomeMainState::Instance_OnBecameTheClosestPlayerToBall>(
        owner->OnBecameTheClosestPlayerToBall, this);
    _subscriptions.Add<&GoToHomeMainState::Instance_OnInstructedToReceiveBall>(owner->OnInstructedToReceiveBall, this);
    _subscriptions.Add<&GoToHomeMainState::Instance_OnGoToSupportSpot>(owner->OnGoToSupportSpot, this);
    _subscriptions.Add<&GoToHomeMainState::Instance_OnTrackThreat>(owner->OnTrackThreat, this);
    _subscriptions.Add<&GoToHomeMainState::Instance_OnInstructedToWait>(owner->OnInstructedToWait, this);
}

void GoToHomeMainState::Exit() {
    InFieldPlayerHState::Exit();
    // Without this, a later event would still reach these handlers and pull the footballer out of
    // whichever main state it is in by then.
    _subscriptions.Clear();
}

void GoToHomeMainState::Instance_OnBecameTheClosestPlayerToBall() { SuperMachine()->ChangeState<ChaseBallMainState>(); }

void GoToHomeMainState::Instance_OnInstructedToReceiveBall(float ballTime, engine::Vec3 position) {
    SuperMachine()->GetState<ReceiveBallMainState>()->SetSteeringTarget(ballTime, position);
    SuperMachine()->ChangeState<ReceiveBallMainState>();
}

void GoToHomeMainState::Instance_OnGoToSupportSpot(Player* controllingPlayer, ::SupportSpot* supportSpot) {
    _supportAttackerMainState->SetControllingPlayer(controllingPlayer);
    _supportAttackerMainState->SetSupportSpot(supportSpot);
    SuperMachine()->ChangeState<SupportAttackerMainState>();
}

void GoToHomeMainState::Instance_OnTrackThreat(Player* threat) {
    _pickOutThreatMainState->SetThreat(threat);
    SuperMachine()->ChangeState<PickOutThreatMainState>();
}

void GoToHomeMainState::Instance_OnInstructedToWait() { SuperMachine()->ChangeState<WaitMainState>(); }

}  // namespace infield

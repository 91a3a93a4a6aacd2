/*
 * Runs a state that contains a machine of sub-states. Initialize prepares the sub-states and picks
 * the starting one without entering it. From then on Enter, the ticks and the callbacks act on the
 * state itself first and on its current sub-state second, while Exit takes the reverse order.
 */
#include "game/StateMachine/BHState.h"

#include "engine/core/TypeName.h"

std::string BHState::StateName() const {
    IState* sub = _fsm->CurrentState();
    // With no current sub-state the result still ends in the line break.
    return _stateName + "\n" + (sub ? sub->StateName() : std::string());
}

void BHState::Initialize() {
    const std::string className = engine::UnqualifiedTypeName(typeid(*this));
    if (_stateName.empty()) _stateName = className;
    if (_fsm->MachineName().empty()) _fsm->SetMachineName(className);
    AddStates();
    _fsm->SetInitialStateToCurrentState();
    if (!_fsm->CurrentState()) throw FsmError(fsm_messages::HierarchicalInitialStateNotSpecified(className));
    // Sub-states see this state as their machine and the top of the tree as their super
    // machine. None is entered until this state itself is.
    for (const auto& e : _fsm->States().entries()) {
        // Both pointers are set before Initialize because a nested BHState passes its own
        // SuperMachine() on to its sub-states in that call.
        e.state->SetMachine(this);
        e.state->SetSuperMachine(SuperMachine());
        e.state->Initialize();
    }
}

void BHState::Enter() {
    BState::Enter();
    // This moves the pointer only, so a state that was left in a later sub-state starts again from
    // the initial one, whose Enter follows.
    _fsm->SetInitialStateToCurrentState();
    _fsm->CurrentState()->Enter();
}

void BHState::Exit() {
    if (IState* sub = _fsm->CurrentState()) sub->Exit();
    BState::Exit();
}

void BHState::Execute() {
    BState::Execute();
    _fsm->OnExecute();
}

void BHState::ManualExecute() {
    BState::ManualExecute();
    _fsm->OnManualExecute();
}

void BHState::PhysicsExecute() {
    BState::PhysicsExecute();
    _fsm->OnPhysicsExecute();
}

void BHState::OnAnimatorExecuteIK(int layerIndex) {
    BState::OnAnimatorExecuteIK(layerIndex);
    _fsm->OnAnimatorExecuteIK(layerIndex);
}

void BHState::OnAnimatorExecuteMove() {
    BState::OnAnimatorExecuteMove();
    _fsm->OnAnimatorExecuteMove();
}

void BHState::OnControllerColliderCollide(const engine::ControllerColliderHit& hit) {
    BState::OnControllerColliderCollide(hit);
    _fsm->OnControllerColliderCollide(hit);
}

void BHState::OnCollisionStart(const engine::Collision& collision) {
    BState::OnCollisionStart(collision);
    _fsm->OnCollisionStart(collision);
}

/*
 * Joins the state and machine interfaces in one object around a private BFSM. The parent drives
 * the state side, which does the state's own part and hands the call to the current sub-state;
 * sub-states reach the machine side through Machine(). Initialize has to run before the first
 * Enter, because it is what establishes that there is an initial sub-state to enter.
 */
#pragma once
// A state that is a machine too: while it is current in its parent it runs its own
// current sub-state, and it restarts from its initial sub-state on every entry.

#include <memory>
#include <string>

#include "game/StateMachine/BFSM.h"
#include "game/StateMachine/BState.h"

class BHState : public BState, public IHState, public IFSM {
public:
    using IFSM::AddState;
    using IFSM::ChangeState;
    using IFSM::ContainsState;
    using IFSM::GetState;
    using IFSM::RemoveState;
    using IFSM::SetCurrentState;
    using IFSM::SetInitialState;

    BHState() : _fsm(std::make_unique<BFSM>()) {}

    // "<own name>\n<current sub-state's StateName>", one line per level.
    std::string StateName() const override;
    // Affects the first line of StateName() only. A name given before Initialize is kept; an empty
    // one is replaced there by the class name.
    void SetStateName(std::string name) override { _stateName = std::move(name); }

    // --- state side ---
    void Initialize() override;
    void Enter() override;
    void Exit() override;
    void Execute() override;
    void ManualExecute() override;
    void PhysicsExecute() override;
    void OnAnimatorExecuteIK(int layerIndex) override;
    void OnAnimatorExecuteMove() override;
    void OnControllerColliderCollide(const engine::ControllerColliderHit& hit) override;
    void OnCollisionStart(const engine::Collision& collision) override;

    // --- machine side: everything forwards to the inner machine ---
    float ManualUpdateFrequency() const override { return _fsm->ManualUpdateFrequency(); }
    void SetManualUpdateFrequency(float s) override { _fsm->SetManualUpdateFrequency(s); }
    const std::string& MachineName() const override { return _fsm->MachineName(); }
    void SetMachineName(std::string name) override { _fsm->SetMachineName(std::move(name)); }
    StateRegistry& States() override { return _fsm->States(); }
    void SetStates(StateRegistry states) override { _fsm->SetStates(std::move(states)); }
    // Already set once Initialize has run, so a non-null result does not mean that the sub-state
    // has been entered.
    IState* CurrentState() const override { return _fsm->CurrentState(); }
    // Moves the pointer without running Exit or Enter on either sub-state.
    void SetCurrentState(IState* s) override { _fsm->SetCurrentState(s); }
    IState* InitialState() const override { return _fsm->InitialState(); }
    void SetInitialState(IState* s) override { _fsm->SetInitialState(s); }
    IState* NextState() const override { return _fsm->NextState(); }
    void SetNextState(IState* s) override { _fsm->SetNextState(s); }
    IState* PreviousState() const override { return _fsm->PreviousState(); }
    void SetPreviousState(IState* s) override { _fsm->SetPreviousState(s); }
    bool ContainsState(const StateKey& key) const override { return _fsm->ContainsState(key); }
    void AddState(const StateKey& key, std::unique_ptr<IState> s) override { _fsm->AddState(key, std::move(s)); }
    // Looks among this state's own sub-states. To leave this state itself, the change is asked of
    // SuperMachine(), as GoToHomeMainState does.
    void ChangeState(const StateKey& key) override { _fsm->ChangeState(key); }
    void RemoveState(const StateKey& key) override { _fsm->RemoveState(key); }
    IState* GetState(const StateKey& key) override { return _fsm->GetState(key); }
    // An override has to name an initial sub-state, or Initialize throws FsmError.
    void AddStates() override {}
    void SetInitialStateToCurrentState() override { _fsm->SetInitialStateToCurrentState(); }
    void GoToPreviousState() override { _fsm->GoToPreviousState(); }
    void OnExecute() override { _fsm->OnExecute(); }
    void OnManualExecute() override { _fsm->OnManualExecute(); }
    void OnPhysicsExecute() override { _fsm->OnPhysicsExecute(); }
    void RemoveAllStates() override { _fsm->RemoveAllStates(); }
    // The periodic tick comes down from the parent through ManualExecute, so there is no loop to
    // start or stop at this level.
    void StartManualExecute() override {}
    void StopManualExecute() override {}

    BFSM& InnerMachine() { return *_fsm; }

private:
    // Created in the constructor and not replaced afterwards, which is why the forwards need no
    // null test. Its registry owns the sub-states.
    std::unique_ptr<BFSM> _fsm;
};

#pragma once
// The plain machine: a registry of states plus current, initial, next and previous.

#include <cstdint>
#include <string>

#include "game/StateMachine/IFSM.h"

class BFSM : public IFSM {
public:
    using IFSM::AddState;
    using IFSM::ChangeState;
    using IFSM::ContainsState;
    using IFSM::GetState;
    using IFSM::RemoveState;
    using IFSM::SetCurrentState;
    using IFSM::SetInitialState;

    BFSM() = default;

    float ManualUpdateFrequency() const override { return _manualUpdateFrequency; }
    void SetManualUpdateFrequency(float seconds) override { _manualUpdateFrequency = seconds; }
    const std::string& MachineName() const override { return _machineName; }
    void SetMachineName(std::string name) override { _machineName = std::move(name); }
    StateRegistry& States() override { return _states; }
    void SetStates(StateRegistry states) override { _states = std::move(states); }

    void OnAnimatorExecuteIK(int layerIndex) override;
    void OnControllerColliderCollide(const engine::ControllerColliderHit& hit) override;
    void OnCollisionStart(const engine::Collision& collision) override;
    void OnAnimatorExecuteMove() override;

    IState* CurrentState() const override { return _currentState; }
    void SetCurrentState(IState* state) override {
        if (state != _currentState) ++StateChangeCount();
        _currentState = state;
    }
    IState* InitialState() const override { return _initialState; }
    void SetInitialState(IState* state) override { _initialState = state; }
    IState* NextState() const override { return _nextState; }
    void SetNextState(IState* state) override { _nextState = state; }
    IState* PreviousState() const override { return _previousState; }
    void SetPreviousState(IState* state) override { _previousState = state; }

    bool ContainsState(const StateKey& key) const override { return _states.Contains(key); }
    void AddState(const StateKey& key, std::unique_ptr<IState> state) override;
    void ChangeState(const StateKey& key) override;
    void RemoveState(const StateKey& key) override { _states.Remove(key); }
    IState* GetState(const StateKey& key) override;

    void AddStates() override {}
    void Initialize() override;
    void SetInitialStateToCurrentState() override { SetCurrentState(_initialState); }
    void GoToPreviousState() override;
    void OnExecute() override {
        if (_currentState) _currentState->Execute();
    }
    void OnManualExecute() override {
        if (_currentState) _currentState->ManualExecute();
    }
    void OnPhysicsExecute() override {
        if (_currentState) _currentState->PhysicsExecute();
    }
    void RemoveAllStates() override { _states.Clear(); }
    void StartManualExecute() override {}
    void StopManualExecute() override {}

    // Debug aid: when on, every state change of this machine is logged as
    // "<label>: <from> -> <to>". Changes nothing else.
    void SetTrace(bool on, std::string label = {});
    bool TraceEnabled() const { return _trace; }
    // Turns tracing on for every machine created from now on (off by default).
    static void SetTraceAll(bool on);

    // Goes up whenever any machine's current state changes: an observer that reads states
    // every frame can look again only when this moved.
    static std::uint64_t StateChanges() { return StateChangeCount(); }

    // The machine-level steps shared with the machines that forward to a BFSM: register
    // the states under `owner` and enter the initial one. `className` names `owner` in the
    // error message.
    void InitializeAs(IFSM& owner, const std::string& className);

private:
    void TraceChange(const IState* from, const IState* to) const;

    StateRegistry _states;
    float _manualUpdateFrequency = 0.0f;
    std::string _machineName;
    IState* _currentState = nullptr;
    IState* _initialState = nullptr;
    IState* _nextState = nullptr;
    IState* _previousState = nullptr;
    // While the current state's Exit runs: a change asked for then only retargets the change
    // under way, so the leaving state is not exited twice nor the machine left in no state.
    bool _exiting = false;
    bool _trace = TraceAllDefault();
    std::string _traceLabel;

    static bool& TraceAllDefault();
    static std::uint64_t& StateChangeCount();
};

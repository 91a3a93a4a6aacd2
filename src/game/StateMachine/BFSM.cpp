/*
 * Implements the state machine: a registry of states by key, one current state that receives the
 * forwarded engine callbacks, and the transitions between states. Initialize has AddStates
 * register the states and choose the initial one, then prepares them all and enters it;
 * ChangeState needs that current state to exit from. Tracing defaults and the change counter are
 * shared by all machines.
 */
#include "game/StateMachine/BFSM.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

// Erasing invalidates the iterator, so the loop returns at once. An unknown key changes nothing.
void StateRegistry::Remove(const StateKey& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->key == key) {
            entries_.erase(it);
            return;
        }
}

namespace fsm_messages {
std::string InitialStateNotSpecified(const std::string& machineClassName) {
    return "\n" + machineClassName +
           "Initial state not specified.\tSpecify the initial state inside the AddStates()!!!\n";
}
std::string HierarchicalInitialStateNotSpecified(const std::string& stateClassName) {
    return "\n" + stateClassName +
           " Initial state not specified.\tSpecify the initial state inside the AddStates()!!!\n";
}
std::string CouldNotFind(const std::string& machineClassName, const std::type_info& stateType) {
    std::string state = engine::UnqualifiedTypeName(stateType);
    return "\n" + machineClassName + " could not find '" + state + "' in the state machine" + "The given key '" +
           state + "' was not present in the dictionary.";
}
}  // namespace fsm_messages

bool& BFSM::TraceAllDefault() {
    static bool on = false;
    return on;
}

void BFSM::SetTraceAll(bool on) { TraceAllDefault() = on; }

std::uint64_t& BFSM::StateChangeCount() {
    static std::uint64_t count = 0;
    return count;
}

// An empty label keeps the one set earlier; with none set, TraceChange falls back to the machine
// name.
void BFSM::SetTrace(bool on, std::string label) {
    _trace = on;
    if (!label.empty()) _traceLabel = std::move(label);
}

void BFSM::TraceChange(const IState* from, const IState* to) const {
    auto name = [](const IState* s) { return s ? engine::UnqualifiedTypeName(typeid(*s)) : std::string("(none)"); };
    const std::string& label = _traceLabel.empty() ? _machineName : _traceLabel;
    engine::Log::Info(label + ": " + name(from) + " -> " + name(to));
}

// Like the three callbacks after it, this reaches the current state only and is dropped while
// there is none.
void BFSM::OnAnimatorExecuteIK(int layerIndex) {
    if (_currentState) _currentState->OnAnimatorExecuteIK(layerIndex);
}
void BFSM::OnControllerColliderCollide(const engine::ControllerColliderHit& hit) {
    if (_currentState) _currentState->OnControllerColliderCollide(hit);
}
void BFSM::OnCollisionStart(const engine::Collision& collision) {
    if (_currentState) _currentState->OnCollisionStart(collision);
}
void BFSM::OnAnimatorExecuteMove() {
    if (_currentState) _currentState->OnAnimatorExecuteMove();
}

// The first state registered under a key stays; a later one with the same key is discarded.
void BFSM::AddState(const StateKey& key, std::unique_ptr<IState> state) {
    if (_states.Contains(key)) return;
    _states.Add(key, std::move(state));
}

IState* BFSM::GetState(const StateKey& key) {
    IState* s = _states.Find(key);
    // The lookup always happens in a plain BFSM (the inner machine of a MonoFSM or
    // BHState), and the message names that class.
    if (!s) throw FsmError(fsm_messages::CouldNotFind("BFSM", *key.type));
    return s;
}

// Exits the current state, then enters the one for the key. A call made from inside Exit only
// replaces the target: if A is leaving for B and its Exit asks for C, C is entered and B never is.
void BFSM::ChangeState(const StateKey& key) {
    if (_exiting) {
        _nextState = GetState(key);
        return;
    }
    _previousState = _currentState;
    // Looked up before Exit, so an unknown key throws while the current state is still running.
    _nextState = GetState(key);
    if (!_currentState) {
        _nextState = nullptr;
        throw FsmError("\n" + engine::UnqualifiedTypeName(typeid(*this)) +
                       " has no current state to exit; Initialize() it first");
    }
    _exiting = true;
    try {
        _currentState->Exit();
    } catch (...) {
        // Left set, this flag would make later calls merely note a target and never change state.
        _exiting = false;
        throw;
    }
    _exiting = false;
    // The new state is in place and _nextState cleared before Enter runs, so Enter may itself call
    // ChangeState.
    _currentState = _nextState;
    ++StateChangeCount();
    _nextState = nullptr;
    if (_trace) TraceChange(_previousState, _currentState);
    _currentState->Enter();
}

// Goes back through ChangeState, which makes the state being left the previous one: after A to B,
// two calls lead to A and then to B again.
void BFSM::GoToPreviousState() {
    if (!_previousState) throw FsmError("\n" + engine::UnqualifiedTypeName(typeid(*this)) + " has no previous state");
    StateKey key = _states.KeyOf(_previousState);
    if (!key.id)
        throw FsmError("\n" + engine::UnqualifiedTypeName(typeid(*this)) + " previous state is no longer registered");
    ChangeState(key);
}

void BFSM::Initialize() { InitializeAs(*this, engine::UnqualifiedTypeName(typeid(*this))); }

// The owner may be a wrapper around this machine, so AddStates is called on it and the states are
// handed the owner as their machine, not this object.
void BFSM::InitializeAs(IFSM& owner, const std::string& className) {
    if (owner.MachineName().empty()) owner.SetMachineName(className);
    owner.AddStates();
    _currentState = _initialState;
    ++StateChangeCount();
    if (!_currentState) throw FsmError(fsm_messages::InitialStateNotSpecified(className));
    // All states get their machine and are initialized before the first Enter, which may already
    // change to another of them.
    for (const auto& e : _states.entries()) {
        e.state->SetMachine(&owner);
        e.state->SetSuperMachine(&owner);
        e.state->Initialize();
    }
    if (_trace) TraceChange(nullptr, _currentState);
    _currentState->Enter();
}

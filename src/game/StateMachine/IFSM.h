/*
 * Splits a machine's interface into virtual operations and thin templates that turn a state class
 * into a StateKey and call the virtual of the same name. An implementer supplies the key-based
 * forms, and callers can write ChangeState<T>() against any machine. The queries for the current,
 * initial and previous state compare or cast the pointers the virtuals return and change nothing.
 * A state must be registered before the templates can make it initial or current, since that path
 * looks it up by key.
 */
#pragma once
// What every machine offers. The operations written with a state class are templates
// over the key-based virtual operations below them.

#include <memory>
#include <string>
#include <vector>

#include "game/StateMachine/FsmError.h"
#include "game/StateMachine/IState.h"
#include "game/StateMachine/StateKey.h"

// A class that overrides one of the overloaded names hides the templates of that name, so it must
// bring them back with using declarations, as MonoFSM does.
class IFSM {
public:
    virtual ~IFSM() = default;

    virtual float ManualUpdateFrequency() const = 0;
    virtual void SetManualUpdateFrequency(float seconds) = 0;
    virtual const std::string& MachineName() const = 0;
    virtual void SetMachineName(std::string name) = 0;
    virtual StateRegistry& States() = 0;
    virtual void SetStates(StateRegistry states) = 0;

    virtual void OnAnimatorExecuteIK(int layerIndex) = 0;
    virtual void OnControllerColliderCollide(const engine::ControllerColliderHit& hit) = 0;
    virtual void OnCollisionStart(const engine::Collision& collision) = 0;
    virtual void OnAnimatorExecuteMove() = 0;

    virtual IState* CurrentState() const = 0;
    virtual void SetCurrentState(IState* state) = 0;
    virtual IState* InitialState() const = 0;
    virtual void SetInitialState(IState* state) = 0;
    virtual IState* NextState() const = 0;
    virtual void SetNextState(IState* state) = 0;
    virtual IState* PreviousState() const = 0;
    virtual void SetPreviousState(IState* state) = 0;

    // --- key-based forms of the parameterised operations ---
    virtual bool ContainsState(const StateKey& key) const = 0;
    // Registers `state` under `key` unless something is registered there already.
    virtual void AddState(const StateKey& key, std::unique_ptr<IState> state) = 0;
    virtual void ChangeState(const StateKey& key) = 0;
    virtual void RemoveState(const StateKey& key) = 0;
    // The state registered under `key`; raises the "could not find" error if none.
    virtual IState* GetState(const StateKey& key) = 0;

    virtual void AddStates() = 0;
    virtual void Initialize() = 0;
    virtual void SetInitialStateToCurrentState() = 0;
    virtual void GoToPreviousState() = 0;
    virtual void OnExecute() = 0;
    virtual void OnManualExecute() = 0;
    virtual void OnPhysicsExecute() = 0;
    virtual void RemoveAllStates() = 0;
    virtual void StartManualExecute() = 0;
    virtual void StopManualExecute() = 0;

    // --- parameterised operations ---
    template <class T>
    bool ContainsState() const {
        return ContainsState(StateKey::Of<T>());
    }
    template <class T>
    bool IsCurrentState() const {
        IState* s = CurrentState();
        // typeid matches the exact class: with a state derived from T current, this is false
        // although GetCurrentState<T>() returns that state. The null test comes first because
        // typeid of a dereferenced null pointer throws.
        return s && typeid(*s) == typeid(T);
    }
    template <class T>
    bool IsPreviousState() const {
        IState* s = PreviousState();
        return s && typeid(*s) == typeid(T);
    }
    template <class T>
    T* GetCurrentState() const {
        // Null both when no state is current and when the current one is not a T.
        return dynamic_cast<T*>(CurrentState());
    }
    template <class T>
    T* GetInitialState() const {
        return dynamic_cast<T*>(InitialState());
    }
    template <class T>
    T* GetPreviousState() const {
        return dynamic_cast<T*>(PreviousState());
    }
    template <class T>
    T* GetState() {
        // The cast is unchecked, so the object under T's key must really be a T, as it is when the
        // AddState template registered it.
        return static_cast<T*>(GetState(StateKey::Of<T>()));
    }
    template <class T>
    std::vector<T*> GetStates() {
        std::vector<T*> out;
        // A state that is not a T leaves a null in its place: with three registered and one
        // matching, the result has three elements, two of them null.
        for (const auto& e : States().entries()) out.push_back(dynamic_cast<T*>(e.state.get()));
        return out;
    }
    // Creates and registers a T unless one is registered; the new state's SuperMachine
    // is this machine until Initialize sets the final one.
    template <class T>
    void AddState() {
        // A repeated call builds nothing, so the first instance and pointers to it stay valid.
        if (ContainsState<T>()) return;
        auto state = std::make_unique<T>();
        state->SetSuperMachine(this);
        AddState(StateKey::Of<T>(), std::move(state));
    }
    template <class T>
    void ChangeState() {
        ChangeState(StateKey::Of<T>());
    }
    template <class T>
    void RemoveState() {
        RemoveState(StateKey::Of<T>());
    }
    template <class T>
    void SetCurrentState() {
        SetCurrentState(GetState(StateKey::Of<T>()));
    }
    template <class T>
    void SetInitialState() {
        SetInitialState(GetState(StateKey::Of<T>()));
    }
};

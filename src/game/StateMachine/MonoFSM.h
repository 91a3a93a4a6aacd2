#pragma once
// A machine that lives on a game object: it binds to its owner entity when the object
// comes to life, initialises before its first frame, and is ticked by the engine every
// frame, every physics step, by the animator's root-motion and IK passes, by controller
// hits and by collisions. The periodic decision tick runs on the timed tasks.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Profile.h"
#include "engine/core/Tasks.h"
#include "engine/core/TypeName.h"
#include "game/StateMachine/BFSM.h"

template <class T>
class MonoFSM : public engine::Component, public IFSM {
public:
    using IFSM::AddState;
    using IFSM::ChangeState;
    using IFSM::ContainsState;
    using IFSM::GetState;
    using IFSM::RemoveState;
    using IFSM::SetCurrentState;
    using IFSM::SetInitialState;

    MonoFSM() : _fsm(std::make_unique<BFSM>()) {}

    // The owner entity on the same object, bound at creation.
    T* Owner = nullptr;
    // The running periodic-tick loop, if any.
    engine::TaskHandle ManualTask;

    // Sets the interval and starts the loop if none runs.
    void SetUpdateFrequency(float value) {
        SetManualUpdateFrequency(value);
        if (!LoopRunning()) StartManualExecute();
    }

    // --- engine hooks ---
    void Awake() override { Owner = GetComponent<T>(); }
    void Start() override { Initialize(); }
    void Update() override {
        engine::Profile::Scope profile(engine::ProfileSection::Decisions);
        OnExecute();
    }
    void FixedUpdate() override {
        engine::Profile::Scope profile(engine::ProfileSection::Decisions);
        OnPhysicsExecute();
    }
    void OnAnimatorIK(int layerIndex) override { OnAnimatorExecuteIK(layerIndex); }
    void OnAnimatorMove() override { OnAnimatorExecuteMove(); }
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override {
        OnControllerColliderCollide(hit);
    }
    void OnCollisionEnter(const engine::Collision& collision) override { OnCollisionStart(collision); }

    // --- IFSM, forwarded to the inner machine ---
    float ManualUpdateFrequency() const override { return _fsm->ManualUpdateFrequency(); }
    void SetManualUpdateFrequency(float s) override { _fsm->SetManualUpdateFrequency(s); }
    const std::string& MachineName() const override { return _fsm->MachineName(); }
    void SetMachineName(std::string name) override { _fsm->SetMachineName(std::move(name)); }
    StateRegistry& States() override { return _fsm->States(); }
    void SetStates(StateRegistry states) override { _fsm->SetStates(std::move(states)); }
    void OnAnimatorExecuteIK(int layerIndex) override { _fsm->OnAnimatorExecuteIK(layerIndex); }
    void OnControllerColliderCollide(const engine::ControllerColliderHit& hit) override {
        _fsm->OnControllerColliderCollide(hit);
    }
    void OnCollisionStart(const engine::Collision& collision) override { _fsm->OnCollisionStart(collision); }
    void OnAnimatorExecuteMove() override { _fsm->OnAnimatorExecuteMove(); }
    IState* CurrentState() const override { return _fsm->CurrentState(); }
    void SetCurrentState(IState* s) override { _fsm->SetCurrentState(s); }
    IState* InitialState() const override { return _fsm->InitialState(); }
    void SetInitialState(IState* s) override { _fsm->SetInitialState(s); }
    IState* NextState() const override { return _fsm->NextState(); }
    void SetNextState(IState* s) override { _fsm->SetNextState(s); }
    IState* PreviousState() const override { return _fsm->PreviousState(); }
    void SetPreviousState(IState* s) override { _fsm->SetPreviousState(s); }
    bool ContainsState(const StateKey& key) const override { return _fsm->ContainsState(key); }
    void AddState(const StateKey& key, std::unique_ptr<IState> s) override { _fsm->AddState(key, std::move(s)); }
    void ChangeState(const StateKey& key) override { _fsm->ChangeState(key); }
    void RemoveState(const StateKey& key) override { _fsm->RemoveState(key); }
    IState* GetState(const StateKey& key) override { return _fsm->GetState(key); }
    void AddStates() override {}
    void Initialize() override {
        const std::string className = engine::UnqualifiedTypeName(typeid(*this));
        if (_fsm->TraceEnabled()) _fsm->SetTrace(true, gameObject().name() + "/" + className);
        _fsm->InitializeAs(*this, className);
        StartManualExecute();
    }
    void SetInitialStateToCurrentState() override { _fsm->SetInitialStateToCurrentState(); }
    void GoToPreviousState() override { _fsm->GoToPreviousState(); }
    void OnExecute() override { _fsm->OnExecute(); }
    void OnManualExecute() override { _fsm->OnManualExecute(); }
    void OnPhysicsExecute() override { _fsm->OnPhysicsExecute(); }
    void RemoveAllStates() override { _fsm->RemoveAllStates(); }
    void StartManualExecute() override {
        if (ManualUpdateFrequency() > 0.0f && !LoopRunning()) {
            ManualTask =
                engine::Tasks::Every([this] { return ManualUpdateFrequency(); }, [this] { OnManualExecute(); }, this);
        }
    }
    void StopManualExecute() override {
        if (ManualTask) engine::Tasks::Stop(ManualTask);
    }

    BFSM& InnerMachine() { return *_fsm; }

private:
    // A loop also ends when its object is deactivated, so ask the scheduler.
    bool LoopRunning() const { return ManualTask && engine::Tasks::IsRunning(ManualTask); }

    std::unique_ptr<BFSM> _fsm;
};

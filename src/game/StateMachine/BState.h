#pragma once
// Base of every leaf state: every tick and callback does nothing until overridden.

#include <string>

#include "engine/core/Subscriptions.h"
#include "game/StateMachine/IState.h"

class BState : public IState {
public:
    std::string StateName() const override { return _stateName; }
    void SetStateName(std::string name) override { _stateName = std::move(name); }
    IFSM* Machine() const final { return _machine; }
    void SetMachine(IFSM* machine) final { _machine = machine; }
    IFSM* SuperMachine() const final { return _superMachine; }
    void SetSuperMachine(IFSM* machine) final { _superMachine = machine; }

    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    // Names the state after its class if nobody named it.
    void Initialize() override;
    void ManualExecute() override {}
    void PhysicsExecute() override {}
    void OnAnimatorExecuteIK(int /*layerIndex*/) override {}
    void OnAnimatorExecuteMove() override {}
    void OnControllerColliderCollide(const engine::ControllerColliderHit& /*hit*/) override {}
    void OnCollisionStart(const engine::Collision& /*collision*/) override {}

protected:
    std::string _stateName;
    // The handlers this state adds in Enter; its Exit clears them. Handlers meant to
    // outlast the state's spell are kept in a record of their own, named for how long.
    engine::Subscriptions _subscriptions;

private:
    IFSM* _machine = nullptr;
    IFSM* _superMachine = nullptr;
};

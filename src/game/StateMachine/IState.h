/*
 * Lets a machine drive a state and read its place in the hierarchy without knowing its class. Both
 * machine links are plain pointers, which BState merely stores without owning the machines.
 * IHState does not derive from IState, so a class has to inherit from both to be a state marked as
 * a machine.
 */
#pragma once
// What every state offers: its name, the machines above it, and its ticks and callbacks.

#include <string>

namespace engine {
struct Collision;
struct ControllerColliderHit;
}  // namespace engine

class IFSM;

class IState {
public:
    // StateRegistry holds states as unique_ptr<IState>, so deletion goes through this base.
    virtual ~IState() = default;

    virtual std::string StateName() const = 0;
    virtual void SetStateName(std::string name) = 0;
    virtual IFSM* Machine() const = 0;
    virtual void SetMachine(IFSM* machine) = 0;
    virtual IFSM* SuperMachine() const = 0;
    virtual void SetSuperMachine(IFSM* machine) = 0;

    template <class T>
    T* GetMachine() const {
        // Null if no machine is set or if it is of another class.
        return dynamic_cast<T*>(Machine());
    }
    template <class T>
    T* GetSuperMachine() const {
        return dynamic_cast<T*>(SuperMachine());
    }

    virtual void Initialize() = 0;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
    virtual void ManualExecute() = 0;
    virtual void PhysicsExecute() = 0;
    virtual void OnAnimatorExecuteMove() = 0;
    virtual void OnAnimatorExecuteIK(int layerIndex) = 0;
    virtual void OnCollisionStart(const engine::Collision& collision) = 0;
    virtual void OnControllerColliderCollide(const engine::ControllerColliderHit& hit) = 0;
};

// Marker of states that are machines themselves.
class IHState {
public:
    virtual ~IHState() = default;
};

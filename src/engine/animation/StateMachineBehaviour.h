#pragma once
// Code attached to animator states. A controller names a behaviour type on a state (with
// optional authored fields); every Animator that uses the controller gets its own instance,
// created through the registry below, and calls it when the state is entered, on every
// animator update while the state plays, and when the state has been left.
//
// Game code registers its types once, before the animators that use them come to life:
//   engine::RegisterBehaviour<FinishTackleAnimBehaviour>("FinishTackleAnimBehaviour");
// A controller may name types that are not registered yet (content is loaded before the
// game registers anything); they are resolved when an Animator is created, and a name that
// is still unknown then is skipped with a warning.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

class Animator;
struct AnimatorStateInfo;

// The authored fields of one behaviour on one state: numbers, booleans and strings by name.
class BehaviourParams {
public:
    using Value = std::variant<double, bool, std::string>;

    void Set(const std::string& name, Value value) { values_[name] = std::move(value); }
    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    // The value when present with a fitting type, else `fallback`.
    float GetFloat(const std::string& name, float fallback) const;
    int GetInt(const std::string& name, int fallback) const;
    bool GetBool(const std::string& name, bool fallback) const;
    std::string GetString(const std::string& name, const std::string& fallback) const;
    const std::map<std::string, Value>& values() const { return values_; }

private:
    std::map<std::string, Value> values_;
};

class StateMachineBehaviour {
public:
    StateMachineBehaviour() = default;
    virtual ~StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = delete;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = delete;

    // Called once, right after creation, with the fields authored on the state.
    virtual void Configure(const BehaviourParams& /*params*/) {}

    // The state starts playing (the frame a transition into it begins).
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    // Every animator update while the state plays, including while it fades in or out.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    // The state has stopped playing (the frame the transition out of it completes).
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

// Registers (or replaces) the factory for a behaviour type name.
void RegisterBehaviourFactory(const std::string& typeName, BehaviourFactory factory);
// Removes a registration (tests).
void UnregisterBehaviour(const std::string& typeName);
bool IsBehaviourRegistered(const std::string& typeName);
// nullptr when the name is not registered.
std::unique_ptr<StateMachineBehaviour> CreateBehaviour(const std::string& typeName);

template <class T>
void RegisterBehaviour(const std::string& typeName) {
    RegisterBehaviourFactory(typeName, [] { return std::make_unique<T>(); });
}

}  // namespace engine

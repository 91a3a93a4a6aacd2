/*
 * Gives behaviours their authored fields and creates them by type name. Each getter returns the
 * stored value only if the field exists with the kind asked for, and otherwise the fallback.
 * Factories live in one map shared by the whole program, and a type must be registered there
 * before CreateBehaviour can build it. Registering a name again replaces its factory.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <cmath>
#include <unordered_map>

namespace engine {

float BehaviourParams::GetFloat(const std::string& name, float fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    if (const double* d = std::get_if<double>(&it->second)) return static_cast<float>(*d);
    return fallback;
}

int BehaviourParams::GetInt(const std::string& name, int fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    // Rounds to the nearest whole number where a plain cast would cut off: 2.6 gives 3.
    if (const double* d = std::get_if<double>(&it->second)) return static_cast<int>(std::lround(*d));
    return fallback;
}

bool BehaviourParams::GetBool(const std::string& name, bool fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    return fallback;
}

std::string BehaviourParams::GetString(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

namespace {
std::unordered_map<std::string, BehaviourFactory>& Registry() {
    static std::unordered_map<std::string, BehaviourFactory> registry;
    return registry;
}
}  // namespace

void RegisterBehaviourFactory(const std::string& typeName, BehaviourFactory factory) {
    Registry()[typeName] = std::move(factory);
}

void UnregisterBehaviour(const std::string& typeName) { Registry().erase(typeName); }

bool IsBehaviourRegistered(const std::string& typeName) { return Registry().count(typeName) != 0; }

std::unique_ptr<StateMachineBehaviour> CreateBehaviour(const std::string& typeName) {
    auto it = Registry().find(typeName);
    // A name registered with an empty factory counts as unknown, since calling it would throw.
    if (it == Registry().end() || !it->second) return nullptr;
    return it->second();
}

}  // namespace engine

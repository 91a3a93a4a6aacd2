/*
 * Keeps the registered component types in a plain list searched by name, in the order the names
 * were first registered.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(const std::string& typeName, Entry entry) {
    for (auto& [name, e] : entries_)
        if (name == typeName) {
            // Replaces in place, so the name keeps its position and stays unique.
            e = std::move(entry);
            return;
        }
    entries_.emplace_back(typeName, std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& typeName) const {
    for (const auto& [name, e] : entries_)
        if (name == typeName) return &e;
    return nullptr;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& entry : entries_) names.push_back(entry.first);
    return names;
}

void ComponentRegistry::Clear() { entries_.clear(); }

}  // namespace engine

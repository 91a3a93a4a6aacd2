#pragma once
// Readable class names from RTTI, for state and machine display names and error texts.

#include <string>
#include <typeinfo>

namespace engine {

// "goalkeeper::take_goal_kick::RecoverFromKick" for that class.
std::string QualifiedTypeName(const std::type_info& type);
// "RecoverFromKick": the class name without namespaces (template arguments kept).
std::string UnqualifiedTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
    return UnqualifiedTypeName(typeid(T));
}

}  // namespace engine

/*
 * Turns RTTI names into readable ones with the C++ ABI demangler, falling back to the raw name on
 * failure, and can cut off the enclosing scopes.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    if (status != 0 || !demangled) return type.name();
    return demangled.get();
}

std::string UnqualifiedTypeName(const std::type_info& type) {
    std::string full = QualifiedTypeName(type);
    // Strip namespaces outside any template argument list.
    int depth = 0;
    std::size_t start = 0;
    // For a::Box<b::Item> the second "::" lies at depth 1 and is ignored, which gives
    // Box<b::Item>.
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

}  // namespace engine

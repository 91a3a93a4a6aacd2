#pragma once
// Named layers (at most 32) used by physics masks and queries.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

using LayerMask = std::uint32_t;

class Layers {
public:
    static constexpr int kMaxLayers = 32;
    static constexpr LayerMask kEverything = 0xffffffffu;

    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    // "" for an unused index.
    static const std::string& LayerToName(int layer);
    // Mask of the named layers; unknown names contribute nothing.
    static LayerMask GetMask(std::initializer_list<const char*> names);
    static LayerMask GetMask(const std::string& name);
    // Registers a name at the first free index (or returns the existing index).
    static int Register(const std::string& name);
};

}  // namespace engine

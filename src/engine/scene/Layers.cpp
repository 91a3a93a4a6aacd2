/*
 * Keeps one process-wide table of 32 layer names, where a name's position is its layer number, and
 * converts between names, numbers and bit masks. Masks and registration both look names up through
 * NameToLayer, so they agree on which names are known.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace engine {
namespace {
// The match's layers exist from the start so that content and code agree on indices.
std::array<std::string, Layers::kMaxLayers>& Names() {
    // Built on the first call, so it is ready whoever asks first; slots not named here stay empty
    // and count as free.
    static std::array<std::string, Layers::kMaxLayers> names = [] {
        std::array<std::string, Layers::kMaxLayers> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Ground";
        n[9] = "Ball";
        n[10] = "Player";
        n[11] = "GoalTrigger";
        n[12] = "EighteenArea";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    const auto& n = Names();
    for (int i = 0; i < kMaxLayers; ++i)
        if (n[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string empty;
    if (layer < 0 || layer >= kMaxLayers) return empty;
    return Names()[static_cast<std::size_t>(layer)];
}

LayerMask Layers::GetMask(std::initializer_list<const char*> names) {
    LayerMask mask = 0;
    for (const char* name : names) mask |= GetMask(std::string(name));
    return mask;
}

LayerMask Layers::GetMask(const std::string& name) {
    int l = NameToLayer(name);
    // Layer l is bit l: "Water" at index 4 gives 1u << 4 = 16. The unsigned 1 keeps the shift
    // valid for layer 31.
    return l < 0 ? 0u : (1u << l);
}

int Layers::Register(const std::string& name) {
    int existing = NameToLayer(name);
    if (existing >= 0) return existing;
    auto& n = Names();
    // Indices below 8 are not handed out, even the empty 3, 6 and 7. With 8 to 12 named above, the
    // first new name gets 13; a full table gives -1.
    for (int i = 8; i < kMaxLayers; ++i) {
        if (n[static_cast<std::size_t>(i)].empty()) {
            n[static_cast<std::size_t>(i)] = name;
            return i;
        }
    }
    return -1;
}

}  // namespace engine

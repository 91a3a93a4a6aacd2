#pragma once
// Taut cables from the object to fixed anchors, drawn as thin dark lines: the suspension
// of the camera that flies over the pitch.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

class CableRenderer : public engine::Component {
public:
    // --- authored ---
    std::vector<engine::Transform*> anchors;
    float thickness = 0.04f;
};

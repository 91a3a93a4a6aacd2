#pragma once
// Spins wheels: each frame every wheel turns by `speed` times `direction` (Euler angles in
// degrees, about its own axes). The turn is per frame, not per second.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

class WheelRotator : public engine::Component {
public:
    // --- authored ---
    std::vector<engine::Transform*> wheels;
    float speed = 0.0f;
    engine::Vec3 direction;

    void Update() override;
};

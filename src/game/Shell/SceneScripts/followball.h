#pragma once
// Keeps its object over the ball: each frame it moves to the ball's x and z at its own
// height (the camera that hangs on cables over the pitch).

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

class followball : public engine::Component {
public:
    // --- authored ---
    engine::GameObject* Football = nullptr;

    void Update() override;
};

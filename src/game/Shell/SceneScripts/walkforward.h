#pragma once
// Walks its object forward along its own facing at `speed` metres per second of game time.

#include "engine/scene/Component.h"

class walkforward : public engine::Component {
public:
    // --- authored ---
    float speed = 0.0f;

    void Update() override;
};

#pragma once
// An advert that scrolls: each frame the main texture of its renderer's material is
// offset along by the game time since the start times `scrollSpeed` (texture widths per
// second), so the boards round the pitch roll their adverts along.

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

class AdsMover : public engine::Component {
public:
    // --- authored ---
    float scrollSpeed = 0.5f;
    // --- found at start: the renderer on the same object ---
    engine::MeshRenderer* rend = nullptr;

    void Start() override;
    void Update() override;
};

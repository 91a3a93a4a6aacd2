#pragma once
// Scenery that varies between matches. Each time it is enabled it either shows one of
// `objecttoshow`, drawn at random (the others hidden), or, with `isGround`, paints the
// `Ground` renderer with a material of `groundMat` (the draw is of an integer in [0, 1),
// so it is always the first).

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Rendering.h"

namespace engine {
class GameObject;
}

class Randomshow : public engine::Component {
public:
    // --- authored ---
    std::vector<engine::GameObject*> objecttoshow;
    bool isGround = false;
    engine::MeshRenderer* Ground = nullptr;
    std::vector<engine::Material> groundMat;

    void OnEnable() override;
};

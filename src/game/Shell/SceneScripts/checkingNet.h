#pragma once
// Advert placeholders that only make sense online: shown when the object is first enabled
// if the device can reach the network, hidden otherwise (always, in this desktop build).

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

class checkingNet : public engine::Component {
public:
    // --- authored ---
    std::vector<engine::GameObject*> Ads;

    void OnEnable() override;

private:
    bool _checked = false;
};

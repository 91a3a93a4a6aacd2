#pragma once
// Keeps its object, with the whole tree it belongs to, alive across scene loads: the
// application controller, the managers and the menus live on such objects so that they
// outlast the loading of each match.

#include "engine/scene/Component.h"

class PersistentGameObject : public engine::Component {
public:
    void Awake() override;
};

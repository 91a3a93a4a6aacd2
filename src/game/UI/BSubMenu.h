#pragma once
// Base of every part of a menu: shown and hidden directly through its root object.

namespace engine {
class GameObject;
}

class BSubMenu {
public:
    virtual ~BSubMenu() = default;

    engine::GameObject* Root() const { return _root; }
    void SetRoot(engine::GameObject* v) { _root = v; }

    engine::GameObject* _root = nullptr;
};

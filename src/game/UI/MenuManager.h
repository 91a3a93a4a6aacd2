#pragma once
// The screen switcher. Every full-screen menu is a scene object registered under an integer
// id; the application states show and hide menus by id. Enabling a menu also puts it last
// among its siblings, so the menu enabled last is drawn in front: states enable the
// background first and their own menu after it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// One registered menu: its id, a label for the people authoring the scene, and the root
// object that is shown or hidden.
class Menu {
public:
    Menu() = default;
    explicit Menu(int id) : key(id) {}

    std::int32_t key = 0;
    std::string name;
    engine::GameObject* value = nullptr;
};

class MenuManager : public engine::Component {
public:
    using MenuMap = std::map<std::int32_t, engine::GameObject*>;

    // --- authored ---
    std::vector<Menu> listMenus;
    // --- the registry, filled by Init ---
    MenuMap menus;

    const std::vector<Menu>& ListMenus() const { return listMenus; }
    void SetListMenus(std::vector<Menu> v) { listMenus = std::move(v); }
    const MenuMap& Menus() const { return menus; }

    void Awake() override { Init(); }

    // Registers every entry of listMenus in list order, then hides every registered menu.
    // An entry without an object, or with an id already taken, is logged and left out:
    // the first entry of an id wins, its rival's object is hidden as well, and the rest
    // of the list is still registered.
    void Init();

    // The registered object, or nullptr after logging the unknown id.
    engine::GameObject* GetMenu(int key) const;
    // Shows the menu in front of its siblings; an unknown id only logs.
    void EnableMenu(int key);
    void DisableMenu(int key);
    // In id order.
    void DisableAllMenus();
    void EnableAllMenus();
};

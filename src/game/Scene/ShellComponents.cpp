/*
 * Registers the components of the application shell, reads the menu manager's keyed list entry by
 * entry, and then hands over to RegisterMenuComponents for the menus themselves.
 */
#include "game/Scene/ShellComponents.h"

#include "game/Scene/MenuComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/Managers/GraphicsManager.h"
#include "game/Shell/BillBoard.h"
#include "game/Shell/PersistentGameObject.h"
#include "game/UI/MenuManager.h"

using engine::FieldReader;
using engine::FieldUse;

void RegisterShellComponents(engine::ComponentRegistry& registry) {
    // "listMenus": [{"key": 1, "name": "Home", "value": "Canvas/HomeMainMenu"}, ...]
    registry.Register<MenuManager>("MenuManager", [](MenuManager& m, FieldReader& r) {
        r.ObjectList("listMenus", [&m](FieldReader& e, std::size_t) {
            // Each entry needs a key and an object; the name may be left out. Entries keep their
            // authored order, and repeated keys are not rejected here.
            Menu menu;
            e.Int("key", menu.key, FieldUse::Required);
            e.String("name", menu.name);
            e.RefObject("value", menu.value, FieldUse::Required);
            m.listMenus.push_back(std::move(menu));
        });
    });
    registry.Register<GraphicsManager>("GraphicsManager");
    registry.Register<PersistentGameObject>("PersistentGameObject");
    registry.Register<BillBoard>("BillBoard");
    // The menu records, and the graphics manager's reader of them.
    RegisterMenuComponents(registry);
}

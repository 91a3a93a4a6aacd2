/*
 * Finds the MenuManager on its own object at creation and logs an error naming that object when
 * there is none.
 */
#include "game/Managers/GraphicsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/UI/MenuManager.h"

void GraphicsManager::Awake() {
    if (!SingletonAwake()) return;
    _menuManager = GetComponent<::MenuManager>();
    if (!_menuManager)
        engine::Log::Error("GraphicsManager on '" + gameObject().name() +
                           "' has no MenuManager beside it; no menu can be switched");
}

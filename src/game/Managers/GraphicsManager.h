#pragma once
// The holder of the menus: the application states reach every menu and the MenuManager
// through it. It lives on the same object as the MenuManager, which it finds at creation.

#include "game/Utilities/Singleton.h"

class MenuManager;

class GraphicsManager : public Singleton<GraphicsManager> {
public:
    void Awake() override;

    ::MenuManager* MenuManager() const { return _menuManager; }
    void SetMenuManager(::MenuManager* v) { _menuManager = v; }

    ::MenuManager* _menuManager = nullptr;

    // The menu records of each screen (background, init, home, settings, trophy panel,
    // exit, utility, match preparation, game on) are held here, beside the MenuManager,
    // as the screens are authored.
};

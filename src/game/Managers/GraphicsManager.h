#pragma once
// The holder of the menus: the application states reach every menu and the MenuManager
// through it. It lives on the same object as the MenuManager, which it finds at creation.

#include "game/Utilities/Singleton.h"

class MenuManager;
class BackgroundMainMenu;
class InitMainMenu;
class HomeMainMenu;
class SettingsMainMenu;
class TrophyPanelMenu;
class ExitMainMenu;
class UtilityMainMenu;
class PrepareForMatchMainMenu;
class GameOnMainMenu;

class GraphicsManager : public Singleton<GraphicsManager> {
public:
    void Awake() override;

    ::MenuManager* MenuManager() const { return _menuManager; }
    void SetMenuManager(::MenuManager* v) { _menuManager = v; }

    ::MenuManager* _menuManager = nullptr;

    // The menu records of the screens, authored in the menu scene.
    ::BackgroundMainMenu* BackgroundMainMenu() const { return _backgroundMainMenu; }
    ::InitMainMenu* InitMainMenu() const { return _initMainMenu; }
    ::HomeMainMenu* HomeMainMenu() const { return _homeMainMenu; }
    ::SettingsMainMenu* SettingsMainMenu() const { return _settingsMainMenu; }
    TrophyPanelMenu* TrophyPanel() const { return _trophyPanel; }
    ::ExitMainMenu* ExitMainMenu() const { return _exitMainMenu; }
    ::UtilityMainMenu* UtilityMainMenu() const { return _utilityMainMenu; }
    ::PrepareForMatchMainMenu* PrepareForMatchMainMenu() const { return _prepareForMatchMainMenu; }
    ::GameOnMainMenu* GameOnMainMenu() const { return _gameOnMainMenu; }

    ::BackgroundMainMenu* _backgroundMainMenu = nullptr;
    ::InitMainMenu* _initMainMenu = nullptr;
    ::HomeMainMenu* _homeMainMenu = nullptr;
    ::SettingsMainMenu* _settingsMainMenu = nullptr;
    TrophyPanelMenu* _trophyPanel = nullptr;
    ::ExitMainMenu* _exitMainMenu = nullptr;
    ::UtilityMainMenu* _utilityMainMenu = nullptr;
    ::PrepareForMatchMainMenu* _prepareForMatchMainMenu = nullptr;
    ::GameOnMainMenu* _gameOnMainMenu = nullptr;
};

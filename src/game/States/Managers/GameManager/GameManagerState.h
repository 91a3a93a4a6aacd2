#pragma once
// What every state of the application machine shares: its owner, the application
// controller, reached through the top of the machine tree, and the ways to the menus it
// shows (held beside the MenuManager on the graphics manager's tree, shown and hidden by
// their ids) and to the shell.

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidgets.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/GraphicsManager.h"
#include "game/StateMachine/BHState.h"
#include "game/StateMachine/BState.h"
#include "game/StateMachines/GameManagerFSM.h"
#include "game/UI/BSubMenu.h"
#include "game/UI/MenuManager.h"
#include "game/UI/Menus/GameOnMainMenu.h"
#include "game/UI/Menus/MainMenus.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"
#include "game/UI/Menus/UtilityMainMenu.h"

namespace game_manager {

// The menus as the graphics manager holds them.
inline ::BackgroundMainMenu* HeldMenu(const GraphicsManager& g, ::BackgroundMainMenu*) {
    return g.BackgroundMainMenu();
}
inline ::InitMainMenu* HeldMenu(const GraphicsManager& g, ::InitMainMenu*) { return g.InitMainMenu(); }
inline ::HomeMainMenu* HeldMenu(const GraphicsManager& g, ::HomeMainMenu*) { return g.HomeMainMenu(); }
inline ::SettingsMainMenu* HeldMenu(const GraphicsManager& g, ::SettingsMainMenu*) { return g.SettingsMainMenu(); }
inline ::TrophyPanelMenu* HeldMenu(const GraphicsManager& g, ::TrophyPanelMenu*) { return g.TrophyPanel(); }
inline ::ExitMainMenu* HeldMenu(const GraphicsManager& g, ::ExitMainMenu*) { return g.ExitMainMenu(); }
inline ::UtilityMainMenu* HeldMenu(const GraphicsManager& g, ::UtilityMainMenu*) { return g.UtilityMainMenu(); }
inline ::PrepareForMatchMainMenu* HeldMenu(const GraphicsManager& g, ::PrepareForMatchMainMenu*) {
    return g.PrepareForMatchMainMenu();
}
inline ::GameOnMainMenu* HeldMenu(const GraphicsManager& g, ::GameOnMainMenu*) { return g.GameOnMainMenu(); }

// The menu record of class M held by the graphics manager; nullptr (after a log line)
// when the scene has none.
template <class M>
M* FindMenu() {
    GraphicsManager* graphics = GraphicsManager::Instance();
    M* menu = graphics ? HeldMenu(*graphics, static_cast<M*>(nullptr)) : nullptr;
    if (!menu) engine::Log::Error("The graphics manager holds no menu " + engine::UnqualifiedTypeName(typeid(M)));
    return menu;
}

inline ::MenuManager* Menus() {
    GraphicsManager* graphics = GraphicsManager::Instance();
    return graphics ? graphics->MenuManager() : nullptr;
}

template <class M>
void EnableMenu() {
    M* menu = FindMenu<M>();
    if (::MenuManager* menus = Menus(); menu && menus) menus->EnableMenu(menu->ID);
}

template <class M>
void DisableMenu() {
    M* menu = FindMenu<M>();
    if (::MenuManager* menus = Menus(); menu && menus) menus->DisableMenu(menu->ID);
}

inline void SetSubMenuActive(const BSubMenu& subMenu, bool active) {
    if (subMenu.Root()) subMenu.Root()->SetActive(active);
}

inline void SetObjectActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Attaches a handler to an authored control. Loading the menu scene has made sure that every
// control a menu record names is there (a missing one fails the load), so there is nothing
// to look for here.
inline void OnClick(engine::Button* button, std::function<void()> handler) {
    button->onClick.AddListener(std::move(handler));
}

inline void OnValueChanged(engine::Toggle* toggle, std::function<void(bool)> handler) {
    toggle->onValueChanged.AddListener(std::move(handler));
}

inline void OnValueChanged(engine::Slider* slider, std::function<void(float)> handler) {
    slider->onValueChanged.AddListener(std::move(handler));
}

inline void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// Shows an exclusive choice as the live value: the one toggle that matches is switched on
// (its group turns the others off), then every other toggle off; when none matches, all
// are off, even in a group that would otherwise keep one on. Setting a toggle runs its
// handlers, exactly as a player's change would.
struct ChoiceToggle {
    engine::Toggle* toggle;
    bool on;
};
void ShowChoice(std::initializer_list<ChoiceToggle> choices);

// Puts the keyboard's and gamepad's focus on a control of the screen now shown (a screen
// coming back to the control that opened the one just closed); nothing without one.
void FocusOn(engine::Selectable* control);

template <class Base>
class GameManagerStateT : public Base {
public:
    GameManager* Owner() const { return this->template GetSuperMachine<GameManagerFSM>()->Owner; }
    GameManagerFSM* TopMachine() const { return this->template GetSuperMachine<GameManagerFSM>(); }
};

using GameManagerState = GameManagerStateT<BState>;
using GameManagerHState = GameManagerStateT<BHState>;

}  // namespace game_manager

namespace game_manager {
// Minutes as the shortest decimal text: 4 -> "4", 3.5 -> "3.5".
std::string ShortestDecimal(float value);
}  // namespace game_manager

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

namespace game_manager {

// The menu record of class M, shown or not; nullptr (after one log line) when the scene
// has none.
template <class M>
M* FindMenu() {
    M* menu = engine::Engine::Exists() ? engine::FindObjectOfType<M>(true) : nullptr;
    if (!menu) engine::Log::Error("The scene has no menu " + engine::UnqualifiedTypeName(typeid(M)));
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

// Attaches a handler to an authored control; a control the layout lacks is logged once,
// here, rather than failing on every click.
inline void OnClick(engine::Button* button, const char* name, std::function<void()> handler) {
    if (!button) {
        engine::Log::Error(std::string("The menu has no button ") + name);
        return;
    }
    button->onClick.AddListener(std::move(handler));
}

inline void OnValueChanged(engine::Toggle* toggle, const char* name, std::function<void(bool)> handler) {
    if (!toggle) {
        engine::Log::Error(std::string("The menu has no toggle ") + name);
        return;
    }
    toggle->onValueChanged.AddListener(std::move(handler));
}

inline void OnValueChanged(engine::Slider* slider, const char* name, std::function<void(float)> handler) {
    if (!slider) {
        engine::Log::Error(std::string("The menu has no slider ") + name);
        return;
    }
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

template <class Base>
class GameManagerStateT : public Base {
public:
    GameManager* Owner() const { return this->template GetSuperMachine<GameManagerFSM>()->Owner; }
    GameManagerFSM* TopMachine() const { return this->template GetSuperMachine<GameManagerFSM>(); }
};

using GameManagerState = GameManagerStateT<BState>;
using GameManagerHState = GameManagerStateT<BHState>;

}  // namespace game_manager

struct ImageLook;

namespace game_manager {
// Puts a record's badge or icon on an image widget: its sprite when it has one drawn,
// otherwise a rounded plate in the record's main colour.
void ShowImageLook(engine::Image* image, const ImageLook& look);
// Minutes as the shortest decimal text: 4 -> "4", 3.5 -> "3.5".
std::string ShortestDecimal(float value);
}  // namespace game_manager

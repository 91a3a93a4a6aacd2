/*
 * Turns the authored list into a registry from id to object and switches screens through it. Init
 * has to run before the other calls, because each lookup goes to the registry and not to the list.
 * An id that isn't there is logged and changes nothing on screen.
 */
#include "game/UI/MenuManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace {
std::string Describe(const Menu& menu) {
    return "'" + std::to_string(menu.key) + "'" + (menu.name.empty() ? "" : " (" + menu.name + ")");
}
}  // namespace

void MenuManager::Init() {
    menus.clear();
    for (const Menu& entry : listMenus) {
        if (!entry.value) {
            engine::Log::Error("MenuManager: the menu with id " + Describe(entry) +
                               " has no object; it is not registered");
            continue;
        }
        // emplace leaves an existing entry untouched and returns it, so in the message below `it`
        // is the first owner of the id.
        auto [it, added] = menus.emplace(entry.key, entry.value);
        if (added) continue;
        engine::Log::Error("MenuManager: the menu id " + Describe(entry) + " is already registered for '" +
                           it->second->name() + "'; keeping the first and leaving '" + entry.value->name() + "' out");
        // Left out of the registry, it could never be hidden again: hide it now with the rest.
        entry.value->SetActive(false);
    }
    DisableAllMenus();
}

engine::GameObject* MenuManager::GetMenu(int key) const {
    auto it = menus.find(key);
    if (it != menus.end()) return it->second;
    engine::Log::Error("<color=red>Error::cannot retrieve the menu with id '" + std::to_string(key) +
                       "'.\nCheck if the menu exists</color>");
    return nullptr;
}

void MenuManager::EnableMenu(int key) {
    engine::GameObject* menu = GetMenu(key);
    if (!menu) return;
    menu->transform().SetAsLastSibling();
    menu->SetActive(true);
}

void MenuManager::DisableMenu(int key) {
    if (engine::GameObject* menu = GetMenu(key)) menu->SetActive(false);
}

void MenuManager::DisableAllMenus() {
    for (const auto& [key, menu] : menus) DisableMenu(key);
}

void MenuManager::EnableAllMenus() {
    // The map is walked in rising id order and each call moves its menu to the end: with ids 1, 2
    // and 3, menu 3 finishes in front.
    for (const auto& [key, menu] : menus) EnableMenu(key);
}

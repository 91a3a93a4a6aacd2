/*
 * Gives the application's screens their shared helpers for toggles, focus and number text.
 */
#include "game/States/Managers/GameManager/GameManagerState.h"

#include "engine/ui/UISystem.h"

namespace game_manager {

void ShowChoice(std::initializer_list<ChoiceToggle> choices) {
    bool anyOn = false;
    // The match goes on first, so its group has already moved to it when the second pass switches
    // the rest off.
    for (const ChoiceToggle& c : choices)
        if (c.toggle && c.on) {
            c.toggle->SetIsOn(true);
            anyOn = true;
        }
    for (const ChoiceToggle& c : choices) {
        if (!c.toggle || c.on) continue;
        // With no match, a group that insists on one lit toggle would refuse a plain switch-off,
        // so it is emptied as a whole first.
        if (!anyOn && c.toggle->group() && c.toggle->isOn()) c.toggle->group()->SetAllTogglesOff(true);
        c.toggle->SetIsOn(false);
    }
}

void FocusOn(engine::Selectable* control) {
    if (engine::UISystem* ui = engine::UISystem::Current(); ui && control) ui->SetFocused(control);
}

}  // namespace game_manager

#include <charconv>

namespace game_manager {

std::string ShortestDecimal(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The fallback, with its six fixed decimals, is used only if the conversion reports an error.
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace game_manager

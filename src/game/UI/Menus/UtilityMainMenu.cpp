/*
 * Sets up the shared back button, continue button and heading in a single call, replacing what the
 * previous screen left there.
 */
#include "game/UI/Menus/UtilityMainMenu.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidgets.h"

namespace {

// Only ASCII letters change: the bytes of other UTF-8 characters stay as they are.
std::string UpperCase(std::string text) {
    // Taking unsigned char matters: toupper is undefined for negative values, which plain char can
    // give for bytes from 0x80 up.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    });
    return text;
}

void SetUp(engine::Button* button, bool shown, const UtilityMainMenu::Action& onClick) {
    if (!button) return;
    // Cleared even when no action is given; otherwise a click would also run the handlers of
    // earlier Init calls.
    button->onClick.RemoveAllListeners();
    if (onClick) button->onClick.AddListener(onClick);
    button->gameObject().SetActive(shown);
}

}  // namespace

void UtilityMainMenu::Init(bool isBackButtonActive, bool isContinueButtonActive, const std::string& heading,
                           Action onClickBackButton, Action onClickContinueButton) {
    SetUp(_btnBack, isBackButtonActive, onClickBackButton);
    SetUp(_btnContinue, isContinueButtonActive, onClickContinueButton);
    if (_txtHeading) _txtHeading->SetText(UpperCase(heading));
}

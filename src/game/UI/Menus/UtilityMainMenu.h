#pragma once
// The title bar shared by the screens of match preparation and settings: a heading, an
// optional back button and an optional continue button. Each screen sets it up on entry
// and so replaces the handlers of the screen before.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/UI/BMenu.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UtilityMainMenu : public engine::Component, public BMenu {
public:
    using Action = std::function<void()>;

    engine::Button* _btnBack = nullptr;
    engine::Button* _btnContinue = nullptr;
    engine::Text* _txtHeading = nullptr;

    // Removes every handler from both buttons, attaches each given action to its button,
    // shows each button by its flag and shows the heading in upper case.
    void Init(bool isBackButtonActive, bool isContinueButtonActive, const std::string& heading,
              Action onClickBackButton, Action onClickContinueButton);
};

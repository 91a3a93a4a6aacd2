#include "engine/platform/InputScriptPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/InputSdl.h"
#include "engine/platform/Window.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Ids of the made-up finger and touch device, unlike any real one.
constexpr SDL_FingerID kScriptFinger = 0x5C41;
constexpr SDL_TouchID kScriptTouch = 0x5C41;

SDL_Event KeyEvent(const InputScriptAction& a, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(a.scancode);
    e.key.keysym.sym = a.keyCode;
    e.key.timestamp = SDL_GetTicks();
    return e;
}

SDL_Event MouseEvent(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = 0;  // the mouse, not a finger posing as one
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event FingerEvent(bool down, float x, float y) {
    SDL_Event e{};
    e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    e.tfinger.touchId = kScriptTouch;
    e.tfinger.fingerId = kScriptFinger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = down ? 1.0f : 0.0f;
    return e;
}

std::string Where(const InputScriptAction& a) { return "input script line " + std::to_string(a.line); }

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, UISystem& ui, Deliver deliver)
    : script_(std::move(script)), ui_(ui), deliver_(std::move(deliver)) {}

InputScriptPlayer::Deliver InputScriptPlayer::ToWindow(Window& window) {
    return [&window](const SDL_Event& e) { window.onSdlEvent.Invoke(e); };
}

InputScriptPlayer::Deliver InputScriptPlayer::ToListeners(UISystem& ui, SdlInputSource* sdl) {
    return [&ui, sdl](const SDL_Event& e) {
        if (sdl) sdl->HandleEvent(e);
        ui.HandleSdlEvent(e);
    };
}

void InputScriptPlayer::CollectInput() { Update(Time::unscaledTime()); }

void InputScriptPlayer::Update(double now) {
    // A release may press nothing new, so take the list first.
    std::vector<std::function<void()>> releases;
    releases.swap(releases_);
    for (auto& release : releases) release();
    pointerHeld_ = false;
    heldKeys_.clear();
    while (next_ < script_.actions.size() && script_.actions[next_].at <= now) {
        const InputScriptAction& a = script_.actions[next_];
        // One pointer is pressed and released at a time, and a key is not pressed again
        // while it is down: a second press now would cancel the first (two clicks in one
        // frame would be one). It waits for the next frame, and so does all that follows
        // it, so that the order of the lines is kept.
        const bool pointer = a.kind != InputScriptAction::Kind::Key;
        const bool keyHeld = !pointer && std::find(heldKeys_.begin(), heldKeys_.end(), a.scancode) != heldKeys_.end();
        if ((pointer && pointerHeld_) || keyHeld) break;
        if (pointer)
            pointerHeld_ = true;
        else
            heldKeys_.push_back(a.scancode);
        ++next_;
        Fire(a);
    }
}

void InputScriptPlayer::Fire(const InputScriptAction& a) {
    switch (a.kind) {
        case InputScriptAction::Kind::Key:
            deliver_(KeyEvent(a, true));
            releases_.push_back([this, a] { deliver_(KeyEvent(a, false)); });
            break;
        case InputScriptAction::Kind::Click:
            Click(a);
            break;
        case InputScriptAction::Kind::Tap: {
            const float x = a.x, y = a.y;
            deliver_(FingerEvent(true, x, y));
            releases_.push_back([this, x, y] { deliver_(FingerEvent(false, x, y)); });
            break;
        }
    }
}

void InputScriptPlayer::Click(const InputScriptAction& a) {
    int matches = 0;
    Selectable* control = ui_.FindActiveControl(a.control, &matches);
    if (control) ui_.ScrollIntoView(*control);
    const std::optional<UIRect> rect = control ? ui_.ScreenRectOf(*control) : std::nullopt;
    if (!rect) {
        Log::Warning(Where(a) + ": no active control '" + a.control + "'");
        return;
    }
    if (matches > 1)
        Log::Warning(Where(a) + ": " + std::to_string(matches) + " active controls are named '" + a.control +
                     "'; clicking the topmost (qualify the name with its menu or panel to choose)");
    // Clicked all the same, as a person would: the widgets decide what the click does.
    const UIVec2 c = rect->center();
    if (!control->IsInteractable()) {
        Log::Warning(Where(a) + ": the control '" + a.control + "' is not interactable");
    } else if (Selectable* top = ui_.HitTest(c.x, c.y); top != control) {
        Log::Warning(Where(a) + ": the control '" + a.control + "' is covered at its centre" +
                     (top ? " by '" + top->gameObject().name() + "'" : std::string()));
    }
    // Mouse events are in SDL's points; the widgets turn them back into pixels.
    const float ppp = ui_.pixelsPerPoint();
    const int x = static_cast<int>(std::lround(c.x / ppp));
    const int y = static_cast<int>(std::lround(c.y / ppp));
    deliver_(MouseEvent(true, x, y));
    releases_.push_back([this, x, y] { deliver_(MouseEvent(false, x, y)); });
}

}  // namespace engine

#pragma once
// SDL's keyboard, mouse, fingers and game controllers as a source of the input layer.
//
// Keyboard (by key position, so WASD works on any layout): arrows or WASD steer;
// J short pass/press, K long pass, L shoot, Shift sprint; Escape or P asks for a pause.
// Gamepad: left stick steers; A short pass/press, X long pass, B shoot, right shoulder
// (or right trigger) sprint; Start asks for a pause.
// Mouse and fingers go to the on-screen controls (TouchControls) when one is attached;
// every key, button and touch also counts as "any key". A key, a gamepad button or the
// gamepad's stick tells the on-screen controls that touch is not in use (they hide until
// the next finger). A press SDL reports both ways (a touch as a mouse too, or the mouse
// as a touch) counts once: mouse events made from a touch and touches made from the
// mouse are passed over.
//
// Events come from the window (InstallSdlInput subscribes to Window::onSdlEvent), from a
// test calling HandleEvent with a made-up event, or, with pumpEvents set and no window,
// from SDL's queue polled in Collect.

#include <array>
#include <string>
#include <vector>

#include "engine/input/Input.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Window;

struct KeyboardMapping {
    // SDL scancodes.
    std::vector<int> left, right, up, down;
    std::array<std::vector<int>, kInputButtonCount> buttons;
    std::vector<int> pause;
    // The defaults above.
    static KeyboardMapping Default();
};

struct GamepadMapping {
    // SDL_GameControllerButton values, in InputButton order.
    std::array<int, kInputButtonCount> buttons{};
    int pause = 0;
    // The right trigger pressed past this (0..1) also sprints; above 1 turns it off.
    float triggerSprintThreshold = 0.5f;
    // Stick deflections shorter than this (0..1) read as centred.
    float deadZone = 0.2f;
    static GamepadMapping Default();
};

class SdlInputSource : public InputSource {
public:
    SdlInputSource();
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    KeyboardMapping keys = KeyboardMapping::Default();
    GamepadMapping pad = GamepadMapping::Default();
    // Where mouse and finger pointers go (not owned); nullptr: they only count as keys.
    TouchControls* touch = nullptr;
    // Poll SDL's queue in Collect (only when no window pumps the events).
    bool pumpEvents = false;

    // The window's drawable size in pixels and its pixels per point (mouse positions are
    // in points).
    void SetScreen(int pixelWidth, int pixelHeight, float pixelsPerPoint = 1.0f);

    void HandleEvent(const SDL_Event& e);
    void Collect(InputFeed& feed) override;

    // Hears the window's events and follows its size until detached (or destroyed).
    void AttachTo(Window& window);
    void Detach();

    // "J / A" for the HUD: the first key and the gamepad button of a game button.
    std::string Label(InputButton button) const;

private:
    struct Pad {
        int instance = -1;
        _SDL_GameController* controller = nullptr;  // opened by us, or null (made-up events)
        float leftX = 0.0f, leftY = 0.0f, rightTrigger = 0.0f;
        std::vector<int> held;  // SDL_GameControllerButton values
    };
    Pad& PadFor(int instance);
    bool KeyHeld(const std::vector<int>& scancodes) const;
    void ReleaseKeysAndMouse();
    // A key or the gamepad: the player is not using touch now.
    void OtherDeviceUsed();

    std::vector<int> keysHeld_;
    int mouseButtonsHeld_ = 0;
    std::vector<Pad> pads_;
    std::array<int, kInputButtonCount> presses_{};
    int anyPresses_ = 0;
    int pauseRequests_ = 0;
    float pointsWidth_ = 1280.0f;
    float pointsHeight_ = 720.0f;
    Window* window_ = nullptr;
    EventToken eventToken_ = 0;
    EventToken resizeToken_ = 0;
};

// Hooks the keyboard, gamepad and on-screen controls up to a window: an SdlInputSource
// and a TouchControls become sources of `input` (owned by it), follow the window's size,
// hear its events, and the window pumps before the input collects. Button labels are set
// on the input layer.
struct SdlInputHookup {
    SdlInputSource* sdl = nullptr;
    TouchControls* touch = nullptr;
};
SdlInputHookup InstallSdlInput(Window& window, Input& input);

}  // namespace engine

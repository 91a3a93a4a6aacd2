/*
 * Turns SDL events into the held states, press counts and stick axes of an InputFeed. HandleEvent
 * updates the running state (keys, mouse buttons, one Pad per controller) and adds to the press
 * counters; Collect combines that state into one feed and sets the counters back to zero. Pointer
 * events go on to the TouchControls object when there is one, scaled to fractions of the screen
 * size last given to SetScreen. AttachTo subscribes to a window's events and Detach undoes it, so
 * the source must stay at one address in between.
 */
#include "engine/platform/InputSdl.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Window.h"

namespace engine {
namespace {

bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

void Erase(std::vector<int>& v, int x) { v.erase(std::remove(v.begin(), v.end(), x), v.end()); }

// Sint16 runs from -32768 to 32767, so dividing by 32767 gives exactly 1 at one end but about
// -1.00003 at the other; the max clips that to -1.
float AxisValue(Sint16 raw) { return std::max(-1.0f, static_cast<float>(raw) / 32767.0f); }

const char* PadButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "A";
        case SDL_CONTROLLER_BUTTON_B:
            return "B";
        case SDL_CONTROLLER_BUTTON_X:
            return "X";
        case SDL_CONTROLLER_BUTTON_Y:
            return "Y";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "LB";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "RB";
        case SDL_CONTROLLER_BUTTON_START:
            return "Start";
        default:
            return "?";
    }
}

}  // namespace

// An action counts as held while at least one key in its list is down; one with an empty list is
// never held from the keyboard.
KeyboardMapping KeyboardMapping::Default() {
    KeyboardMapping m;
    m.left = {SDL_SCANCODE_LEFT, SDL_SCANCODE_A};
    m.right = {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D};
    m.up = {SDL_SCANCODE_UP, SDL_SCANCODE_W};
    m.down = {SDL_SCANCODE_DOWN, SDL_SCANCODE_S};
    m.buttons[static_cast<std::size_t>(InputButton::ShortPassPress)] = {SDL_SCANCODE_J};
    m.buttons[static_cast<std::size_t>(InputButton::LongPass)] = {SDL_SCANCODE_K};
    m.buttons[static_cast<std::size_t>(InputButton::Shoot)] = {SDL_SCANCODE_L};
    m.buttons[static_cast<std::size_t>(InputButton::Sprint)] = {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT};
    m.pause = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_P};
    return m;
}

GamepadMapping GamepadMapping::Default() {
    GamepadMapping m;
    m.buttons[static_cast<std::size_t>(InputButton::ShortPassPress)] = SDL_CONTROLLER_BUTTON_A;
    m.buttons[static_cast<std::size_t>(InputButton::LongPass)] = SDL_CONTROLLER_BUTTON_X;
    m.buttons[static_cast<std::size_t>(InputButton::Shoot)] = SDL_CONTROLLER_BUTTON_B;
    m.buttons[static_cast<std::size_t>(InputButton::Sprint)] = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    m.pause = SDL_CONTROLLER_BUTTON_START;
    return m;
}

SdlInputSource::SdlInputSource() = default;

SdlInputSource::~SdlInputSource() {
    // Must come first: the window's callbacks capture this and would otherwise run on a destroyed
    // object.
    Detach();
    // When the window went first, SDL's controller subsystem went with it and closed them.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        for (Pad& p : pads_)
            if (p.controller) SDL_GameControllerClose(p.controller);
}

void SdlInputSource::AttachTo(Window& window) {
    // Attaching again must not leave two sets of callbacks behind, or events would be handled
    // twice.
    Detach();
    window_ = &window;
    eventToken_ = window.onSdlEvent.Add([this](const SDL_Event& e) { HandleEvent(e); });
    resizeToken_ = window.onResized.Add([this](int w, int h) {
        if (window_) SetScreen(w, h, window_->pixelsPerPoint());
    });
    // Takes the present size at once, without waiting for a resize. The touch controls get it only
    // if `touch` is already set.
    SetScreen(window.width(), window.height(), window.pixelsPerPoint());
}

void SdlInputSource::Detach() {
    // The window may have closed first; only a live one still holds our callbacks.
    if (window_ && Window::Current() == window_) {
        window_->onSdlEvent.Remove(eventToken_);
        window_->onResized.Remove(resizeToken_);
    }
    window_ = nullptr;
}

// A size of zero or less is ignored and the former one kept, so HandleEvent never divides by zero.
// Example: 2560 pixels at 2 pixels per point give 1280 points, and a mouse at x 640 becomes 0.5.
void SdlInputSource::SetScreen(int pixelWidth, int pixelHeight, float pixelsPerPoint) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    const float ppp = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
    pointsWidth_ = static_cast<float>(pixelWidth) / ppp;
    pointsHeight_ = static_cast<float>(pixelHeight) / ppp;
    if (touch) touch->SetScreenSize(pixelWidth, pixelHeight);
}

// Adds a pad for an unknown instance id, so made-up events work without an opened controller. The
// reference points into pads_ and is good only until a pad is added or removed.
SdlInputSource::Pad& SdlInputSource::PadFor(int instance) {
    for (Pad& p : pads_)
        if (p.instance == instance) return p;
    pads_.push_back(Pad{});
    pads_.back().instance = instance;
    return pads_.back();
}

bool SdlInputSource::KeyHeld(const std::vector<int>& scancodes) const {
    return std::any_of(scancodes.begin(), scancodes.end(), [this](int s) { return Contains(keysHeld_, s); });
}

// Forgets what is down but keeps the press counts, so presses already made still reach the next
// Collect.
void SdlInputSource::ReleaseKeysAndMouse() {
    keysHeld_.clear();
    mouseButtonsHeld_ = 0;
    if (touch) touch->PointerUp(TouchControls::kMousePointer, 0.0f, 0.0f);
}

void SdlInputSource::OtherDeviceUsed() {
    if (touch) touch->OtherDeviceUsed();
}

void SdlInputSource::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: {
            if (e.key.repeat) break;  // held keys repeat; a press is the first one only
            const int sc = static_cast<int>(e.key.keysym.scancode);
            if (Contains(keysHeld_, sc)) break;
            keysHeld_.push_back(sc);
            ++anyPresses_;
            OtherDeviceUsed();
            // No break on a match: a key listed under two actions presses both.
            for (std::size_t b = 0; b < keys.buttons.size(); ++b)
                if (Contains(keys.buttons[b], sc)) ++presses_[b];
            if (Contains(keys.pause, sc)) ++pauseRequests_;
            break;
        }
        case SDL_KEYUP:
            Erase(keysHeld_, static_cast<int>(e.key.keysym.scancode));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a finger, handled below
            // Buttons are counted, not told apart: the pointer goes down with the first and up
            // when the last is let go. A second button pressed meanwhile only adds to anyPresses_.
            ++mouseButtonsHeld_;
            if (touch && mouseButtonsHeld_ == 1)  // the touch controls count the press themselves
                touch->PointerDown(TouchControls::kMousePointer, static_cast<float>(e.button.x) / pointsWidth_,
                                   static_cast<float>(e.button.y) / pointsHeight_, false);
            else
                ++anyPresses_;
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // A release can follow a focus loss that already set the count to zero. Without the
            // floor it would go negative, and the next press would miss the == 1 test.
            mouseButtonsHeld_ = std::max(mouseButtonsHeld_ - 1, 0);
            if (touch && mouseButtonsHeld_ == 0)
                touch->PointerUp(TouchControls::kMousePointer, static_cast<float>(e.button.x) / pointsWidth_,
                                 static_cast<float>(e.button.y) / pointsHeight_);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !touch || mouseButtonsHeld_ == 0) break;
            touch->PointerMove(TouchControls::kMousePointer, static_cast<float>(e.motion.x) / pointsWidth_,
                               static_cast<float>(e.motion.y) / pointsHeight_);
            break;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, handled above
            // Finger ids are only unique per touch device.
            if (touch)
                touch->PointerDown(e.tfinger.fingerId ^ (e.tfinger.touchId << 16), e.tfinger.x, e.tfinger.y, true);
            else
                ++anyPresses_;
            break;
        // The id must be mixed just as on finger down, or the move would not match its pointer:
        // finger 1 on device 2 is 1 ^ (2 << 16) = 131073 in all three events.
        case SDL_FINGERMOTION:
            if (touch && e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                touch->PointerMove(e.tfinger.fingerId ^ (e.tfinger.touchId << 16), e.tfinger.x, e.tfinger.y);
            break;
        case SDL_FINGERUP:
            if (touch && e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                touch->PointerUp(e.tfinger.fingerId ^ (e.tfinger.touchId << 16), e.tfinger.x, e.tfinger.y);
            break;
        case SDL_CONTROLLERDEVICEADDED: {
            if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) break;
            // For this event `which` is a device index, while the later ones carry an instance id,
            // so the pad is filed under the id read from the opened controller.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) break;
            const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            Pad& p = PadFor(instance);
            // SDL counts how often a controller is opened, so the extra open is paired with a
            // close and the pad keeps its own.
            if (p.controller)
                SDL_GameControllerClose(c);  // the same device announced twice
            else
                p.controller = c;
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it =
                std::find_if(pads_.begin(), pads_.end(), [&e](const Pad& p) { return p.instance == e.cdevice.which; });
            // Erasing the pad drops its held buttons and stick too, so nothing stays pressed after
            // unplugging.
            if (it != pads_.end()) {
                if (it->controller) SDL_GameControllerClose(it->controller);
                pads_.erase(it);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad& p = PadFor(e.caxis.which);
            const float v = AxisValue(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) p.leftX = v;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) p.leftY = v;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                // Read before the new value is stored, to count only the crossing: with a
                // threshold of 0.5, going from 0.4 to 0.6 is one press, and on to 0.8 is none.
                const bool was = p.rightTrigger > pad.triggerSprintThreshold;
                p.rightTrigger = v;
                if (!was && v > pad.triggerSprintThreshold) {
                    ++presses_[static_cast<std::size_t>(InputButton::Sprint)];
                    ++anyPresses_;
                    OtherDeviceUsed();
                }
            }
            // A stick pushed past the dead zone is the gamepad in use; its drift is not.
            if (std::sqrt(p.leftX * p.leftX + p.leftY * p.leftY) >= pad.deadZone) OtherDeviceUsed();
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN: {
            Pad& p = PadFor(e.cbutton.which);
            const int button = e.cbutton.button;
            if (Contains(p.held, button)) break;
            p.held.push_back(button);
            ++anyPresses_;
            OtherDeviceUsed();
            for (std::size_t b = 0; b < pad.buttons.size(); ++b)
                if (pad.buttons[b] == button) ++presses_[b];
            if (button == pad.pause) ++pauseRequests_;
            break;
        }
        case SDL_CONTROLLERBUTTONUP:
            Erase(PadFor(e.cbutton.which).held, e.cbutton.button);
            break;
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the focus never arrive as key-ups.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseKeysAndMouse();
            break;
        default:
            break;
    }
}

void SdlInputSource::Collect(InputFeed& feed) {
    if (pumpEvents) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e);
    }
    // Opposite keys cancel: left and right together give 1 - 1 = 0. A diagonal gives 1 on both
    // axes, as the length is not limited here.
    const float kx = (KeyHeld(keys.right) ? 1.0f : 0.0f) - (KeyHeld(keys.left) ? 1.0f : 0.0f);
    const float ky = (KeyHeld(keys.up) ? 1.0f : 0.0f) - (KeyHeld(keys.down) ? 1.0f : 0.0f);
    float h = kx, v = ky;
    bool padHeld = false;
    std::array<bool, kInputButtonCount> held{};
    for (std::size_t b = 0; b < held.size(); ++b) held[b] = KeyHeld(keys.buttons[b]);
    for (const Pad& p : pads_) {
        // Radial dead zone: a resting stick drifts a little in every direction.
        const float len = std::sqrt(p.leftX * p.leftX + p.leftY * p.leftY);
        // The test is on the stick's length, not on each axis: 0.15 on both has length 0.21 and
        // passes 0.2. Each axis then takes the larger deflection, so a half-pushed stick does not
        // weaken a held key.
        if (len >= pad.deadZone) {
            if (std::fabs(p.leftX) > std::fabs(h)) h = p.leftX;
            if (std::fabs(p.leftY) > std::fabs(v)) v = -p.leftY;  // SDL's y grows downwards
        }
        for (std::size_t b = 0; b < held.size(); ++b) held[b] = held[b] || Contains(p.held, pad.buttons[b]);
        if (p.rightTrigger > pad.triggerSprintThreshold) held[static_cast<std::size_t>(InputButton::Sprint)] = true;
        padHeld = padHeld || !p.held.empty();
    }
    feed.axis(InputAxis::Horizontal) = h;
    feed.axis(InputAxis::Vertical) = v;
    // A tap pressed and let go between two calls shows as held false with presses 1.
    for (std::size_t b = 0; b < held.size(); ++b) {
        feed.buttons[b].held = held[b];
        feed.buttons[b].presses = presses_[b];
    }
    // With touch controls attached, the mouse is theirs to report.
    feed.anyHeld = !keysHeld_.empty() || padHeld || (!touch && mouseButtonsHeld_ > 0);
    feed.anyPresses = anyPresses_;
    feed.pauseRequests = pauseRequests_;
    // The counts cover the time since the last Collect, so they start over; the held state carries
    // on.
    presses_ = {};
    anyPresses_ = 0;
    pauseRequests_ = 0;
}

// Uses the first key listed, so the default sprint reads "Shift / RB". With no key, or one SDL has
// no name for, only the gamepad name is left.
std::string SdlInputSource::Label(InputButton button) const {
    const auto b = static_cast<std::size_t>(button);
    std::string key;
    if (!keys.buttons[b].empty()) {
        const int sc = keys.buttons[b].front();
        if (sc == SDL_SCANCODE_LSHIFT || sc == SDL_SCANCODE_RSHIFT)
            key = "Shift";
        else
            key = SDL_GetScancodeName(static_cast<SDL_Scancode>(sc));
    }
    const std::string padName = PadButtonName(pad.buttons[b]);
    if (key.empty()) return padName;
    return key + " / " + padName;
}

SdlInputHookup InstallSdlInput(Window& window, Input& input) {
    SdlInputHookup h;
    h.touch = &input.EmplaceSource<TouchControls>();
    h.sdl = &input.EmplaceSource<SdlInputSource>();
    // Set before AttachTo, which passes the window's size on to the touch controls through this
    // pointer.
    h.sdl->touch = h.touch;
    // A phone or tablet starts with its controls on show; elsewhere the first touch shows them.
    h.touch->SetTouchInUse(SDL_GetNumTouchDevices() > 0);
    // Keys or a pad take the controls away after a moment, not at the first press: long
    // enough to see the knob answer them, short enough to clear the view for good.
    h.touch->hideDelaySeconds = 2.0f;
    h.sdl->AttachTo(window);
    input.SetTouchControls(h.touch);
    // Labels are taken once from the mappings as they are now; a later change to them needs
    // SetButtonLabel again.
    for (int b = 0; b < kInputButtonCount; ++b)
        input.SetButtonLabel(static_cast<InputButton>(b), h.sdl->Label(static_cast<InputButton>(b)));
    Window* w = &window;
    // Compares the pointer before using it, so a window that has closed is not pumped.
    input.beforeCollect = [w] {
        if (Window::Current() == w) w->PumpEventsOncePerFrame();
    };
    return h;
}

}  // namespace engine

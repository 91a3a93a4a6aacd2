#pragma once
// Plays an input script (engine/platform/InputScript.h) as a person would give the input:
// each frame, the actions that are due are turned into SDL events and handed to the same
// listeners SDL's own events reach (the input layer's keyboard, gamepad and touch source,
// and the widgets), so that the any-key queries, the game's button mappings and the menu
// navigation all see them.
//
//   key NAME       a key press now, its release at the next frame
//   click CONTROL  a left mouse press at the centre of the active control of that name
//                  (UISystem::FindActiveControl), its release at the next frame; the
//                  widgets hit-test it as they would a real mouse
//   tap X Y        a finger down at fractions of the screen, up at the next frame
//
// Actions due in the same frame are played together, except that the pointer is pressed
// once a frame and a key is not pressed again while it is down: a second click due at the
// same time (or while the first is still held) goes a frame later, and with it everything
// after it, so that the lines keep their order.
//
// A control that is not active when its time comes gives one log line
// ("input script line N: no active control 'X'") and the script goes on. A name that
// several active controls hold clicks the topmost usable one and says so in the log
// (qualify it with its menu or panel to choose another). A control that is locked, or
// covered at its centre by something else, is clicked all the same (the click does what
// it would do for a person) with a log line saying so.
//
// As an engine module it runs in the input phase by the engine's time since start,
// counting paused time too (a script that pauses the game must still be able to resume
// it). Without a window (a test driving the menus):
//
//   InputScriptPlayer player(InputScript::Parse(text), ui, InputScriptPlayer::ToListeners(ui, &sdl));
//   player.Update(t);  // each frame, t the seconds since the start
//
// or EmplaceModule it with ToListeners and let the engine's frames drive it.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/InputScript.h"

union SDL_Event;

namespace engine {

class SdlInputSource;
class UISystem;
class Window;

class InputScriptPlayer : public EngineModule {
public:
    using Deliver = std::function<void(const SDL_Event&)>;

    InputScriptPlayer(InputScript script, UISystem& ui, Deliver deliver);

    // To everyone listening to the window's events, as SDL's own events go.
    static Deliver ToWindow(Window& window);
    // Without a window: to the widgets and, if given, the keyboard/gamepad source.
    static Deliver ToListeners(UISystem& ui, SdlInputSource* sdl);

    // Releases what the previous call pressed, then fires every action due at `now`
    // (seconds since the start).
    void Update(double now);
    void CollectInput() override;

    // Every action fired and released.
    bool finished() const { return next_ == script_.actions.size() && releases_.empty(); }
    std::size_t firedCount() const { return next_; }

private:
    void Fire(const InputScriptAction& action);
    void Click(const InputScriptAction& action);

    InputScript script_;
    UISystem& ui_;
    Deliver deliver_;
    std::size_t next_ = 0;
    std::vector<std::function<void()>> releases_;
    // Pressed by this frame's actions (released at the next Update).
    bool pointerHeld_ = false;
    std::vector<int> heldKeys_;
};

}  // namespace engine

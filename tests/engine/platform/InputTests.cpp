/*
 * Feeds hand-made SDL events into the input layer and checks what game code then reads from it. An
 * event goes to the SDL source, which keeps key and gamepad state and passes fingers and the mouse
 * on to the on-screen controls. Collecting a frame merges what the sources report into held, down
 * and up flags, axes and touch counts, and button and axis readings change only then. That is why
 * the tests alternate between sending events and running a frame. Later tests use the on-screen
 * controls alone for layout, SDL's real queue, and scripted sources without SDL.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/InputSdl.h"

using namespace engine;

namespace {

// Only the scancode is filled in and the keycode stays 0, so these tests cover bindings by
// physical key. The pressed state is derived from the type so that the two cannot disagree.
SDL_Event Key(Uint32 type, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
SDL_Event KeyDown(SDL_Scancode sc, bool repeat = false) { return Key(SDL_KEYDOWN, sc, repeat); }
SDL_Event KeyUp(SDL_Scancode sc) { return Key(SDL_KEYUP, sc); }

// Positions are fractions of the window, 0 to 1, with y growing downwards, as SDL reports fingers.
// The touch device is a fixed 1, which marks an ordinary touch screen; MouseWithItsTouchTwin
// overwrites it for fingers that SDL makes from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SDL_Event is a union, so the position must go into the member that belongs to the type. A motion
// carries the left button in its state because these tests use motion for dragging. The device id
// stays 0, a real mouse, until TouchWithItsMouseTwin marks it as made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event PadButton(Uint32 type, SDL_GameControllerButton b) {
    SDL_Event e{};
    e.type = type;
    // The same id as in PadAxis, so that buttons and axes come from one gamepad.
    e.cbutton.which = 7;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
}

// Takes SDL's raw values: sticks run from -32768 to 32767 with y positive downwards, triggers from
// 0 to 32767.
SDL_Event PadAxis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 7;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

// The keyboard, gamepad and on-screen controls wired as the window wires them, fed with
// made-up SDL events; 1280x720 screen.
class SdlInput : public ::testing::Test {
protected:
    // The input owns both sources and the fixture keeps plain pointers to them. Linking the SDL
    // source to the controls lets fingers and the mouse reach the stick and buttons. The screen
    // size is needed because mouse events come in pixels while the controls are placed in
    // fractions of the window.
    SdlInput() {
        touch = &input.EmplaceSource<TouchControls>();
        sdl = &input.EmplaceSource<SdlInputSource>();
        sdl->touch = touch;
        sdl->SetScreen(1280, 720);
    }
    // Goes straight to the source instead of through SDL's queue, so no SDL subsystem has to be
    // started. Several events may be sent before one Frame(), which is how the tests imitate
    // things happening between two frames.
    void Send(const SDL_Event& e) { sdl->HandleEvent(e); }
    // One frame of the layer.
    void Frame() { input.Collect(); }
    // The flags of one button in one frame, compared together so that a test also catches a flag
    // that should not be set. A fresh press reads {true, true, false}, a release {false, false,
    // true}.
    struct Reading {
        bool held, down, up;
        bool operator==(const Reading&) const = default;
    };
    Reading Read(InputButton b) const { return {input.held(b), input.down(b), input.up(b)}; }

    Input input;
    TouchControls* touch = nullptr;
    SdlInputSource* sdl = nullptr;
};

// Where the default layout puts things, in normalised coordinates.
constexpr float kStickX = 0.14f, kStickY = 0.74f, kStickR = 0.13f;
// Horizontal positions are fractions of the width but radii are fractions of the height, so a
// horizontal distance given in radii must be divided by this. The stick's radius is 0.13 * 720 =
// 93.6 pixels, and 0.13 / 1.778 = 0.0731 of 1280 is the same 93.6 pixels.
constexpr float kAspect = 1280.0f / 720.0f;
struct Point {
    float x, y;
};
// Asks a throwaway set of controls for the place, at the fixture's screen size, so the tests
// follow the layout if a button moves. The stick's constants above are fixed instead and are
// compared with the layout in the test over many window sizes.
Point ButtonCentre(InputButton b) {
    TouchControls controls;
    controls.SetScreenSize(1280, 720);
    const TouchPlace c = controls.ButtonPlace(b);
    return {c.x, c.y};
}

}  // namespace

TEST_F(SdlInput, KeysMapToAxesAndButtons) {
    struct Case {
        SDL_Scancode key;
        float horizontal, vertical;
        // Compared with each button's index in the loop, so -1 matches none and all buttons must
        // read as up.
        int button;  // -1: none
    };
    // Q is bound to nothing: it must leave the axes and buttons alone and still count as any key.
    const std::vector<Case> cases = {
        {SDL_SCANCODE_RIGHT, 1, 0, -1}, {SDL_SCANCODE_D, 1, 0, -1},  {SDL_SCANCODE_LEFT, -1, 0, -1},
        {SDL_SCANCODE_A, -1, 0, -1},    {SDL_SCANCODE_UP, 0, 1, -1}, {SDL_SCANCODE_W, 0, 1, -1},
        {SDL_SCANCODE_DOWN, 0, -1, -1}, {SDL_SCANCODE_S, 0, -1, -1}, {SDL_SCANCODE_J, 0, 0, 0},
        {SDL_SCANCODE_K, 0, 0, 1},      {SDL_SCANCODE_L, 0, 0, 2},   {SDL_SCANCODE_LSHIFT, 0, 0, 3},
        {SDL_SCANCODE_RSHIFT, 0, 0, 3}, {SDL_SCANCODE_Q, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.key));
        Send(KeyDown(c.key));
        Frame();
        // The static functions read the current layer, which is the fixture's input. Exact
        // comparison is fine because keys give whole values.
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
        for (int b = 0; b < kInputButtonCount; ++b) {
            const char* name = InputButtonName(static_cast<InputButton>(b));
            EXPECT_EQ(Input::GetButton(name), b == c.button) << name;
            EXPECT_EQ(Input::GetButtonDown(name), b == c.button) << name;
        }
        EXPECT_TRUE(Input::anyKey());
        EXPECT_TRUE(Input::anyKeyDown()) << "every key counts as any key";
        // Each key is released before the next case. A RIGHT still held would cancel the LEFT that
        // follows and hide whether D works by itself.
        Send(KeyUp(c.key));
        Frame();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
        EXPECT_FALSE(Input::anyKey());
    }
}

TEST_F(SdlInput, HeldPressedAndReleasedFollowTheFrames) {
    const InputButton shoot = InputButton::Shoot;
    Frame();
    EXPECT_EQ(Read(shoot), (Reading{false, false, false}));
    Send(KeyDown(SDL_SCANCODE_L));
    Frame();
    EXPECT_EQ(Read(shoot), (Reading{true, true, false})) << "pressed this frame";
    // SDL keeps sending key-down events for a held key, marked as repeats. Were they counted as
    // presses, a held button would read as pressed again and again.
    Send(KeyDown(SDL_SCANCODE_L, /*repeat=*/true));
    Frame();
    EXPECT_EQ(Read(shoot), (Reading{true, false, false})) << "held; key repeat is no new press";
    Send(KeyUp(SDL_SCANCODE_L));
    Frame();
    EXPECT_EQ(Read(shoot), (Reading{false, false, true})) << "released this frame";
    Frame();
    EXPECT_EQ(Read(shoot), (Reading{false, false, false}));

    // Pressed and released between two frames: Down (and held) now, Up in the next one.
    Send(KeyDown(SDL_SCANCODE_L));
    // The key is already up when the frame runs, so looking only at the current key state would
    // lose the tap. The source therefore has to report presses as well as what is held, and the
    // layer stretches the tap over two frames so that game code sees both edges.
    Send(KeyUp(SDL_SCANCODE_L));
    Frame();
    EXPECT_EQ(Read(shoot), (Reading{true, true, false}));
    EXPECT_TRUE(Input::GetButtonDown("Shoot"));
    Frame();
    EXPECT_EQ(Read(shoot), (Reading{false, false, true}));
    EXPECT_TRUE(Input::GetButtonUp("Shoot"));
    Frame();
    EXPECT_EQ(Read(shoot), (Reading{false, false, false}));
}

// LEFT gives -1 and D gives +1, which add up to 0, while W alone gives 1. For buttons the keys are
// tracked separately: Sprint is held while at least one of its keys is, so letting go of one shift
// must not produce a release.
TEST_F(SdlInput, OppositeKeysCancelAndTwoKeysOfOneButtonActAsOne) {
    Send(KeyDown(SDL_SCANCODE_LEFT));
    Send(KeyDown(SDL_SCANCODE_D));
    Send(KeyDown(SDL_SCANCODE_W));
    Frame();
    EXPECT_EQ(input.axis(InputAxis::Horizontal), 0.0f);
    EXPECT_EQ(input.axis(InputAxis::Vertical), 1.0f);

    Send(KeyDown(SDL_SCANCODE_LSHIFT));
    Frame();
    Send(KeyDown(SDL_SCANCODE_RSHIFT));
    Send(KeyUp(SDL_SCANCODE_LSHIFT));
    Frame();
    EXPECT_TRUE(input.held(InputButton::Sprint));
    EXPECT_FALSE(input.up(InputButton::Sprint)) << "the other shift still holds it";
}

// No key-up is sent here, because a key let go while another window has the focus is not reported
// to this one. Without the release on focus loss the button would stay held after the player
// returns.
TEST_F(SdlInput, LosingTheFocusLetsGoOfHeldKeys) {
    Send(KeyDown(SDL_SCANCODE_J));
    Frame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    Frame();
    EXPECT_TRUE(input.up(InputButton::ShortPassPress));
    EXPECT_FALSE(input.held(InputButton::ShortPassPress));
}

TEST_F(SdlInput, PauseKeysAndStartButtonAskForAPauseOncePerPress) {
    int pauses = 0;
    // The event is counted rather than read as a flag: Escape with its repeat makes 1, P makes 2
    // and the start button makes 3. P and start are still down in the last frame, which must add
    // nothing.
    input.onPauseRequested.Add([&pauses] { ++pauses; });
    Send(KeyDown(SDL_SCANCODE_ESCAPE));
    Send(KeyDown(SDL_SCANCODE_ESCAPE, /*repeat=*/true));
    Frame();
    EXPECT_EQ(pauses, 1);
    Send(KeyUp(SDL_SCANCODE_ESCAPE));
    Send(KeyDown(SDL_SCANCODE_P));
    Frame();
    EXPECT_EQ(pauses, 2);
    Send(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START));
    Frame();
    EXPECT_EQ(pauses, 3);
    Frame();
    EXPECT_EQ(pauses, 3) << "holding is not asking again";
}

TEST_F(SdlInput, GamepadStickAndButtonsMapToTheLayer) {
    // Both ends of the range must reach 1 exactly, although they differ by one step: 32767 / 32768
    // is 0.99997, which the float comparison rejects. The two axes may be 1 together; the
    // gamepad's stick is not cut to length 1 as the on-screen stick is.
    Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768));  // pushed up
    Frame();
    EXPECT_FLOAT_EQ(input.axis(InputAxis::Horizontal), 1.0f);
    EXPECT_FLOAT_EQ(input.axis(InputAxis::Vertical), 1.0f);

    // An axis keeps its last value until a new event arrives, so these replace the full push
    // above. 3000 is about 0.09 of the range and must read as exactly 0, not merely as something
    // small.
    Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000));  // resting drift
    Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -2000));
    Frame();
    EXPECT_EQ(input.axis(InputAxis::Horizontal), 0.0f) << "inside the dead zone";
    EXPECT_EQ(input.axis(InputAxis::Vertical), 0.0f);

    const std::vector<std::pair<SDL_GameControllerButton, InputButton>> buttons = {
        {SDL_CONTROLLER_BUTTON_A, InputButton::ShortPassPress},
        {SDL_CONTROLLER_BUTTON_X, InputButton::LongPass},
        {SDL_CONTROLLER_BUTTON_B, InputButton::Shoot},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, InputButton::Sprint},
    };
    // Each button is let go before the next one, so Sprint is up again when the trigger below has
    // to press it afresh.
    for (const auto& [pad, button] : buttons) {
        SCOPED_TRACE(InputButtonName(button));
        Send(PadButton(SDL_CONTROLLERBUTTONDOWN, pad));
        Frame();
        EXPECT_EQ(Read(button), (Reading{true, true, false}));
        Send(PadButton(SDL_CONTROLLERBUTTONUP, pad));
        Frame();
        EXPECT_EQ(Read(button), (Reading{false, false, true}));
    }

    // The trigger is an axis, not a button, so its value has to be turned into a press and a
    // release. 30000 is about 0.92 of its range.
    Send(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000));
    Frame();
    EXPECT_EQ(Read(InputButton::Sprint), (Reading{true, true, false})) << "the trigger sprints too";
    Send(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
    Frame();
    EXPECT_TRUE(input.up(InputButton::Sprint));
}

TEST_F(SdlInput, TwoFingersSteerAndPressAButtonAtOnce) {
    // Finger 1 on the stick, pushed to the right of its centre by half its radius.
    const float dx = 0.5f * kStickR / kAspect;  // radii are in screen heights
    // dx is 0.5 * 0.13 / 1.778 = 0.0366 of the width, or 46.8 pixels: half the radius, hence an
    // axis of 0.5.
    Send(Finger(SDL_FINGERDOWN, 1, kStickX + dx, kStickY));
    Frame();
    EXPECT_NEAR(input.axis(InputAxis::Horizontal), 0.5f, 1e-4f);
    EXPECT_NEAR(input.axis(InputAxis::Vertical), 0.0f, 1e-4f);
    EXPECT_EQ(input.touches(), 1);

    // Finger 2 on the shoot button while finger 1 stays and moves up-right past the rim.
    const Point shoot = ButtonCentre(InputButton::Shoot);
    Send(Finger(SDL_FINGERDOWN, 2, shoot.x, shoot.y));
    // Two radii right and two up, where up means a smaller y. The offset (2, 2) has length 2.83
    // and is scaled back to length 1, giving 0.7071 on each axis. The finger is now far outside
    // the stick and must still steer it, because it went down there.
    Send(Finger(SDL_FINGERMOTION, 1, kStickX + 2 * kStickR / kAspect, kStickY - 2 * kStickR));
    Frame();
    EXPECT_EQ(Read(InputButton::Shoot), (Reading{true, true, false}));
    EXPECT_NEAR(input.axis(InputAxis::Horizontal), 0.7071f, 1e-3f) << "clamped to length 1";
    EXPECT_NEAR(input.axis(InputAxis::Vertical), 0.7071f, 1e-3f) << "up on screen is +Vertical";
    EXPECT_EQ(input.touches(), 2);
    EXPECT_EQ(Input::touchCount(), 2);

    Send(Finger(SDL_FINGERUP, 2, shoot.x, shoot.y));
    Frame();
    EXPECT_EQ(Read(InputButton::Shoot), (Reading{false, false, true}));
    EXPECT_GT(input.axis(InputAxis::Horizontal), 0.5f) << "the stick finger still steers";

    Send(Finger(SDL_FINGERUP, 1, kStickX, kStickY));
    Frame();
    EXPECT_EQ(input.axis(InputAxis::Horizontal), 0.0f);
    EXPECT_EQ(input.touches(), 0);
}

TEST_F(SdlInput, FingersOutsideTheControlsAndSlidingOffAButton) {
    // A tap in the middle of the screen steers nothing but is a touch and "any key".
    Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.3f));
    Frame();
    EXPECT_TRUE(input.anyDown());
    EXPECT_EQ(input.touches(), 1);
    for (int b = 0; b < kInputButtonCount; ++b) EXPECT_FALSE(input.held(static_cast<InputButton>(b)));
    EXPECT_EQ(input.axis(InputAxis::Horizontal), 0.0f);
    // No frame runs between this lift and the next finger going down, so the touch count of 1
    // below also shows that finger 5 was forgotten.
    Send(Finger(SDL_FINGERUP, 5, 0.5f, 0.3f));

    const Point pass = ButtonCentre(InputButton::ShortPassPress);
    Send(Finger(SDL_FINGERDOWN, 6, pass.x, pass.y));
    Frame();
    EXPECT_TRUE(input.held(InputButton::ShortPassPress));
    // The button lets go once its finger has left it, but the finger itself is still tracked and
    // counted until it lifts.
    Send(Finger(SDL_FINGERMOTION, 6, 0.5f, 0.5f));  // slides far away
    Frame();
    EXPECT_TRUE(input.up(InputButton::ShortPassPress));
    EXPECT_EQ(input.touches(), 1) << "the finger is still down";
}

TEST_F(SdlInput, TheMouseWorksTheOnScreenControlsButIsNoTouch) {
    const Point longPass = ButtonCentre(InputButton::LongPass);
    Send(Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(longPass.x * 1280), static_cast<int>(longPass.y * 720)));
    Frame();
    EXPECT_EQ(Read(InputButton::LongPass), (Reading{true, true, false}));
    EXPECT_EQ(input.touches(), 0);
    EXPECT_TRUE(input.anyDown());
    Send(Mouse(SDL_MOUSEBUTTONUP, static_cast<int>(longPass.x * 1280), static_cast<int>(longPass.y * 720)));
    Frame();
    EXPECT_TRUE(input.up(InputButton::LongPass));

    // Dragging the stick with the mouse.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(kStickX * 1280), static_cast<int>(kStickY * 720)));
    // Positions are cut to whole pixels, hence the wide tolerance below. The stick's centre is at
    // y 532.8 and the target 626.4 becomes 626, so the axis is -(626 - 532.8) / 93.6 = -0.996
    // rather than -1.
    Send(Mouse(SDL_MOUSEMOTION, static_cast<int>(kStickX * 1280),
               static_cast<int>((kStickY + kStickR) * 720)));  // one radius down
    Frame();
    EXPECT_NEAR(input.axis(InputAxis::Vertical), -1.0f, 0.02f);
}

namespace {

// What SDL sends for a finger when it also makes touches into mouse events: the mouse's
// twin (marked as made from a touch) first, then the finger. Mouse positions in points of
// the 1280x720 screen.
std::vector<SDL_Event> TouchWithItsMouseTwin(Uint32 fingerType, SDL_FingerID id, float x, float y) {
    const int mx = static_cast<int>(x * 1280), my = static_cast<int>(y * 720);
    std::vector<SDL_Event> events;
    if (fingerType != SDL_FINGERUP) events.push_back(Mouse(SDL_MOUSEMOTION, mx, my));
    if (fingerType == SDL_FINGERDOWN) events.push_back(Mouse(SDL_MOUSEBUTTONDOWN, mx, my));
    if (fingerType == SDL_FINGERUP) events.push_back(Mouse(SDL_MOUSEBUTTONUP, mx, my));
    // This mark is how a listener can tell the twin from a real mouse. Motions and buttons keep it
    // in different members of the union, so it is set according to the type.
    for (SDL_Event& e : events) {
        if (e.type == SDL_MOUSEMOTION)
            e.motion.which = SDL_TOUCH_MOUSEID;
        else
            e.button.which = SDL_TOUCH_MOUSEID;
    }
    events.push_back(Finger(fingerType, id, x, y));
    return events;
}

// And for the mouse when SDL also makes it into touches: the mouse, then a finger of the
// mouse's own touch device.
std::vector<SDL_Event> MouseWithItsTouchTwin(Uint32 mouseType, float x, float y) {
    SDL_Event finger = Finger(mouseType == SDL_MOUSEBUTTONDOWN ? SDL_FINGERDOWN
                              : mouseType == SDL_MOUSEBUTTONUP ? SDL_FINGERUP
                                                               : SDL_FINGERMOTION,
                              0, x, y);
    // Finger() filled in an ordinary touch device. This id says that the finger was made from the
    // mouse, so it must not add to the touch count.
    finger.tfinger.touchId = SDL_MOUSE_TOUCHID;
    return {Mouse(mouseType, static_cast<int>(x * 1280), static_cast<int>(y * 720)), finger};
}

}  // namespace

// One press, whichever ways SDL reports it, presses a button once, counts as one key and
// as as many touches as there are fingers.
TEST_F(SdlInput, APressThatSdlReportsBothAsMouseAndAsTouchCountsOnce) {
    const Point shoot = ButtonCentre(InputButton::Shoot);
    struct Case {
        const char* what;
        std::vector<SDL_Event> press, release;
        int touches;
    };
    const std::vector<Case> cases = {
        {"a tap", TouchWithItsMouseTwin(SDL_FINGERDOWN, 3, shoot.x, shoot.y),
         TouchWithItsMouseTwin(SDL_FINGERUP, 3, shoot.x, shoot.y), 1},
        {"a mouse click", MouseWithItsTouchTwin(SDL_MOUSEBUTTONDOWN, shoot.x, shoot.y),
         MouseWithItsTouchTwin(SDL_MOUSEBUTTONUP, shoot.x, shoot.y), 0},
    };
    const auto shootIndex = static_cast<std::size_t>(InputButton::Shoot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const SDL_Event& e : c.press) Send(e);
        // The presses of this frame as the layer adds them up from its sources.
        InputFeed fromTouch, fromSdl;
        // The sources are collected directly, because the layer's flags would not show a press
        // counted twice. Only the sums matter, whichever source reports the press. Collecting also
        // uses up the counted presses: otherwise the Frame() after the release would see a tap and
        // read the button as held.
        touch->Collect(fromTouch);
        sdl->Collect(fromSdl);
        EXPECT_EQ(fromTouch.buttons[shootIndex].presses + fromSdl.buttons[shootIndex].presses, 1);
        EXPECT_EQ(fromTouch.anyPresses + fromSdl.anyPresses, 1);
        EXPECT_EQ(fromTouch.touches + fromSdl.touches, c.touches);
        EXPECT_TRUE(fromTouch.buttons[shootIndex].held);
        for (const SDL_Event& e : c.release) Send(e);
        Frame();
        EXPECT_FALSE(input.held(InputButton::Shoot)) << "let go";
        EXPECT_FALSE(input.anyHeld());
        EXPECT_EQ(input.touches(), 0);
    }
}

TEST_F(SdlInput, ATouchDragThatSdlAlsoReportsAsTheMouseMovesTheStickWithTheFinger) {
    for (const SDL_Event& e : TouchWithItsMouseTwin(SDL_FINGERDOWN, 4, kStickX, kStickY)) Send(e);
    Frame();
    EXPECT_TRUE(input.anyDown());
    EXPECT_EQ(input.touches(), 1);
    // Half a radius to the right, then a whole one up.
    for (const SDL_Event& e : TouchWithItsMouseTwin(SDL_FINGERMOTION, 4, kStickX + 0.5f * kStickR / kAspect, kStickY))
        Send(e);
    Frame();
    EXPECT_NEAR(input.axis(InputAxis::Horizontal), 0.5f, 0.02f);
    EXPECT_FALSE(input.anyDown()) << "a drag is no second press";
    for (const SDL_Event& e : TouchWithItsMouseTwin(SDL_FINGERMOTION, 4, kStickX, kStickY - kStickR)) Send(e);
    Frame();
    EXPECT_NEAR(input.axis(InputAxis::Horizontal), 0.0f, 0.02f);
    EXPECT_NEAR(input.axis(InputAxis::Vertical), 1.0f, 0.02f);
    // The mouse's twin of the lift comes first: the finger still steers until it lifts.
    Send(TouchWithItsMouseTwin(SDL_FINGERUP, 4, kStickX, kStickY - kStickR).front());
    Frame();
    EXPECT_NEAR(input.axis(InputAxis::Vertical), 1.0f, 0.02f);
    Send(Finger(SDL_FINGERUP, 4, kStickX, kStickY - kStickR));
    Frame();
    EXPECT_EQ(input.axis(InputAxis::Vertical), 0.0f);
    EXPECT_EQ(input.touches(), 0);
    EXPECT_FALSE(input.anyHeld());
}

TEST_F(SdlInput, HiddenTouchControlsSteerNothingButTapsStillCount) {
    touch->SetEnabled(false);
    const Point shoot = ButtonCentre(InputButton::Shoot);
    Send(Finger(SDL_FINGERDOWN, 1, shoot.x, shoot.y));
    // 0.05 of the width is 64 pixels, well inside the stick's 93.6, so only the controls being
    // disabled keeps the axis at 0.
    Send(Finger(SDL_FINGERDOWN, 2, kStickX + 0.05f, kStickY));
    Frame();
    EXPECT_FALSE(input.held(InputButton::Shoot));
    EXPECT_EQ(input.axis(InputAxis::Horizontal), 0.0f);
    EXPECT_EQ(input.touches(), 2);
    EXPECT_TRUE(input.anyDown());

    // Hiding the controls while a button is held lets go of it.
    touch->SetEnabled(true);
    // Fingers 1 and 2 have not lifted since the controls were disabled, so the press is made with
    // a new finger.
    Send(Finger(SDL_FINGERDOWN, 3, shoot.x, shoot.y));
    Frame();
    EXPECT_TRUE(input.held(InputButton::Shoot));
    // Finger 3 stays on the button, so the release has to come from the hiding itself. It arrives
    // as a normal up in the next frame, which lets game code finish what the press began.
    touch->SetEnabled(false);
    Frame();
    EXPECT_TRUE(input.up(InputButton::Shoot));
}

// The on-screen controls are for touch players: the last device used decides whether they
// show, and a finger on hidden controls works them at once.
TEST_F(SdlInput, TheControlsShowWhileTouchIsTheDeviceInUse) {
    struct Step {
        const char* what;
        std::vector<SDL_Event> events;
        bool shownAfter;
    };
    const Point shoot = ButtonCentre(InputButton::Shoot);
    // The steps share one state, so their order matters. Where nothing should change, the expected
    // value is what the step before left: drift follows a finger and stays true, the mouse follows
    // the gamepad and stays false.
    const std::vector<Step> steps = {
        {"a key hides them", {KeyDown(SDL_SCANCODE_RIGHT), KeyUp(SDL_SCANCODE_RIGHT)}, false},
        {"a finger anywhere shows them",
         {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.3f), Finger(SDL_FINGERUP, 1, 0.5f, 0.3f)},
         true},
        {"a gamepad button hides them",
         {PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
          PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A)},
         false},
        {"a finger again", {Finger(SDL_FINGERDOWN, 2, 0.5f, 0.3f), Finger(SDL_FINGERUP, 2, 0.5f, 0.3f)}, true},
        {"a resting stick's drift is no use of the gamepad", {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000)}, true},
        {"the gamepad's stick pushed hides them",
         {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000), PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0)},
         false},
        {"the mouse changes nothing",
         {Mouse(SDL_MOUSEBUTTONDOWN, 640, 200), Mouse(SDL_MOUSEBUTTONUP, 640, 200)},
         false},
        {"a finger", {Finger(SDL_FINGERDOWN, 3, 0.5f, 0.3f), Finger(SDL_FINGERUP, 3, 0.5f, 0.3f)}, true},
        {"the right trigger sprints and hides them", {PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000)}, false},
    };
    EXPECT_TRUE(touch->shown());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // All events of a step are sent before its one frame. The stick is pushed to 30000 and
        // back to 0 in between, so use of a device must be noticed as its event arrives, not from
        // where the stick rests when the frame is collected.
        for (const SDL_Event& e : step.events) Send(e);
        Frame();
        EXPECT_EQ(touch->shown(), step.shownAfter);
        EXPECT_EQ(touch->touchInUse(), step.shownAfter);
    }

    // Hidden by the gamepad, they do not take the mouse (it is for the widgets then) ...
    Send(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
    Frame();
    Send(Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(shoot.x * 1280), static_cast<int>(shoot.y * 720)));
    Frame();
    EXPECT_FALSE(input.held(InputButton::Shoot));
    EXPECT_TRUE(input.anyDown());
    Send(Mouse(SDL_MOUSEBUTTONUP, static_cast<int>(shoot.x * 1280), static_cast<int>(shoot.y * 720)));
    Frame();
    // ... but a finger on them shoots in the same frame as it shows them.
    Send(Finger(SDL_FINGERDOWN, 4, shoot.x, shoot.y));
    Frame();
    EXPECT_EQ(Read(InputButton::Shoot), (Reading{true, true, false}));
    EXPECT_TRUE(touch->shown());

    // A key pressed while a thumb holds the stick hides them; the thumb moving shows them.
    Send(Finger(SDL_FINGERDOWN, 5, kStickX, kStickY));
    // The finger and the key arrive in the same frame, and the later of the two decides. After
    // that, 0.02 of the width is 25.6 pixels, about a quarter of the radius, enough for the axis
    // to leave 0.
    Send(KeyDown(SDL_SCANCODE_L));
    Frame();
    EXPECT_FALSE(touch->shown());
    Send(Finger(SDL_FINGERMOTION, 5, kStickX + 0.02f, kStickY));
    Frame();
    EXPECT_TRUE(touch->shown());
    EXPECT_GT(input.axis(InputAxis::Horizontal), 0.0f);

    // Out of play (a menu over the match) they stay hidden, touch or not.
    touch->SetEnabled(false);
    EXPECT_FALSE(touch->shown());
    EXPECT_TRUE(touch->touchInUse());
}

// In the game a key or a pad hides the controls only after a moment without a finger, so
// that the knob is seen answering them; a finger meanwhile keeps them.
TEST_F(SdlInput, KeysHideTheControlsAfterAMomentInWhichTheKnobFollowsThem) {
    // Tells the layer which controls are to show its steering, which the knob checks below depend
    // on.
    input.SetTouchControls(touch);
    touch->hideDelaySeconds = 2.0f;
    // An engine of its own only keeps the clock: frames of half a second.
    engine::Engine clock;
    // Steps the clock before each collected frame, so that the frame sees the new time. The input
    // is no module of this engine and must be collected by hand. The small margin guards against
    // float error: 1.5 seconds gives exactly three frames, at t = 0, 0.5 and 1.
    auto FramesFor = [&](float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.5f) {
            clock.StepFrame(0.5f);
            Frame();
        }
    };

    Send(KeyDown(SDL_SCANCODE_RIGHT));
    FramesFor(1.5f);
    EXPECT_TRUE(touch->shown()) << "still there a moment after the key";
    EXPECT_NEAR(touch->knobHorizontal(), 1.0f, 0.01f) << "the knob answers the key meanwhile";
    FramesFor(0.5f);
    EXPECT_FALSE(touch->shown()) << "gone two seconds after";

    // A finger within the moment keeps them, and the next key starts the moment afresh.
    Send(KeyUp(SDL_SCANCODE_RIGHT));
    Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.3f));
    Frame();
    Send(Finger(SDL_FINGERUP, 1, 0.5f, 0.3f));
    // L stays down to the end of the test. The finger comes one second later and three more
    // seconds pass, well beyond the two-second delay, so a key that is merely held must not start
    // the countdown again.
    Send(KeyDown(SDL_SCANCODE_L));
    FramesFor(1.0f);
    Send(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.3f));
    Frame();
    Send(Finger(SDL_FINGERUP, 2, 0.5f, 0.3f));
    FramesFor(3.0f);
    EXPECT_TRUE(touch->shown()) << "the finger cancelled the hiding";
}

// The drawn knob shows the steering of the frame, whichever device steers.
TEST_F(SdlInput, TheKnobFollowsTheKeysAndTheGamepadAsItFollowsAFinger) {
    input.SetTouchControls(touch);
    struct Case {
        const char* what;
        std::vector<SDL_Event> press, release;
        float h, v;
    };
    // Two keys at once steer by (1, -1), which has length 1.414. The knob is drawn at length 1, so
    // each part becomes 0.7071.
    const float d = 1.0f / std::sqrt(2.0f);
    const std::vector<Case> cases = {
        {"right", {KeyDown(SDL_SCANCODE_RIGHT)}, {KeyUp(SDL_SCANCODE_RIGHT)}, 1.0f, 0.0f},
        {"A is left", {KeyDown(SDL_SCANCODE_A)}, {KeyUp(SDL_SCANCODE_A)}, -1.0f, 0.0f},
        {"W is up", {KeyDown(SDL_SCANCODE_W)}, {KeyUp(SDL_SCANCODE_W)}, 0.0f, 1.0f},
        {"down and right: on the rim, not beyond it",
         {KeyDown(SDL_SCANCODE_DOWN), KeyDown(SDL_SCANCODE_D)},
         {KeyUp(SDL_SCANCODE_DOWN), KeyUp(SDL_SCANCODE_D)},
         d,
         -d},
        {"the gamepad's stick half left",
         {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -16384)},
         {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0)},
         -0.5f,
         0.0f},
    };
    // The half-left case also fixes how the dead zone works: it cuts small values off without
    // stretching the rest. -16384 must give -0.5, whereas stretching from a dead zone of 3000
    // would give 13384 / 29767 = 0.45.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const SDL_Event& e : c.press) Send(e);
        Frame();
        EXPECT_NEAR(touch->knobHorizontal(), c.h, 0.01f);
        EXPECT_NEAR(touch->knobVertical(), c.v, 0.01f);
        EXPECT_TRUE(touch->knobMoved());
        for (const SDL_Event& e : c.release) Send(e);
        Frame();
        EXPECT_EQ(touch->knobHorizontal(), 0.0f) << "back in the middle";
        EXPECT_EQ(touch->knobVertical(), 0.0f);
        EXPECT_FALSE(touch->knobMoved());
    }
    // A finger on the stick is where the knob is, whatever else steers.
    Send(KeyDown(SDL_SCANCODE_LEFT));
    // LEFT is still held and would pull the knob to -1. The knob must stay under the finger
    // instead, at 0 across and half a radius up.
    Send(Finger(SDL_FINGERDOWN, 1, kStickX, kStickY - kStickR * 0.5f));  // half up
    Frame();
    EXPECT_NEAR(touch->knobHorizontal(), 0.0f, 0.01f);
    EXPECT_NEAR(touch->knobVertical(), 0.5f, 0.01f);
}

// Wherever the window, the stick and the buttons keep to their corners, inside the window,
// clear of each other and big enough for a thumb; at 1280x720 they are where they were
// authored.
TEST(TouchLayoutOnScreens, TheControlsFitEveryWindowFromAnUprightPhoneToALargeMonitor) {
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{480, 800}, Size{600, 1024}, Size{800, 360}, Size{1280, 720}, Size{1920, 1080},
                            Size{2400, 1080}, Size{2560, 1440}, Size{1024, 768}, Size{320, 480}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        TouchControls controls;
        controls.SetScreenSize(size.w, size.h);
        struct Disc {
            float x, y, r;
        };
        std::vector<Disc> discs;
        // Converts to pixels, where the controls are true circles and can be compared: x scales
        // with the width, but y and the radius scale with the height.
        auto px = [&](TouchPlace p) { return Disc{p.x * size.w, p.y * size.h, p.radius * size.h}; };
        // The stick must go in first. The checks below take index 0 as the stick and all later
        // ones as buttons.
        discs.push_back(px(controls.StickPlace()));
        for (int b = 0; b < kInputButtonCount; ++b)
            discs.push_back(px(controls.ButtonPlace(static_cast<InputButton>(b))));
        for (std::size_t i = 0; i < discs.size(); ++i) {
            const Disc& a = discs[i];
            EXPECT_GE(a.r * 2.0f, 48.0f) << "control " << i << " is smaller than a finger";
            EXPECT_TRUE(a.x - a.r >= 0.0f && a.x + a.r <= size.w && a.y - a.r >= 0.0f && a.y + a.r <= size.h)
                << "control " << i << " leaves the window";
            // Starting after i checks each pair once and does not compare a control with itself.
            // Two discs are apart when their centres are farther from each other than the sum of
            // their radii.
            for (std::size_t j = i + 1; j < discs.size(); ++j) {
                const Disc& b = discs[j];
                EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), a.r + b.r) << "controls " << i << " and " << j << " touch";
            }
        }
        // The stick on the left half, the buttons on the right half.
        EXPECT_LT(discs[0].x, size.w * 0.5f);
        for (std::size_t i = 1; i < discs.size(); ++i) EXPECT_GT(discs[i].x, size.w * 0.5f);
        if (size.w == 1280 && size.h == 720) {
            const TouchPlace stick = controls.StickPlace();
            EXPECT_NEAR(stick.x, kStickX, 1e-4f);
            EXPECT_NEAR(stick.y, kStickY, 1e-4f);
            EXPECT_NEAR(stick.radius, kStickR, 1e-4f);
        }
        // A finger at a button's centre presses it, at the stick's rim steers fully.
        for (int b = 0; b < kInputButtonCount; ++b) {
            const TouchPlace p = controls.ButtonPlace(static_cast<InputButton>(b));
            // Drives the controls directly, without events or frames, so the state is read back at
            // once. Every finger lifts before the next goes down.
            controls.PointerDown(10 + b, p.x, p.y);
            EXPECT_TRUE(controls.ButtonHeld(static_cast<InputButton>(b))) << "button " << b;
            controls.PointerUp(10 + b, p.x, p.y);
        }
        const TouchPlace stick = controls.StickPlace();
        // The aspect is that of the window under test. In 480x800 it is 0.6, so a radius of 0.1
        // heights, 80 pixels, is 0.1 / 0.6 = 0.167 of the width.
        controls.PointerDown(20, stick.x + stick.radius / controls.aspect(), stick.y);
        EXPECT_NEAR(controls.stickHorizontal(), 1.0f, 0.01f);
        EXPECT_NEAR(controls.stickVertical(), 0.0f, 0.01f);
    }
}

TEST_F(SdlInput, LabelsNameTheKeyAndTheGamepadButton) {
    EXPECT_EQ(sdl->Label(InputButton::ShortPassPress), "J / A");
    EXPECT_EQ(sdl->Label(InputButton::LongPass), "K / X");
    EXPECT_EQ(sdl->Label(InputButton::Shoot), "L / B");
    EXPECT_EQ(sdl->Label(InputButton::Sprint), "Shift / RB");
}

TEST(SdlInputQueue, PushedSdlEventsReachTheLayerWhenTheSourcePumpsItself) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        // The input lives in an inner scope so that it is destroyed before the event subsystem is
        // shut down.
        Input input;
        SdlInputSource& sdl = input.EmplaceSource<SdlInputSource>();
        sdl.pumpEvents = true;
        // Starting SDL or an earlier test may have left events in the queue. They are dropped so
        // that the K key is all the source finds when it empties the queue during Collect().
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event down = KeyDown(SDL_SCANCODE_K);
        ASSERT_EQ(SDL_PushEvent(&down), 1);
        input.Collect();
        EXPECT_TRUE(input.down(InputButton::LongPass));
        SDL_Event up = KeyUp(SDL_SCANCODE_K);
        SDL_PushEvent(&up);
        input.Collect();
        EXPECT_TRUE(input.up(InputButton::LongPass));
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(InputLayer, WithoutSourcesOrWithoutALayerEverythingReadsZero) {
    // Holds only if every input made earlier in this process has unregistered itself on
    // destruction. Game code may then still ask and gets zeros instead of a crash.
    EXPECT_EQ(Input::Current(), nullptr);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Sprint"));
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_EQ(Input::touchCount(), 0);
    Input input;
    input.Collect();
    EXPECT_EQ(Input::Current(), &input);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_FALSE(Input::GetButtonDown("ShortPass/Press"));
    EXPECT_FALSE(Input::anyKey());
}

// Names must match exactly, including case, and a part of a name such as "ShortPass" is not
// enough. Throwing makes a typing error visible, where a silent zero would look like a player
// doing nothing.
TEST(InputLayer, UnknownNamesAreProgrammingErrors) {
    Input input;
    EXPECT_THROW(Input::GetAxisRaw("horizontal"), std::invalid_argument);
    EXPECT_THROW(Input::GetButton("ShortPass"), std::invalid_argument);
    EXPECT_THROW(Input::GetButtonUp("Fire1"), std::invalid_argument);
    ScriptedInput script;
    EXPECT_THROW(script.SetButton("Pass", true), std::invalid_argument);
}

TEST(InputLayer, ScriptedInputAndTheLargestAxisOfSeveralSources) {
    Input input;
    ScriptedInput& a = input.EmplaceSource<ScriptedInput>();
    ScriptedInput& b = input.EmplaceSource<ScriptedInput>();
    // Between sources the value farthest from 0 wins and keeps its sign: 0.3 and -0.8 give -0.8,
    // not their sum of -0.5. Within the keyboard source, opposite keys do add up.
    a.SetAxis("Horizontal", 0.3f);
    b.SetAxis("Horizontal", -0.8f);
    a.SetAxis("Vertical", 2.0f);  // clamped
    input.Collect();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -0.8f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);

    a.Tap("LongPass");
    input.Collect();
    EXPECT_TRUE(Input::GetButtonDown("LongPass"));
    EXPECT_TRUE(Input::GetButton("LongPass"));
    EXPECT_TRUE(Input::anyKeyDown()) << "a game button is a key";
    input.Collect();
    EXPECT_TRUE(Input::GetButtonUp("LongPass"));
    EXPECT_FALSE(Input::GetButton("LongPass"));

    // One source holding while the other taps: held throughout, no release in between.
    a.SetButton("Sprint", true);
    input.Collect();
    // The tap ends by itself after one frame. Since the first source still holds Sprint, the
    // merged button stays held and must show no release in the frame after.
    b.Tap("Sprint");
    input.Collect();
    EXPECT_TRUE(input.held(InputButton::Sprint));
    input.Collect();
    EXPECT_FALSE(input.up(InputButton::Sprint));

    // A per-frame script.
    int frame = 0;
    // The script runs inside Collect(), before the source's state is taken, so what it sets counts
    // in that same frame. The counter makes Shoot up in frame 1, down in frame 2 and released in
    // frame 3.
    b.script = [&frame](ScriptedInput& s) { s.SetButton("Shoot", ++frame == 2); };
    input.Collect();
    EXPECT_FALSE(input.held(InputButton::Shoot));
    input.Collect();
    EXPECT_TRUE(input.down(InputButton::Shoot));
    input.Collect();
    EXPECT_TRUE(input.up(InputButton::Shoot));
}

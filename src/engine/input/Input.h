#pragma once
// The touch-input layer that game code reads.
//
//   float h = engine::Input::GetAxisRaw("Horizontal");      // -1 .. 1, no smoothing
//   if (engine::Input::GetButtonDown("Shoot")) ...          // pressed in this frame
//
// Axes: "Horizontal" (right +1), "Vertical" (up +1). Buttons: "ShortPass/Press",
// "LongPass", "Shoot", "Sprint", each read as held (GetButton), pressed in this frame
// (GetButtonDown) or released in this frame (GetButtonUp). anyKey()/anyKeyDown() cover
// every key, mouse button, gamepad button and touch; touchCount() the fingers on the screen.
//
// Sources feed the layer once per frame, in the module's CollectInput (step 1 of the
// frame): the keyboard and gamepad (InputSdl.h), the on-screen stick and buttons under the
// mouse and fingers (TouchControls below), a script (ScriptedInput, for tests and the
// headless runner) or nothing at all (everything reads zero).
//
// Per-frame rules: a button is held in a frame when some source holds it at the end of the
// frame's collection or pressed it since the last frame, so a press and a release that
// both happen between two frames still read as Down (and held) in that frame and Up in the
// next. Axes from several sources: the value with the largest magnitude wins.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

enum class InputAxis : int { Horizontal = 0, Vertical = 1 };
enum class InputButton : int { ShortPassPress = 0, LongPass = 1, Shoot = 2, Sprint = 3 };
inline constexpr int kInputAxisCount = 2;
inline constexpr int kInputButtonCount = 4;

// "Horizontal", "Vertical"; "ShortPass/Press", "LongPass", "Shoot", "Sprint".
const char* InputAxisName(InputAxis axis);
const char* InputButtonName(InputButton button);
std::optional<InputAxis> FindInputAxis(std::string_view name);
std::optional<InputButton> FindInputButton(std::string_view name);

// What one source holds now and saw since it was last asked.
struct InputFeed {
    std::array<float, kInputAxisCount> axes{};
    struct Button {
        bool held = false;  // down at the moment of collection
        int presses = 0;    // times it went down since the last collection
    };
    std::array<Button, kInputButtonCount> buttons{};
    bool anyHeld = false;   // any key, mouse button, gamepad button or touch is down
    int anyPresses = 0;     // ... went down since the last collection
    int touches = 0;        // fingers on the screen
    int pauseRequests = 0;  // Escape/P, the gamepad's start button

    float& axis(InputAxis a) { return axes[static_cast<std::size_t>(a)]; }
    Button& button(InputButton b) { return buttons[static_cast<std::size_t>(b)]; }
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Writes into a zeroed feed; resets this source's counts of what happened since.
    virtual void Collect(InputFeed& feed) = 0;
};

// Input set from code: tests, demos and the headless runner.
//   script.SetAxis("Horizontal", 1);   // until changed
//   script.SetButton("Sprint", true);  // held until released
//   script.Tap("Shoot");               // down and up again before the next frame
class ScriptedInput : public InputSource {
public:
    void SetAxis(std::string_view name, float value);
    void SetAxis(InputAxis axis, float value);
    void SetButton(std::string_view name, bool held);
    void SetButton(InputButton button, bool held);
    void Tap(std::string_view name);
    void Tap(InputButton button);
    // A key or touch outside the game's buttons (a "press any key" screen).
    void SetAnyKey(bool held);
    void TapAnyKey();
    void SetTouches(int fingers);
    void RequestPause() { ++pauseRequests_; }
    // Everything released and centred (the releases show in the next frame).
    void Clear();
    // Called at the start of every collection; a script can set the frame's input here.
    std::function<void(ScriptedInput&)> script;

    void Collect(InputFeed& feed) override;

private:
    InputFeed state_;
    int anyKeyHeld_ = 0;
    int pauseRequests_ = 0;
};

// Where the on-screen controls sit. They are authored in pixels of a screen
// `referenceHeight` high, each measured from the bottom corner it keeps to (the stick from
// the bottom-left, the buttons from the bottom-right): `x` inwards from the side edge, `y`
// up from the bottom edge. They scale with the screen's height, so that a wider screen
// shows the same controls further apart; on a screen narrower than `fullSizeWidth`
// reference pixels (a phone held upright) they shrink with its width instead, so that the
// stick and the buttons still fit side by side. No control gets smaller than a finger
// (`minimumRadius` pixels).
struct TouchLayout {
    struct Circle {
        float x = 0.0f;
        float y = 0.0f;
        float radius = 0.0f;
    };
    // The stick on the left: its base; the axes are the finger's offset from the centre
    // divided by the radius (length at most 1).
    Circle stick{179.2f, 187.2f, 93.6f};
    // A finger landing within this many radii of the stick's centre takes the stick.
    float stickCaptureScale = 1.6f;
    // Offsets shorter than this (in radii) read as centred.
    float stickDeadZone = 0.08f;
    // The buttons on the right, in InputButton order: short pass/press, long pass, shoot,
    // sprint.
    std::array<Circle, kInputButtonCount> buttons{{
        {256.0f, 93.6f, 54.0f},
        {236.8f, 244.8f, 54.0f},
        {115.2f, 158.4f, 64.8f},
        {102.4f, 324.0f, 50.4f},
    }};
    // A finger holding a button lets go of it once it slides beyond this many radii.
    float buttonSlop = 1.25f;
    float referenceHeight = 720.0f;
    float fullSizeWidth = 640.0f;
    float minimumRadius = 24.0f;

    // Screen pixels per authored pixel on a screen of this size.
    float ScaleFor(int width, int height) const;
};

// A control as placed on the screen: its centre in normalised coordinates (x 0..1 left to
// right, y 0..1 top to bottom) and its radius as a fraction of the screen's height.
struct TouchPlace {
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
};

// The on-screen stick and four buttons, under the mouse and any number of fingers at
// once (each pointer tracked by its id). Pointers arrive in normalised coordinates.
//
// They are for players who use touch: a finger on the screen shows them, a key or a
// gamepad hides them again (`touchInUse`), after `hideDelaySeconds` without a finger (the
// knob is seen answering the keys meanwhile). Hidden that way they still answer a finger
// at once (that finger shows them), but not the mouse, which is then only for the widgets.
class TouchControls : public InputSource {
public:
    // The mouse is one more pointer; it is not a finger (no touchCount).
    static constexpr std::int64_t kMousePointer = -1;

    TouchLayout layout;

    // Hidden controls (a menu covers the match) steer nothing and let go of what they held;
    // taps still count as touches and as "any key".
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Whether the player is playing by touch now; see the class comment.
    bool touchInUse() const { return touchInUse_; }
    void SetTouchInUse(bool inUse) {
        touchInUse_ = inUse;
        hideIn_.reset();
    }
    // A key or a gamepad was used: the controls hide once `hideDelaySeconds` of frames
    // have passed with no finger on the screen (at once with no delay).
    void OtherDeviceUsed();
    float hideDelaySeconds = 0.0f;
    // Drawn now: enabled (in play) and in use.
    bool shown() const { return enabled_ && touchInUse_; }
    // The screen's size in pixels (round controls, distances, where the corners are).
    void SetScreenSize(int width, int height);
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

    // Where the controls are on the screen set last.
    TouchPlace StickPlace() const;
    TouchPlace ButtonPlace(InputButton button) const;

    void PointerDown(std::int64_t id, float x, float y, bool isFinger = true);
    void PointerMove(std::int64_t id, float x, float y);
    void PointerUp(std::int64_t id, float x, float y);
    // Every pointer lifted (the window lost focus, the touch was cancelled).
    void ReleaseAll();

    // For drawing and tests: the stick's axes now, whether a button is held now.
    float stickHorizontal() const { return stickH_; }
    float stickVertical() const { return stickV_; }
    bool stickActive() const { return stickPointer_.has_value(); }
    bool ButtonHeld(InputButton button) const;
    int fingers() const;
    // The layer's steering of this frame, whatever steered (the input layer tells it after
    // every collection), so that the drawn knob moves with the keys and a gamepad's stick
    // as it would under a finger.
    void FollowSteering(float horizontal, float vertical);
    // Where the knob is drawn: the finger's offset while one holds the stick, else the
    // steering followed; length at most 1, "Vertical" up.
    float knobHorizontal() const { return stickPointer_ ? stickH_ : followH_; }
    float knobVertical() const { return stickPointer_ ? stickV_ : followV_; }
    bool knobMoved() const { return stickPointer_ || followH_ != 0.0f || followV_ != 0.0f; }

    void Collect(InputFeed& feed) override;

private:
    struct Pointer {
        std::int64_t id;
        bool finger;
        int button;  // held button index, or -1
        bool stick;
    };
    Pointer* Find(std::int64_t id);
    TouchPlace Place(const TouchLayout::Circle& c, bool fromRight) const;
    // Normalised point to "height units" (x scaled by the aspect ratio).
    void ToUnits(float x, float y, float& ux, float& uy) const;
    bool Inside(const TouchPlace& c, float x, float y, float scale) const;
    void UpdateStick(float x, float y);

    bool enabled_ = true;
    bool touchInUse_ = true;
    std::optional<float> hideIn_;  // seconds until a key's or gamepad's hiding
    int width_ = 1280;
    int height_ = 720;
    std::vector<Pointer> pointers_;
    std::optional<std::int64_t> stickPointer_;
    float stickH_ = 0.0f;
    float stickV_ = 0.0f;
    float followH_ = 0.0f;
    float followV_ = 0.0f;
    std::array<int, kInputButtonCount> presses_{};
    int anyPresses_ = 0;
};

class Input : public EngineModule {
public:
    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The layer game code reads (the latest one made); nullptr when there is none, in
    // which case every read below gives zero / false.
    static Input* Current();

    // --- what game code reads; an unknown name throws std::invalid_argument ---
    static float GetAxisRaw(std::string_view axisName);
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);
    static bool anyKey();
    static bool anyKeyDown();
    static int touchCount();

    // The same on this instance.
    float axis(InputAxis a) const { return axes_[static_cast<std::size_t>(a)]; }
    bool held(InputButton b) const { return buttons_[static_cast<std::size_t>(b)].held; }
    bool down(InputButton b) const { return buttons_[static_cast<std::size_t>(b)].down; }
    bool up(InputButton b) const { return buttons_[static_cast<std::size_t>(b)].up; }
    bool anyHeld() const { return any_.held; }
    bool anyDown() const { return any_.down; }
    int touches() const { return touches_; }

    // --- sources (not owned unless emplaced); they are asked in the order added ---
    void AddSource(InputSource& source);
    void RemoveSource(InputSource& source);
    template <class T, class... Args>
    T& EmplaceSource(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        owned_.push_back(std::move(s));
        AddSource(ref);
        return ref;
    }
    // The on-screen controls, if any, for whoever draws them or hides them.
    TouchControls* touchControls() const { return touchControls_; }
    void SetTouchControls(TouchControls* controls) { touchControls_ = controls; }

    // What to show next to each button ("J / A"); set by whoever installs the keyboard and
    // gamepad, read by the on-screen controls and the help texts.
    const std::string& ButtonLabel(InputButton button) const { return labels_[static_cast<std::size_t>(button)]; }
    void SetButtonLabel(InputButton button, std::string label) {
        labels_[static_cast<std::size_t>(button)] = std::move(label);
    }

    // Raised in CollectInput, once per pause key press; the game decides what it means.
    Event<> onPauseRequested;
    // Runs before the sources are asked (the window pumps its events here, so that the
    // order of modules does not matter).
    std::function<void()> beforeCollect;

    // Advances the layer by one frame: asks every source and works out held/down/up.
    void Collect();
    void CollectInput() override { Collect(); }

private:
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
        void Advance(bool heldNow, int presses);
    };
    static InputAxis RequireAxis(std::string_view name);
    static InputButton RequireButton(std::string_view name);

    std::vector<InputSource*> sources_;
    std::vector<std::unique_ptr<InputSource>> owned_;
    TouchControls* touchControls_ = nullptr;
    std::array<float, kInputAxisCount> axes_{};
    std::array<ButtonState, kInputButtonCount> buttons_{};
    ButtonState any_;
    int touches_ = 0;
    std::array<std::string, kInputButtonCount> labels_{};
    Input* previous_ = nullptr;
};

}  // namespace engine

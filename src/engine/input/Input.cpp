/*
 * Gathers player input from several sources into one state per frame, which game code then polls
 * by name or enum. Sources fill an InputFeed with held states and with counts of presses since the
 * last collection, so a press that begins and ends between two frames is not lost. ScriptedInput
 * is driven by calls, while TouchControls turns pointer events into a stick and buttons.
 * Input::Collect merges the feeds, derives the down and up edges, and raises pause requests last.
 * The static queries read the current Input instance and report nothing pressed when there is
 * none.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"

namespace engine {
namespace {

Input* g_current = nullptr;

// Both tables are indexed by the enum values and searched to get them back, so their order must
// match InputAxis and InputButton.
constexpr const char* kAxisNames[kInputAxisCount] = {"Horizontal", "Vertical"};
constexpr const char* kButtonNames[kInputButtonCount] = {"ShortPass/Press", "LongPass", "Shoot", "Sprint"};

// NaN and infinities become 0, because std::clamp would let NaN through.
float ClampAxis(float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }

}  // namespace

const char* InputAxisName(InputAxis axis) { return kAxisNames[static_cast<int>(axis)]; }
const char* InputButtonName(InputButton button) { return kButtonNames[static_cast<int>(button)]; }

std::optional<InputAxis> FindInputAxis(std::string_view name) {
    for (int i = 0; i < kInputAxisCount; ++i)
        if (name == kAxisNames[i]) return static_cast<InputAxis>(i);
    return std::nullopt;
}

std::optional<InputButton> FindInputButton(std::string_view name) {
    for (int i = 0; i < kInputButtonCount; ++i)
        if (name == kButtonNames[i]) return static_cast<InputButton>(i);
    return std::nullopt;
}

// ---------------------------------------------------------------- ScriptedInput

void ScriptedInput::SetAxis(std::string_view name, float value) {
    auto a = FindInputAxis(name);
    if (!a) throw std::invalid_argument("unknown input axis '" + std::string(name) + "'");
    SetAxis(*a, value);
}

void ScriptedInput::SetAxis(InputAxis axis, float value) { state_.axis(axis) = ClampAxis(value); }

void ScriptedInput::SetButton(std::string_view name, bool held) {
    auto b = FindInputButton(name);
    if (!b) throw std::invalid_argument("unknown input button '" + std::string(name) + "'");
    SetButton(*b, held);
}

// Just the change from released to held counts as a press, so repeating held = true adds none.
// Releasing before the next Collect keeps the counted press.
void ScriptedInput::SetButton(InputButton button, bool held) {
    InputFeed::Button& s = state_.button(button);
    if (held && !s.held) {
        ++s.presses;
        ++state_.anyPresses;
    }
    s.held = held;
}

void ScriptedInput::Tap(std::string_view name) {
    auto b = FindInputButton(name);
    if (!b) throw std::invalid_argument("unknown input button '" + std::string(name) + "'");
    Tap(*b);
}

// Leaves the held flag alone: the press alone makes the button count as held for one frame, and it
// is released in the next unless something holds it.
void ScriptedInput::Tap(InputButton button) {
    ++state_.button(button).presses;
    ++state_.anyPresses;
}

void ScriptedInput::SetAnyKey(bool held) {
    if (held && anyKeyHeld_ == 0) ++state_.anyPresses;
    anyKeyHeld_ = held ? 1 : 0;
}

void ScriptedInput::TapAnyKey() { ++state_.anyPresses; }

void ScriptedInput::SetTouches(int fingers) {
    fingers = std::max(fingers, 0);
    // New fingers count as presses and lifted ones do not: going from 1 to 3 adds 2, going back to
    // 1 adds nothing.
    if (fingers > state_.touches) state_.anyPresses += fingers - state_.touches;
    state_.touches = fingers;
}

// Lets go of what is held, but presses and pause requests not yet collected are still reported.
void ScriptedInput::Clear() {
    for (auto& b : state_.buttons) b.held = false;
    state_.axes = {};
    state_.touches = 0;
    anyKeyHeld_ = 0;
}

void ScriptedInput::Collect(InputFeed& feed) {
    // Runs before the state is copied, so what the script sets is part of this same collection.
    if (script) script(*this);
    feed = state_;
    feed.anyHeld = anyKeyHeld_ > 0 || state_.touches > 0;
    for (const auto& b : state_.buttons) feed.anyHeld = feed.anyHeld || b.held;
    feed.pauseRequests = pauseRequests_;
    // What happened is reported once; what is held stays.
    for (auto& b : state_.buttons) b.presses = 0;
    state_.anyPresses = 0;
    pauseRequests_ = 0;
}

// ---------------------------------------------------------------- TouchControls

void TouchControls::SetEnabled(bool enabled) {
    // Returning on no change keeps a repeated call with false from going through the release
    // again.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled) {
        // Let go of the controls but keep tracking the fingers: they still count as
        // touches until lifted.
        for (Pointer& p : pointers_) {
            p.button = -1;
            p.stick = false;
        }
        stickPointer_.reset();
        stickH_ = stickV_ = 0.0f;
    }
}

// Takes the smaller of the height and width ratios, so narrow screens shrink the controls. With a
// reference height of 1000 and a full-size width of 1600, a 1200 by 1000 screen gives min(1, 0.75)
// = 0.75. A limit of zero or less drops out of the calculation.
float TouchLayout::ScaleFor(int width, int height) const {
    if (width <= 0 || height <= 0 || referenceHeight <= 0.0f) return 1.0f;
    const float byHeight = static_cast<float>(height) / referenceHeight;
    if (fullSizeWidth <= 0.0f) return byHeight;
    return std::min(byHeight, static_cast<float>(width) / fullSizeWidth);
}

// Ignoring empty sizes, such as a minimized window may report, keeps the divisions in Place valid.
void TouchControls::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
}

TouchControls::Pointer* TouchControls::Find(std::int64_t id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// Converts a layout circle, measured from the bottom and from one side, to fractions of the screen
// with y growing downwards. At scale 1 on a 2000 by 1000 screen, a right-hand circle at x 200, y
// 150 with radius 100 becomes (0.9, 0.85) with radius 0.1. The radius is a fraction of the height,
// and the minimum applies after scaling.
TouchPlace TouchControls::Place(const TouchLayout::Circle& c, bool fromRight) const {
    const float k = layout.ScaleFor(width_, height_);
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    const float x = c.x * k;
    const float radius = std::max(c.radius * k, layout.minimumRadius);
    return {(fromRight ? w - x : x) / w, (h - c.y * k) / h, radius / h};
}

TouchPlace TouchControls::StickPlace() const { return Place(layout.stick, false); }

TouchPlace TouchControls::ButtonPlace(InputButton button) const {
    return Place(layout.buttons[static_cast<std::size_t>(button)], true);
}

// Stretches x by the aspect so that both axes share the unit of the radius. Without it the hit
// areas would be ellipses on a screen that is not square.
void TouchControls::ToUnits(float x, float y, float& ux, float& uy) const {
    ux = x * aspect();
    uy = y;
}

bool TouchControls::Inside(const TouchPlace& c, float x, float y, float scale) const {
    float px, py, cx, cy;
    ToUnits(x, y, px, py);
    ToUnits(c.x, c.y, cx, cy);
    const float r = c.radius * scale;
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}

// Deflection is measured in stick radii from the centre. Inside the dead zone it is zero; beyond
// it the value is not rescaled, so it starts at the dead zone's edge value. Past the rim the
// direction is kept and the length cut to 1: (1.5, 2) has length 2.5 and becomes (0.6, 0.8).
void TouchControls::UpdateStick(float x, float y) {
    float px, py, cx, cy;
    const TouchPlace stick = StickPlace();
    ToUnits(x, y, px, py);
    ToUnits(stick.x, stick.y, cx, cy);
    const float r = stick.radius > 0.0f ? stick.radius : 1.0f;
    float h = (px - cx) / r;
    float v = -(py - cy) / r;  // screen y grows downwards, "Vertical" grows upwards
    const float len = std::sqrt(h * h + v * v);
    if (len < layout.stickDeadZone) {
        h = v = 0.0f;
    } else if (len > 1.0f) {
        h /= len;
        v /= len;
    }
    stickH_ = h;
    stickV_ = v;
}

void TouchControls::FollowSteering(float horizontal, float vertical) {
    float h = std::isfinite(horizontal) ? horizontal : 0.0f;
    float v = std::isfinite(vertical) ? vertical : 0.0f;
    // Keys held on two axes at once give (1, 1): the knob stays on the stick's rim.
    const float len = std::sqrt(h * h + v * v);
    if (len > 1.0f) {
        h /= len;
        v /= len;
    }
    followH_ = h;
    followV_ = v;
}

void TouchControls::PointerDown(std::int64_t id, float x, float y, bool isFinger) {
    if (Pointer* old = Find(id)) PointerUp(old->id, x, y);  // a lost "up": start afresh
    Pointer p{id, isFinger, -1, false};
    // Counted even while the controls are disabled or hidden, so a touch anywhere still works as
    // "any key".
    ++anyPresses_;
    if (isFinger) SetTouchInUse(true);
    if (enabled_ && touchInUse_) {
        // Buttons are tried before the stick, and the first match wins where circles overlap. The
        // press is counted here, so a tap lifted before Collect still registers.
        for (int i = 0; i < kInputButtonCount; ++i) {
            if (Inside(ButtonPlace(static_cast<InputButton>(i)), x, y, 1.0f)) {
                p.button = i;
                ++presses_[static_cast<std::size_t>(i)];
                break;
            }
        }
        // One pointer at a time owns the stick. The capture area is scaled separately from the
        // drawn circle, and the pointer steers from its first contact.
        if (p.button < 0 && !stickPointer_ && Inside(StickPlace(), x, y, layout.stickCaptureScale)) {
            p.stick = true;
            stickPointer_ = id;
            UpdateStick(x, y);
        }
    }
    pointers_.push_back(p);
}

void TouchControls::PointerMove(std::int64_t id, float x, float y) {
    Pointer* p = Find(id);
    if (!p) return;
    if (p->finger) SetTouchInUse(true);  // a thumb still steering after a key was pressed
    if (!enabled_) return;
    // The stick pointer keeps steering however far it moves. A button pointer that leaves the slop
    // area lets go for good: sliding back does not press again, as buttons are assigned in
    // PointerDown.
    if (p->stick) {
        UpdateStick(x, y);
    } else if (p->button >= 0 && !Inside(ButtonPlace(static_cast<InputButton>(p->button)), x, y, layout.buttonSlop)) {
        p->button = -1;
    }
}

void TouchControls::PointerUp(std::int64_t id, float /*x*/, float /*y*/) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    if (it == pointers_.end()) return;
    if (it->stick) {
        stickPointer_.reset();
        stickH_ = stickV_ = 0.0f;
    }
    pointers_.erase(it);
}

// Later moves and ups for the forgotten pointers find no entry and are ignored. Presses already
// counted are still reported.
void TouchControls::ReleaseAll() {
    pointers_.clear();
    stickPointer_.reset();
    stickH_ = stickV_ = 0.0f;
}

// Derived from the pointers, so with two fingers on one button it stays held until both have left.
bool TouchControls::ButtonHeld(InputButton button) const {
    const int b = static_cast<int>(button);
    return std::any_of(pointers_.begin(), pointers_.end(), [b](const Pointer& p) { return p.button == b; });
}

int TouchControls::fingers() const {
    return static_cast<int>(
        std::count_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.finger; }));
}

void TouchControls::OtherDeviceUsed() {
    // A countdown already under way is left to run, so continued use of the other device does not
    // keep postponing the hiding.
    if (!touchInUse_ || hideIn_) return;
    if (hideDelaySeconds <= 0.0f)
        touchInUse_ = false;
    else
        hideIn_ = hideDelaySeconds;
}

void TouchControls::Collect(InputFeed& feed) {
    // The countdown stands still while a finger is down, and it uses unscaled time so that it also
    // runs while the game's time scale is 0.
    if (hideIn_ && fingers() == 0) {
        *hideIn_ -= Time::unscaledDeltaTime();
        if (*hideIn_ <= 0.0f) SetTouchInUse(false);
    }
    feed.axis(InputAxis::Horizontal) = stickH_;
    feed.axis(InputAxis::Vertical) = stickV_;
    for (int i = 0; i < kInputButtonCount; ++i) {
        InputFeed::Button& b = feed.buttons[static_cast<std::size_t>(i)];
        b.held = ButtonHeld(static_cast<InputButton>(i));
        b.presses = presses_[static_cast<std::size_t>(i)];
    }
    // Includes pointers that are not fingers, such as a mouse, whereas the touch count below
    // leaves them out.
    feed.anyHeld = !pointers_.empty();
    feed.anyPresses = anyPresses_;
    feed.touches = fingers();
    presses_ = {};
    anyPresses_ = 0;
}

// ---------------------------------------------------------------- Input

void Input::ButtonState::Advance(bool heldNow, int presses) {
    const bool wasHeld = held;
    held = heldNow || presses > 0;
    down = presses > 0 || (held && !wasHeld);
    up = wasHeld && !held;
}

// Instances form a chain: the newest becomes current and hands back to its predecessor when
// destroyed. An outer instance must therefore outlive the ones created after it.
Input::Input() : previous_(g_current) { g_current = this; }

Input::~Input() {
    if (g_current == this) g_current = previous_;
}

Input* Input::Current() { return g_current; }

// Stores a bare pointer, so the source must stay alive until it is removed. Adding it twice would
// collect it twice per frame.
void Input::AddSource(InputSource& source) { sources_.push_back(&source); }

// Drops the pointer from the polling list before a source owned here is destroyed. For an owned
// source the caller's reference is dead afterwards.
void Input::RemoveSource(InputSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                                [&source](const std::unique_ptr<InputSource>& s) { return s.get() == &source; }),
                 owned_.end());
}

void Input::Collect() {
    // Runs before the loop over the sources, so a hook may still add or remove them; a source must
    // not do so from its own Collect.
    if (beforeCollect) beforeCollect();
    std::array<float, kInputAxisCount> axes{};
    std::array<bool, kInputButtonCount> heldNow{};
    std::array<int, kInputButtonCount> presses{};
    bool anyHeldNow = false;
    int anyPresses = 0;
    int touches = 0;
    int pauses = 0;
    for (InputSource* source : sources_) {
        InputFeed feed;
        source->Collect(feed);
        for (std::size_t a = 0; a < axes.size(); ++a) {
            const float v = ClampAxis(feed.axes[a]);
            // The strongest deflection wins rather than the sum: 0.4 and -0.9 give -0.9. On equal
            // strength the earlier source keeps the axis.
            if (std::fabs(v) > std::fabs(axes[a])) axes[a] = v;
        }
        for (std::size_t b = 0; b < heldNow.size(); ++b) {
            heldNow[b] = heldNow[b] || feed.buttons[b].held;
            // Negative counts are treated as zero, so one source cannot cancel another's presses.
            presses[b] += std::max(feed.buttons[b].presses, 0);
        }
        anyHeldNow = anyHeldNow || feed.anyHeld;
        anyPresses += std::max(feed.anyPresses, 0);
        touches += std::max(feed.touches, 0);
        pauses += std::max(feed.pauseRequests, 0);
    }
    axes_ = axes;
    // Receives the merged axes, so the touch stick can also show steering that came from another
    // source.
    if (touchControls_)
        touchControls_->FollowSteering(axes[static_cast<std::size_t>(InputAxis::Horizontal)],
                                       axes[static_cast<std::size_t>(InputAxis::Vertical)]);
    for (std::size_t b = 0; b < buttons_.size(); ++b) buttons_[b].Advance(heldNow[b], presses[b]);
    // A game button is a key too, whichever source forgot to say so.
    int buttonPresses = 0;
    for (std::size_t b = 0; b < buttons_.size(); ++b) {
        anyHeldNow = anyHeldNow || heldNow[b];
        buttonPresses += presses[b];
    }
    // The maximum, not the sum, because a source such as ScriptedInput already counts a button
    // press in both numbers.
    anyPresses = std::max(anyPresses, buttonPresses);
    any_.Advance(anyHeldNow, anyPresses);
    touches_ = touches;
    // Raised after the new state is stored, so handlers that query the input see this frame's
    // values. Each request raises the event once.
    for (int i = 0; i < pauses; ++i) onPauseRequested.Invoke();
}

InputAxis Input::RequireAxis(std::string_view name) {
    auto a = FindInputAxis(name);
    if (!a) throw std::invalid_argument("unknown input axis '" + std::string(name) + "'");
    return *a;
}

InputButton Input::RequireButton(std::string_view name) {
    auto b = FindInputButton(name);
    if (!b) throw std::invalid_argument("unknown input button '" + std::string(name) + "'");
    return *b;
}

float Input::GetAxisRaw(std::string_view axisName) {
    // The name is checked before the instance, so a misspelt one throws even when no Input exists.
    const InputAxis a = RequireAxis(axisName);
    return g_current ? g_current->axis(a) : 0.0f;
}

bool Input::GetButton(std::string_view buttonName) {
    const InputButton b = RequireButton(buttonName);
    return g_current && g_current->held(b);
}

bool Input::GetButtonDown(std::string_view buttonName) {
    const InputButton b = RequireButton(buttonName);
    return g_current && g_current->down(b);
}

bool Input::GetButtonUp(std::string_view buttonName) {
    const InputButton b = RequireButton(buttonName);
    return g_current && g_current->up(b);
}

bool Input::anyKey() { return g_current && g_current->anyHeld(); }
bool Input::anyKeyDown() { return g_current && g_current->anyDown(); }
int Input::touchCount() { return g_current ? g_current->touches() : 0; }

}  // namespace engine

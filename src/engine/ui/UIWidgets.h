#pragma once
// The widgets menus are made of, as components on game objects: Image, Text (what is
// drawn), Button, Toggle with ToggleGroup, Slider (what is clicked). Showing a menu is
// activating its object; an inactive widget is neither drawn nor clickable.
//
// A clickable widget draws through the Image on its own object (tinted by its state:
// pressed, disabled); a label is usually a Text on a child. The UISystem finds the topmost
// widget under a click (drawn last = on top) and hands the click to the nearest Button,
// Toggle or Slider on that object or above it.
//
// Handlers added at run time belong to the widget they were added to: a widget cloned from
// a template (a list row) starts with no handlers.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UIGeometry.h"
#include "engine/core/WeakRef.h"

namespace engine {

// Event whose copies start empty (see above).
template <class... Args>
class UIEvent : public Event<Args...> {
public:
    UIEvent() = default;
    UIEvent(const UIEvent&) : Event<Args...>() {}
    UIEvent& operator=(const UIEvent&) { return *this; }
    EventToken AddListener(typename Event<Args...>::Callback cb) { return this->Add(std::move(cb)); }
    void RemoveAllListeners() { this->Clear(); }
};

// Something drawn: a colour and whether it catches clicks.
class Graphic : public Component {
public:
    const UIColor& color() const { return color_; }
    void SetColor(const UIColor& c) { color_ = c; }
    // A click on it stops here (and goes to the clickable widget it belongs to, if any).
    bool raycastTarget = true;

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

private:
    UIColor color_{};
};

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Image() = default;
    Image(const Image&) = default;
    std::unique_ptr<Component> Clone() const override;

    // What is drawn in the rectangle, tinted by the colour: "" a plain rectangle; the
    // shapes "rounded", "panel" (rounded with small corners, for cards), "circle", "ring",
    // "triangle" (pointing up); or the name of a picture registered with the UISystem.
    std::string sprite;
    // Filled images show only the fraction fillAmount of themselves.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from
    // the top. Radial: where the filled arc starts, 0 bottom, 1 right, 2 top, 3 left; it
    // grows clockwise unless fillClockwise is false.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }  // labels let clicks through to what they label
    Text(const Text&) = default;
    std::unique_ptr<Component> Clone() const override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // In reference pixels (scaled with the canvas).
    float fontSize = 28.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Long lines break at spaces to fit the width.
    bool wrap = true;
    // Shrinks the size (down to minFontSize) until the text fits its rectangle.
    bool bestFit = false;
    float minFontSize = 10.0f;
    float lineSpacing = 1.0f;
    // A dark outline keeps light text readable over the pitch.
    bool outline = false;
    UIColor outlineColor{0.0f, 0.0f, 0.0f, 0.85f};

private:
    std::string text_;
};

// Base of the clickable widgets.
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable, enabled and its object active: a click would reach it.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

    // Tints applied to the Image of the same object.
    UIColor normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    UIColor pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    UIColor disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    UIColor highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    UIColor CurrentTint() const;
    // The control a menu's keyboard and gamepad focus starts on (UISystem.h).
    bool preferredFocus = false;

    // What a pointer does to it (the UISystem calls these).
    virtual void OnPointerClick() {}
    virtual void OnPointerDrag(const UIRect& /*screenRect*/, float /*x*/, float /*y*/) {}
    virtual bool TakesDrags() const { return false; }

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

private:
    friend class UISystem;
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

class Button : public Selectable {
public:
    Button() = default;
    Button(const Button&) = default;
    std::unique_ptr<Component> Clone() const override;

    UIEvent<> onClick;
    // A click as the user would make it: raises onClick when the button is interactable
    // and active. Returns whether it did.
    bool Click();

    void OnPointerClick() override { Click(); }
};

class ToggleGroup;

class Toggle : public Selectable {
public:
    Toggle() = default;
    Toggle(const Toggle&) = default;
    std::unique_ptr<Component> Clone() const override;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes. In a group: switching on turns the
    // group's other toggles off (each raising its own handlers first); switching off the
    // only one on is refused unless the group allows switching off.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    UIEvent<bool> onValueChanged;

    ToggleGroup* group() const { return group_.get(); }
    // Joins the group (leaving any other); an active toggle that is on turns the group's
    // other toggles off.
    void SetGroup(ToggleGroup* group);

    // Name of the child object shown while on (a check mark, a tab highlight).
    std::string checkmark = "Checkmark";

    // A click as the user would make it. Returns whether the toggle took it. A click on the
    // one that is on in a group that keeps its choice (ToggleGroup::clickSwitchesOff)
    // changes nothing.
    bool Click();
    void OnPointerClick() override { Click(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A toggle cloned with its group (a tab bar) joins the copy of the group.
    void RemapReferences(const CloneMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void UpdateCheckmark();

    bool isOn_ = false;
    WeakRef<ToggleGroup> group_;
    bool registered_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
};

class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    // A copy has the settings, not the members: toggles join it as they are enabled.
    std::unique_ptr<Component> Clone() const override;

    // Whether every toggle may be off; otherwise exactly one of them is on.
    bool allowSwitchOff = false;
    // Whether clicking the toggle that is on switches it off (where allowSwitchOff lets it).
    // A row of choices says no: its code may show none on (a stored value that is none of
    // them), but a player only ever picks another one.
    bool clickSwitchesOff = true;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;  // those on
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    // Turns every toggle off (even without allowSwitchOff).
    void SetAllTogglesOff(bool notify = true);
    // Turns the toggles other than `toggle` off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    // Without allowSwitchOff: the first toggle on when none is, only the first of several.
    void EnsureValidState();

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }
    void OnDestroy() override;

private:
    ToggleGroup(const ToggleGroup& other)
        : Component(other, 0), allowSwitchOff(other.allowSwitchOff), clickSwitchesOff(other.clickSwitchesOff) {}
    std::vector<Toggle*> toggles_;
};

class Slider : public Selectable {
public:
    Slider() = default;
    Slider(const Slider&) = default;
    std::unique_ptr<Component> Clone() const override;

    float value() const { return value_; }
    // Clamped to [minValue, maxValue] (and rounded with wholeNumbers); raises
    // onValueChanged when the value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    // 0..1 across the range.
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    UIEvent<float> onValueChanged;
    // How far Left / Right move a focused slider; 0: a tenth of the range (1 with whole
    // numbers).
    float navigationStep = 0.0f;
    void Step(int steps);

    // How it is drawn: a track across the middle, the part up to the value filled, a round
    // handle at the value.
    UIColor trackColor{0.2f, 0.2f, 0.25f, 0.9f};
    UIColor fillColor{0.25f, 0.65f, 1.0f, 1.0f};
    UIColor handleColor{1.0f, 1.0f, 1.0f, 1.0f};

    void OnPointerDrag(const UIRect& screenRect, float x, float y) override;
    bool TakesDrags() const override { return true; }

private:
    void Set(float value, bool notify);
    float Constrain(float v) const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
};

// Help about keys and buttons (a line of key help over play): its object's graphics show
// while the input layer's on-screen controls do not. A player on touch has no keys to
// learn about, and the help would only cover the pitch beside the stick.
class KeyboardHelp : public CloneableComponent<KeyboardHelp> {
public:
    KeyboardHelp() = default;
    KeyboardHelp(const KeyboardHelp&) = default;

    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
    // Shows or hides the graphics for what the on-screen controls do now.
    void Refresh();
};

}  // namespace engine

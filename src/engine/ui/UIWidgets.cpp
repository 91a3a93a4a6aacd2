/*
 * Holds the state changes behind the menu controls: tinting, clicking, switching toggles and
 * moving sliders. Clicks, drags and steps first check that the control is interactable, then pass
 * through one setter per control, which drops a change to the same value and raises onValueChanged
 * when asked to. A toggle and its group refer to each other: the toggle holds a weak link, the
 * group a list of raw pointers. The toggle's registered_ flag says whether it is in that list, so
 * enabling, disabling and destroying must keep the two in step.
 */
#include "engine/ui/UIWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"

namespace engine {

Graphic::Graphic(const Graphic& other)
    : Component(other, 0), raycastTarget(other.raycastTarget), color_(other.color_) {}

std::unique_ptr<Component> Image::Clone() const { return std::make_unique<Image>(*this); }

// A NaN would pass through std::clamp unchanged, so a non-finite amount becomes 0 before it can be
// stored.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f; }

std::unique_ptr<Component> Text::Clone() const { return std::make_unique<Text>(*this); }

// ---------------------------------------------------------------- Selectable

Selectable::Selectable(const Selectable& other)
    : Component(other, 0),
      normalColor(other.normalColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor),
      highlightedColor(other.highlightedColor),
      preferredFocus(other.preferredFocus),
      interactable_(other.interactable_) {}

// The order of the tests is the priority: a disabled control shows its disabled colour even while
// pressed or hovered, and a press wins over a hover.
UIColor Selectable::CurrentTint() const {
    if (!IsInteractable()) return disabledColor;
    if (pressed_) return pressedColor;
    if (hovered_) return highlightedColor;
    return normalColor;
}

// ---------------------------------------------------------------- Button

std::unique_ptr<Component> Button::Clone() const { return std::make_unique<Button>(*this); }

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

// ---------------------------------------------------------------- Toggle

std::unique_ptr<Component> Toggle::Clone() const {
    auto copy = std::make_unique<Toggle>(*this);
    copy->registered_ = false;  // it joins the group when it is enabled
    copy->live_ = false;
    return copy;
}

// The old group is left before group_ is overwritten, since afterwards nothing here would lead
// back to the list that holds this toggle's pointer.
void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group(); old && registered_) old->UnregisterToggle(*this);
    group_ = newGroup ? newGroup->WeakSelf(newGroup) : WeakRef<ToggleGroup>();
    // Before the toggle is first enabled (a scene still being built) it only remembers
    // the group; OnEnable joins it.
    if (newGroup && live_) {
        newGroup->RegisterToggle(*this);
        // A toggle that arrives switched on wins: the members already on are switched off.
        if (isOn_) newGroup->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group();
    const bool inGroup = g && registered_ && g->isActiveAndEnabled() && isActiveAndEnabled();
    // Refuses to switch off the last toggle that is on, unless the group allows it. The test
    // applies only while both toggle and group are active and enabled.
    if (inGroup && !value && !g->allowSwitchOff) {
        const auto& members = g->toggles();
        const bool anotherOn =
            std::any_of(members.begin(), members.end(), [this](const Toggle* t) { return t != this && t->isOn_; });
        if (!anotherOn) return;  // the group keeps one on
    }
    // Stored before the group is told: the other members can then switch off, because their own
    // check finds this toggle on. The others' handlers therefore run before this toggle's.
    isOn_ = value;
    UpdateCheckmark();
    if (inGroup && value) g->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    // In a group where a click does not switch off, clicking the toggle that is on counts as taken
    // but changes nothing.
    if (const ToggleGroup* g = group(); isOn_ && g && registered_ && !g->clickSwitchesOff) return true;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::UpdateCheckmark() {
    if (checkmark.empty() || !IsAlive()) return;
    if (Transform* mark = transform().Find(checkmark)) mark->gameObject().SetActive(isOn_);
}

// Has to happen before OnEnable, which registers the toggle with whatever group_ points to at that
// moment.
void Toggle::RemapReferences(const CloneMap& map) { group_ = map.Map(group_); }

void Toggle::OnEnable() {
    live_ = true;
    UpdateCheckmark();
    if (ToggleGroup* g = group()) {
        g->RegisterToggle(*this);
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(*this);
    }
}

void Toggle::OnDisable() {
    live_ = false;
    if (ToggleGroup* g = group(); g && registered_) g->UnregisterToggle(*this);
}

// The registered_ test makes this harmless after OnDisable has already left the group.
void Toggle::OnDestroy() {
    if (ToggleGroup* g = group(); g && registered_) g->UnregisterToggle(*this);
}

// ---------------------------------------------------------------- ToggleGroup

std::unique_ptr<Component> ToggleGroup::Clone() const { return std::unique_ptr<Component>(new ToggleGroup(*this)); }

// Calling it again for a member adds no second entry, so both SetGroup and OnEnable may register
// the same toggle.
void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
    toggle.registered_ = true;
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end());
    toggle.registered_ = false;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn_; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn_) on.push_back(t);
    return on;
}

// The members switched off get the same `notify`, so a silent change stays silent across the
// group. Set(false) does not call back here, so there is no recursion between members.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Handlers may change the membership: walk a copy.
    const std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members)
        if (t != &toggle && t->isOn_) t->Set(false, notify);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    // Without this, Set would refuse to switch off the last member that is on. The group's own
    // setting is put back after the loop.
    allowSwitchOff = true;
    const std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) t->Set(false, notify);
    allowSwitchOff = allowed;
}

// With none on, the first registered toggle is switched on; with several on, the earliest
// registered of them stays on.
void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || toggles_.empty()) return;
    std::vector<Toggle*> on = ActiveToggles();
    if (on.empty()) {
        toggles_.front()->SetIsOn(true);
    } else if (on.size() > 1) {
        NotifyToggleOn(*on.front());
    }
}

void ToggleGroup::OnDestroy() {
    // The group's list is going away, so the flags are cleared to keep the toggles from trying to
    // unregister later.
    for (Toggle* t : toggles_) t->registered_ = false;
    toggles_.clear();
}

// ---------------------------------------------------------------- Slider

std::unique_ptr<Component> Slider::Clone() const { return std::make_unique<Slider>(*this); }

float Slider::Constrain(float v) const {
    if (!std::isfinite(v)) v = minValue_;
    // minValue_ may be the larger end, while std::clamp needs its bounds in ascending order.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Constrain(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // Setting the current value again pulls it into the new range: with a value of 2, raising the
    // minimum to 5 in a range up to 10 gives 5 and notifies.
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

// Works for downward ranges too: from 10 to 0, a value of 7 gives (7 - 10) / (0 - 10) = 0.3. An
// empty range gives 0 instead of dividing by zero.
float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    if (!std::isfinite(t)) return;
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::Step(int steps) {
    if (!IsInteractable()) return;
    float step = navigationStep;
    // Without a positive navigationStep, a step is 1 for whole numbers, else a tenth of the range:
    // 0.5 for 0 to 5.
    if (step <= 0.0f) step = wholeNumbers_ ? 1.0f : std::fabs(maxValue_ - minValue_) * 0.1f;
    // The range may run downwards; a step right always moves towards maxValue.
    const float towardsMax = maxValue_ >= minValue_ ? 1.0f : -1.0f;
    SetValue(value_ + static_cast<float>(steps) * step * towardsMax);
}

void Slider::OnPointerDrag(const UIRect& screenRect, float x, float /*y*/) {
    if (!IsInteractable() || screenRect.width <= 0.0f) return;
    // The position across the rectangle becomes the value: x = 150 over a rectangle starting at
    // 100 and 200 wide is 0.25, or 2 on a range of 0 to 8. A pointer dragged past either edge
    // gives that end's value.
    SetNormalizedValue((x - screenRect.x) / screenRect.width);
}

void KeyboardHelp::Refresh() {
    const Input* input = Input::Current();
    const TouchControls* touch = input ? input->touchControls() : nullptr;
    // Without an input layer or touch controls the help stays shown.
    const bool shown = !(touch && touch->shown());
    for (Graphic* g : gameObject().GetComponents<Graphic>())
        if (g->enabled() != shown) g->SetEnabled(shown);
}

}  // namespace engine

// Keyboard and gamepad over the widgets, and controls found by name (UISystem.h).
#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

template <class T>
T* FirstEnabledOn(const GameObject& o) {
    for (T* c : o.GetComponents<T>())
        if (c->enabled()) return c;
    return nullptr;
}

std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t dot = path.find('.', start);
        if (dot == std::string_view::npos) dot = path.size();
        out.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
    return out;
}

// The ancestors of `o` include `qualifiers` in order (outermost first). Matching the
// innermost qualifier at the nearest ancestor that has its name is never worse than a
// farther one, so one walk up suffices.
bool AncestorsMatch(const GameObject& o, const std::vector<std::string_view>& qualifiers) {
    std::size_t left = qualifiers.size();
    for (const Transform* t = o.transform().parent(); t && left > 0; t = t->parent())
        if (t->gameObject().name() == qualifiers[left - 1]) --left;
    return left == 0;
}

// Stick deflections past this move the focus once; it must come back under the lower one
// before it moves it again.
constexpr float kStickPush = 0.6f;
constexpr float kStickRelease = 0.3f;

}  // namespace

// ---------------------------------------------------------------- controls by name

Selectable* UISystem::FindActiveControl(std::string_view path, int* matches) {
    Layout();
    std::vector<std::string_view> qualifiers = Segments(path);
    const std::string_view name = qualifiers.back();
    qualifiers.pop_back();
    Selectable* found = nullptr;
    int count = 0;
    // Drawn last is on top: walk backwards so that the first match is the topmost one.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        const GameObject& o = *it->object;
        if (o.name() != name) continue;
        Selectable* s = FirstEnabledOn<Selectable>(o);
        if (!s || !s->isActiveAndEnabled() || !AncestorsMatch(o, qualifiers)) continue;
        if (!found) found = s;
        ++count;
    }
    if (matches) *matches = count;
    return found;
}

std::optional<UIRect> UISystem::ScreenRectOf(const Selectable& control) const {
    if (const Node* n = NodeOf(control)) return n->screen;
    return std::nullopt;
}

// ---------------------------------------------------------------- focus

std::vector<const UISystem::Node*> UISystem::NavigationCandidates() const {
    std::vector<const Node*> out;
    // Canvases are laid out back to front: the last navigable one with a control is in front.
    for (auto r = canvasRanges_.rbegin(); r != canvasRanges_.rend() && out.empty(); ++r) {
        if (!r->canvas->navigable) continue;
        for (std::size_t i = r->begin; i < r->end; ++i)
            if (const Selectable* s = FirstEnabledOn<Selectable>(*nodes_[i].object); s && s->IsInteractable())
                out.push_back(&nodes_[i]);
    }
    return out;
}

const UISystem::Node* UISystem::EffectiveFocus(const std::vector<const Node*>& candidates) const {
    const Selectable* f = focused_.get();
    for (const Node* n : candidates)
        if (f && &f->gameObject() == n->object) return n;
    return focusVisible_ && !candidates.empty() ? candidates.front() : nullptr;
}

bool UISystem::RevealFocus(const std::vector<const Node*>& candidates) {
    if (focusVisible_) return true;
    // The first key after pointing shows where the focus is and does nothing else: acting
    // on a control the user cannot see would surprise.
    focusVisible_ = true;
    const Node* n = EffectiveFocus(candidates);
    SetFocused(n ? FirstEnabledOn<Selectable>(*n->object) : nullptr);
    return false;
}

void UISystem::SetFocused(Selectable* control) {
    focused_ = control ? control->WeakSelf(control) : WeakRef<Selectable>();
}

bool UISystem::NavigationActive() {
    Layout();
    return !NavigationCandidates().empty();
}

bool UISystem::Navigate(NavDirection direction) {
    Layout();
    const std::vector<const Node*> candidates = NavigationCandidates();
    if (candidates.empty()) return false;
    if (!RevealFocus(candidates)) return true;
    const Node* from = EffectiveFocus(candidates);
    Selectable* current = FirstEnabledOn<Selectable>(*from->object);
    SetFocused(current);
    const bool horizontal = direction == NavDirection::Left || direction == NavDirection::Right;
    const float sign = (direction == NavDirection::Right || direction == NavDirection::Down) ? 1.0f : -1.0f;
    if (auto* slider = dynamic_cast<Slider*>(current); slider && horizontal) {
        slider->Step(static_cast<int>(sign));
        return true;
    }
    // The nearest control on that side; sideways distance counts double so that the
    // neighbour in the same row (or column) wins over a nearer one diagonally off.
    const UIVec2 c = from->screen.center();
    const Node* best = nullptr;
    float bestScore = 0.0f;
    for (const Node* n : candidates) {
        if (n == from) continue;
        const UIVec2 d{n->screen.center().x - c.x, n->screen.center().y - c.y};
        const float along = (horizontal ? d.x : d.y) * sign;
        const float across = std::fabs(horizontal ? d.y : d.x);
        if (along <= 0.5f) continue;
        const float score = along + 2.0f * across;
        if (!best || score < bestScore) {
            best = n;
            bestScore = score;
        }
    }
    if (best) SetFocused(FirstEnabledOn<Selectable>(*best->object));
    return true;
}

bool UISystem::NavigateNext(bool backwards) {
    Layout();
    const std::vector<const Node*> candidates = NavigationCandidates();
    if (candidates.empty()) return false;
    if (!RevealFocus(candidates)) return true;
    const Node* from = EffectiveFocus(candidates);
    const auto at = std::find(candidates.begin(), candidates.end(), from) - candidates.begin();
    const auto size = static_cast<std::ptrdiff_t>(candidates.size());
    const std::ptrdiff_t next = (at + (backwards ? size - 1 : 1)) % size;
    SetFocused(FirstEnabledOn<Selectable>(*candidates[static_cast<std::size_t>(next)]->object));
    return true;
}

bool UISystem::Submit() {
    Layout();
    const std::vector<const Node*> candidates = NavigationCandidates();
    if (candidates.empty()) return false;
    if (!RevealFocus(candidates)) return true;
    Selectable* s = FirstEnabledOn<Selectable>(*EffectiveFocus(candidates)->object);
    SetFocused(s);
    // Sliders have no click: Enter on one does nothing.
    if (!s->TakesDrags()) s->OnPointerClick();
    return true;
}

bool UISystem::Back() {
    if (!NavigationActive()) return false;
    focusVisible_ = true;
    if (onBackRequested.HasSubscribers()) {
        onBackRequested.Invoke();
        return true;
    }
    if (Selectable* back = FindActiveControl("_btnBack"); back && back->IsInteractable()) {
        back->OnPointerClick();
        return true;
    }
    return false;
}

std::optional<UIRect> UISystem::FocusHighlightRect() {
    Layout();
    if (!focusVisible_) return std::nullopt;
    const Node* n = EffectiveFocus(NavigationCandidates());
    if (!n) return std::nullopt;
    return n->screen;
}

void UISystem::DrawFocus(ImDrawList& dl) {
    // Draw() has just laid out.
    if (!focusVisible_) return;
    const Node* n = EffectiveFocus(NavigationCandidates());
    if (!n) return;
    const float pad = focusThickness * 0.5f + 2.0f;
    const UIRect& r = n->screen;
    dl.AddRect(ImVec2(r.x - pad, r.y - pad), ImVec2(r.xMax() + pad, r.yMax() + pad), focusColor.Packed(),
               std::min(r.width, r.height) * 0.15f, 0, focusThickness);
}

// ---------------------------------------------------------------- events

bool UISystem::HandleNavigationEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN: {
        // Held arrows and Tab repeat; Enter and Escape act once per press.
        const bool repeat = e.key.repeat != 0;
        switch (e.key.keysym.scancode) {
        case SDL_SCANCODE_LEFT: Navigate(NavDirection::Left); break;
        case SDL_SCANCODE_RIGHT: Navigate(NavDirection::Right); break;
        case SDL_SCANCODE_UP: Navigate(NavDirection::Up); break;
        case SDL_SCANCODE_DOWN: Navigate(NavDirection::Down); break;
        case SDL_SCANCODE_TAB: NavigateNext((e.key.keysym.mod & KMOD_SHIFT) != 0); break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
            if (!repeat) Submit();
            break;
        case SDL_SCANCODE_ESCAPE:
            if (!repeat) Back();
            break;
        default: break;
        }
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
        switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: Navigate(NavDirection::Left); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: Navigate(NavDirection::Right); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: Navigate(NavDirection::Up); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: Navigate(NavDirection::Down); break;
        case SDL_CONTROLLER_BUTTON_A: Submit(); break;
        case SDL_CONTROLLER_BUTTON_B: Back(); break;
        default: break;
        }
        return true;
    case SDL_CONTROLLERAXISMOTION: {
        const bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
        if (!x && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
        const float v = std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f);
        bool& latched = x ? stickLatchedX_ : stickLatchedY_;
        if (std::fabs(v) < kStickRelease) latched = false;
        if (latched || std::fabs(v) < kStickPush) return true;
        latched = true;
        // SDL's stick y grows downwards, as the screen's does.
        if (x) Navigate(v > 0.0f ? NavDirection::Right : NavDirection::Left);
        else Navigate(v > 0.0f ? NavDirection::Down : NavDirection::Up);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace engine

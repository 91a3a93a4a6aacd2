// Keyboard and gamepad over the widgets, and controls found by name (UISystem.h).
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

// A canvas inside another is laid out and drawn as part of it, but one that is not
// navigable keeps its controls out of the keys' reach all the same (the display over play
// within the menus' canvas).
bool InsideNonNavigableCanvas(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>(); c && !c->navigable) return true;
    return false;
}

// "A.B/C" -> {"A", "B", "C"}.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("./", start);
        if (end == std::string_view::npos) end = path.size();
        out.push_back(path.substr(start, end - start));
        start = end + 1;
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

// How far apart two intervals are (0 when they overlap).
float Gap(float aMin, float aMax, float bMin, float bMax) { return std::max({0.0f, bMin - aMax, aMin - bMax}); }

}  // namespace

// ---------------------------------------------------------------- controls by name

Selectable* UISystem::FindActiveControl(std::string_view path, int* matches) {
    Layout();
    std::vector<std::string_view> qualifiers = Segments(path);
    const std::string_view name = qualifiers.back();
    qualifiers.pop_back();
    Selectable* topmost = nullptr;
    Selectable* usable = nullptr;
    int count = 0;
    // Drawn last is on top: walk backwards so that the first match is the topmost one.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        const GameObject& o = *it->object;
        if (o.name() != name) continue;
        Selectable* s = FirstEnabledOn<Selectable>(o);
        if (!s || !s->isActiveAndEnabled() || !AncestorsMatch(o, qualifiers)) continue;
        if (!topmost) topmost = s;
        if (!usable && Usable(*it)) usable = s;
        ++count;
    }
    if (matches) *matches = count;
    return usable ? usable : topmost;
}

std::optional<UIRect> UISystem::ScreenRectOf(const Selectable& control) const {
    if (const Node* n = NodeOf(control)) return n->screen;
    return std::nullopt;
}

// ---------------------------------------------------------------- focus

bool UISystem::Usable(const Node& node) const {
    Selectable* s = FirstEnabledOn<Selectable>(*node.object);
    if (!s || !s->IsInteractable()) return false;
    const UIVec2 c = node.screen.center();
    // A row that its list has scrolled out of sight is still there for the keys: moving
    // the focus onto it scrolls it into view.
    if (node.clip && !node.clip->Contains(c.x, c.y)) return true;
    return HitTest(c.x, c.y) == s;
}

void UISystem::RevealFocus() {
    if (const Selectable* s = focused_.get()) Reveal(*s);
}

bool UISystem::ScrollPage(int pages) {
    Layout();
    const Node* n = RefreshFocus(NavigationCandidates());
    if (!n) return false;
    // The innermost scroll view around the focus that can move that way.
    for (const Transform* t = n->object->transform().parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>()) break;
        ScrollRect* scroll = FirstEnabledOn<ScrollRect>(t->gameObject());
        if (!scroll || scroll->maxPosition() <= 0.0f) continue;
        const float before = scroll->position();
        // A page less a little, so that the last line of one page opens the next.
        scroll->ScrollBy(static_cast<float>(pages) * scroll->viewHeight() * 0.85f);
        if (scroll->position() != before) return true;
    }
    return false;
}

void UISystem::ScrollIntoView(const Selectable& control) {
    Layout();
    Reveal(control);
    Layout();
}

void UISystem::Reveal(const Selectable& control) {
    const Selectable* s = &control;
    const Node* n = NodeOf(*s);
    if (!n || !n->clip) return;
    // Innermost first: each scroll view brings the control within its own rectangle.
    UIRect r = n->screen;
    for (const Transform* t = s->transform().parent(); t; t = t->parent()) {
        ScrollRect* scroll = FirstEnabledOn<ScrollRect>(t->gameObject());
        if (!scroll || scroll->maxPosition() <= 0.0f) continue;
        const Node* view = NodeOf(t->gameObject());
        if (!view) continue;
        const UIRect& v = view->screen;
        float shift = 0.0f;  // screen pixels the content moves up
        if (r.y < v.y)
            shift = r.y - v.y;
        else if (r.yMax() > v.yMax())
            shift = std::min(r.yMax() - v.yMax(), r.y - v.y);
        const float before = scroll->position();
        scroll->ScrollBy(shift / view->scale);
        r.y -= (scroll->position() - before) * view->scale;
    }
}

std::vector<const UISystem::Node*> UISystem::NavigationCandidates() const {
    std::vector<const Node*> out;
    // Canvases are laid out back to front: the last navigable one with a control is in front.
    for (auto r = canvasRanges_.rbegin(); r != canvasRanges_.rend() && out.empty(); ++r) {
        if (!r->canvas->navigable) continue;
        for (std::size_t i = r->begin; i < r->end; ++i)
            if (Usable(nodes_[i]) && !InsideNonNavigableCanvas(*nodes_[i].object)) out.push_back(&nodes_[i]);
    }
    return out;
}

bool UISystem::IsBackControl(const Node& node) const {
    const Selectable* back = backButton_.get();
    if (back && &back->gameObject() == node.object) return true;
    return node.object->name() == "_btnBack" || node.object->name() == "BtnBack";
}

const UISystem::Node* UISystem::RefreshFocus(const std::vector<const Node*>& candidates) {
    const Selectable* current = focused_.get();
    const Node* kept = nullptr;
    const Node* preferred = nullptr;
    const Node* newlyPreferred = nullptr;
    for (const Node* n : candidates) {
        const Selectable* s = FirstEnabledOn<Selectable>(*n->object);
        if (s == current) kept = n;
        if (!s->preferredFocus) continue;
        if (!preferred) preferred = n;
        const bool isNew =
            std::find(lastCandidates_.begin(), lastCandidates_.end(), n->object) == lastCandidates_.end();
        if (!newlyPreferred && isNew) newlyPreferred = n;
    }
    lastCandidates_.clear();
    for (const Node* n : candidates) lastCandidates_.push_back(n->object);

    // Without a preferred one, the first control that is not the way back: Escape is
    // there for that, and Enter on a screen just opened should not leave it.
    const Node* first = nullptr;
    for (const Node* n : candidates)
        if (!IsBackControl(*n)) {
            first = n;
            break;
        }
    if (!first && !candidates.empty()) first = candidates.front();
    const Node* chosen = newlyPreferred ? newlyPreferred : kept ? kept : preferred ? preferred : first;
    Selectable* s = chosen ? FirstEnabledOn<Selectable>(*chosen->object) : nullptr;
    focused_ = s ? s->WeakSelf(s) : WeakRef<Selectable>();
    return chosen;
}

void UISystem::SetFocused(Selectable* control) {
    if (!control) {
        focused_ = WeakRef<Selectable>();
        return;
    }
    Layout();
    const std::vector<const Node*> candidates = NavigationCandidates();
    for (const Node* n : candidates)
        if (n->object == &control->gameObject()) {
            // Catch up first so that a preferred control appearing now does not take the
            // focus from the one chosen here.
            RefreshFocus(candidates);
            focused_ = control->WeakSelf(control);
            return;
        }
}

Selectable* UISystem::focused() {
    Layout();
    const Node* n = RefreshFocus(NavigationCandidates());
    return n ? FirstEnabledOn<Selectable>(*n->object) : nullptr;
}

void UISystem::SetBackButton(Selectable* control) {
    backButton_ = control ? control->WeakSelf(control) : WeakRef<Selectable>();
}

bool UISystem::NavigationActive() {
    Layout();
    return !NavigationCandidates().empty();
}

std::vector<Selectable*> UISystem::NavigableControls() {
    Layout();
    std::vector<Selectable*> out;
    for (const Node* n : NavigationCandidates()) out.push_back(FirstEnabledOn<Selectable>(*n->object));
    return out;
}

bool UISystem::Navigate(NavDirection direction) {
    focusOutlined_ = true;
    Layout();
    const std::vector<const Node*> candidates = NavigationCandidates();
    const Node* from = RefreshFocus(candidates);
    if (!from) return false;
    Selectable* current = FirstEnabledOn<Selectable>(*from->object);
    const bool horizontal = direction == NavDirection::Left || direction == NavDirection::Right;
    const float sign = (direction == NavDirection::Right || direction == NavDirection::Down) ? 1.0f : -1.0f;
    if (auto* slider = dynamic_cast<Slider*>(current); slider && horizontal) {
        slider->Step(static_cast<int>(sign));
        return true;
    }
    // The nearest control on that side. Being off to the side costs three times as much as
    // being farther on: the neighbour in the same row (or column) wins over a nearer one
    // diagonally off, and controls that overlap the row count as in it. Controls outside
    // the row more than 45 degrees off come only when there is nothing nearer the line.
    const UIRect& f = from->screen;
    const UIVec2 c = f.center();
    const Node* best = nullptr;
    float bestScore = 0.0f;
    bool bestSteep = false;
    for (const Node* n : candidates) {
        if (n == from) continue;
        const UIRect& r = n->screen;
        const float along = (horizontal ? r.center().x - c.x : r.center().y - c.y) * sign;
        if (along <= 0.5f) continue;
        const float gap = horizontal ? Gap(f.y, f.yMax(), r.y, r.yMax()) : Gap(f.x, f.xMax(), r.x, r.xMax());
        const float offset = std::fabs(horizontal ? r.center().y - c.y : r.center().x - c.x);
        const bool steep = gap > 0.0f && along < offset;
        const float score = along + 3.0f * gap + 0.1f * offset;
        if (!best || steep < bestSteep || (steep == bestSteep && score < bestScore)) {
            best = n;
            bestScore = score;
            bestSteep = steep;
        }
    }
    if (!best) return false;  // nothing further that way
    Selectable* next = FirstEnabledOn<Selectable>(*best->object);
    focused_ = next->WeakSelf(next);
    RevealFocus();
    return true;
}

bool UISystem::NavigateNext(bool backwards) {
    focusOutlined_ = true;
    Layout();
    const std::vector<const Node*> candidates = NavigationCandidates();
    const Node* from = RefreshFocus(candidates);
    if (!from) return false;
    const auto at = std::find(candidates.begin(), candidates.end(), from) - candidates.begin();
    const auto size = static_cast<std::ptrdiff_t>(candidates.size());
    const std::ptrdiff_t next = (at + (backwards ? size - 1 : 1)) % size;
    Selectable* s = FirstEnabledOn<Selectable>(*candidates[static_cast<std::size_t>(next)]->object);
    focused_ = s->WeakSelf(s);
    RevealFocus();
    return true;
}

bool UISystem::Submit() {
    Layout();
    const Node* n = RefreshFocus(NavigationCandidates());
    if (!n) return false;
    Selectable* s = FirstEnabledOn<Selectable>(*n->object);
    // Sliders have no click: Enter on one does nothing.
    if (s->TakesDrags()) return false;
    s->OnPointerClick();
    return true;
}

Selectable* UISystem::FindOnNavigableCanvas(std::string_view name) {
    // Layout is current (Back lays out). Topmost first, as a pointer would reach them.
    for (auto r = canvasRanges_.rbegin(); r != canvasRanges_.rend(); ++r) {
        if (!r->canvas->navigable) continue;
        for (std::size_t i = r->end; i-- > r->begin;) {
            if (nodes_[i].object->name() != name || InsideNonNavigableCanvas(*nodes_[i].object)) continue;
            Selectable* s = FirstEnabledOn<Selectable>(*nodes_[i].object);
            if (s && s->IsInteractable()) return s;
        }
    }
    return nullptr;
}

bool UISystem::Back() {
    if (!NavigationActive()) return false;
    if (Selectable* back = backButton_.get(); back && back->IsInteractable()) {
        back->OnPointerClick();
        return true;
    }
    if (onBackRequested.HasSubscribers()) {
        onBackRequested.Invoke();
        return true;
    }
    for (const char* name : {"_btnBack", "BtnBack"})
        if (Selectable* back = FindOnNavigableCanvas(name)) {
            back->OnPointerClick();
            return true;
        }
    return false;
}

std::optional<UIRect> UISystem::FocusHighlightRect() {
    Layout();
    const Node* n = RefreshFocus(NavigationCandidates());
    if (!n || !showFocus || !focusOutlined_) return std::nullopt;
    return n->screen;
}

void UISystem::DrawFocus(ImDrawList& dl) {
    // Draw() has just laid out.
    const Node* n = RefreshFocus(NavigationCandidates());
    if (!n || !showFocus || !focusOutlined_) return;
    const float pad = focusThickness * 0.5f + 2.0f;
    const UIRect& r = n->screen;
    // A row scrolled partly out of its list keeps its outline inside the list's box.
    const float edge = pad + focusThickness;
    if (n->clip)
        dl.PushClipRect(ImVec2(n->clip->x - edge, n->clip->y - edge),
                        ImVec2(n->clip->xMax() + edge, n->clip->yMax() + edge), true);
    dl.AddRect(ImVec2(r.x - pad, r.y - pad), ImVec2(r.xMax() + pad, r.yMax() + pad), focusColor.Packed(),
               std::min(r.width, r.height) * 0.15f, 0, focusThickness);
    if (n->clip) dl.PopClipRect();
}

}  // namespace engine

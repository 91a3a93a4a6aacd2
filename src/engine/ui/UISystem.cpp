/*
 * Turns the active canvases of the scene into a flat list of screen rectangles, routes presses,
 * drags and wheel turns through that list, and draws widgets with ImGui draw lists. Layout
 * rebuilds nodes_ from nothing with parents ahead of their children, and hit tests walk it
 * backwards to meet the topmost widget first. A press lives as a Capture from PointerDown to
 * PointerUp, and that record decides whether the release is a click, the end of a slider drag or
 * the end of a list drag. Pointers into nodes_ last only until the next layout, so captures copy
 * what they need. Picking a font needs the atlas made by EnsureFonts, which is built once on first
 * use.
 */
#include "engine/ui/UISystem.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/services/Assets.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/FontFile.h"

namespace engine {
namespace {

UISystem* g_current = nullptr;

constexpr float kPi = 3.14159265358979f;

// Font sizes baked into the atlas; texts pick the nearest one at or above their size
// (scaling glyphs down stays crisp, scaling them up blurs).
constexpr float kFontSizes[] = {18.0f, 32.0f, 64.0f};

// Latin-1 and Latin Extended-A (the names of European footballers) and the common
// punctuation of General Punctuation (dashes, quotes, ellipsis), and the few symbols menus
// draw as icons: arrows, play and back triangles, a star, a gear, ticks and crosses.
const ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2010, 0x2027, 0x2030, 0x203A, 0x2190, 0x2199, 0x21C4,
                                0x21C6, 0x25B2, 0x25C0, 0x2605, 0x2605, 0x2699, 0x2699, 0x2713, 0x2716, 0};

// Corner radius of the "panel" shape, as a share of the screen height.
constexpr float kPanelCorner = 14.0f / 720.0f;

ImVec2 V(float x, float y) { return ImVec2(x, y); }

// A disabled component counts as absent, so a disabled group does not pad, a disabled scroll view
// does not scroll and a disabled Selectable does not take presses. With several enabled ones, the
// first in component order wins.
template <class T>
T* FirstEnabled(const GameObject& o) {
    for (T* c : o.GetComponents<T>())
        if (c->enabled()) return c;
    return nullptr;
}

// Where a ray from the centre of a rectangle at angle `a` leaves it.
ImVec2 RectEdgePoint(const UIRect& r, float a) {
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    const float dx = std::cos(a), dy = std::sin(a);
    // The direction has length one, so t is the distance to the nearer of the two side lines the
    // ray meets. For a 200 by 100 rectangle at 45 degrees the sides lie at 141.4 and 70.7, t is
    // 70.7 and the point is 50 right of and 50 below the centre. A direction component near zero
    // never meets its side and is left out, which avoids dividing by almost nothing.
    float t = FLT_MAX;
    if (std::fabs(dx) > 1e-6f) t = std::min(t, hw / std::fabs(dx));
    if (std::fabs(dy) > 1e-6f) t = std::min(t, hh / std::fabs(dy));
    const UIVec2 c = r.center();
    return V(c.x + dx * t, c.y + dy * t);
}

}  // namespace

// previous_ takes the old g_current before the body replaces it, so systems nest: when the newest
// one is destroyed, the one before it becomes current again.
UISystem::UISystem() : fontPath(AssetPath("fonts/DejaVuSans.ttf")), previous_(g_current) { g_current = this; }

UISystem::~UISystem() {
    // Runs first so that the window's leave callback is called while the renderer and the ImGui
    // context still exist.
    Detach();
    // Before the ImGui context goes: the renderer still holds the font's texture.
    renderer_.reset();
    if (imgui_) ImGui::DestroyContext(imgui_);
    if (g_current == this) g_current = previous_;
}

UISystem* UISystem::Current() { return g_current; }

void UISystem::SetScreenSize(int width, int height) {
    // A size with a zero or negative side is ignored and the last good one stays, since layout
    // divides the screen into canvas units and works out scales from it.
    if (width > 0 && height > 0) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
}

void UISystem::Detach() {
    // The callback is emptied before it runs, so a second Detach, or one made from inside the
    // callback, does not run it again. window_ is cleared afterwards and is still set during the
    // call.
    if (leaveWindow_) std::exchange(leaveWindow_, nullptr)();
    window_ = nullptr;
}

// ---------------------------------------------------------------- layout

void UISystem::Layout() {
    // Everything derived from the last layout goes first, even when no engine exists. Hit tests
    // then find nothing instead of stale object pointers.
    nodes_.clear();
    canvasRanges_.clear();
    scrollBars_.clear();
    clip_.reset();
    if (!Engine::Exists()) return;
    // The list is a member so that its storage is reused from one layout to the next.
    std::vector<Canvas*>& canvases = layoutCanvases_;
    canvases.clear();
    canvasCache_.ForEachActive([&canvases](Canvas& c) {
        if (!c.enabled()) return;
        // A canvas inside another is laid out as part of it.
        const Transform* parent = c.transform().parent();
        if (parent && parent->gameObject().GetComponentInParent<Canvas>()) return;
        canvases.push_back(&c);
    });
    // Canvases with a higher sortingOrder get later nodes and so lie on top for hit tests. The
    // sort is stable so that equal orders keep the sequence in which the cache listed them,
    // instead of swapping places between layouts.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    const float w = static_cast<float>(screenWidth_);
    const float h = static_cast<float>(screenHeight_);
    for (Canvas* c : canvases) {
        const float scale = c->ScaleFor(w, h);
        c->scaleFactor_ = scale;
        const std::size_t begin = nodes_.size();
        narrow_ = c->NarrowFor(w, h);
        // Layout works in canvas units and multiplies back to pixels per node: a 1920 by 1080
        // screen at scale 1.5 gives a root rectangle of 1280 by 720. narrow_ has to be set before
        // this call because the recursion reads it for each child.
        LayoutObject(c->gameObject(), UIRect{0.0f, 0.0f, w / scale, h / scale}, scale);
        // The range is half open: begin is the canvas's own node, and the end is one past its last
        // descendant.
        canvasRanges_.push_back(CanvasRange{c, begin, nodes_.size()});
    }
}

namespace {

std::optional<UIRect> Intersect(const std::optional<UIRect>& clip, const UIRect& r) {
    // No clip means unlimited, so the result is r itself. Rectangles that do not meet give a zero
    // size rather than an empty optional, which would read as unclipped: a clip from 0 to 100
    // against 150 to 200 gives a width of max(0, 100 - 150) = 0.
    if (!clip) return r;
    const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
    const float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
    return UIRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void UISystem::LayoutObject(GameObject& o, const UIRect& given, float scale) {
    // A canvas inside another decides for its own widgets whether the screen is narrow,
    // and may keep a scale of its own over the whole screen.
    const bool outerNarrow = narrow_;
    // narrow_ and clip_ are shared by the whole recursion. They are saved here and put back at the
    // end so that what this object changes reaches its descendants but not its siblings; any early
    // return added below must restore them too. scale is passed by value and needs no restoring.
    const std::optional<UIRect> outerClip = clip_;
    UIRect rect = given;
    const float w = static_cast<float>(screenWidth_), h = static_cast<float>(screenHeight_);
    if (Canvas* inner = o.GetComponent<Canvas>(); inner && inner->transform().parent()) {
        if (inner->narrowBelowAspect > 0.0f) narrow_ = inner->NarrowFor(w, h);
        if (inner->ownScale) {
            scale = inner->ScaleFor(w, h);
            inner->scaleFactor_ = scale;
            // With a scale of its own the canvas drops the rectangle its parent gave it and spans
            // the whole screen, measured in its own units.
            rect = UIRect{0.0f, 0.0f, w / scale, h / scale};
        }
    }
    if (RectTransform* rt = o.GetComponent<RectTransform>()) {
        rt->rect_ = rect;
        rt->screenRect_ = rect.Scaled(scale);
    }
    // An index, not a pointer, because the vector grows and may move while the children are laid
    // out.
    const std::size_t self = nodes_.size();
    // Pushed before the children so that they come later and lie on top. The clip stored is the
    // one from outside: a scroll view's own node is cut by the views around it, not by itself.
    nodes_.push_back(Node{&o, rect.Scaled(scale), scale, clip_});
    LayoutGroup* group = FirstEnabled<LayoutGroup>(o);
    UIRect inside = rect;
    if (group) {
        inside.x += group->paddingLeft;
        inside.y += group->paddingTop;
        inside.width -= group->paddingLeft + group->paddingRight;
        inside.height -= group->paddingTop + group->paddingBottom;
    }
    float cursor = 0.0f;
    // Children of children are reached by recursion; the list may not change meanwhile
    // (layout calls no game code). A scroll view places all its children before laying any
    // out (its content's extent moves them); elsewhere each is laid out once placed.
    ScrollRect* scroll = FirstEnabled<ScrollRect>(o);
    std::vector<std::pair<GameObject*, UIRect>> placed;
    for (Transform* child : o.transform().children()) {
        GameObject& co = child->gameObject();
        // A skipped child drops out with its whole subtree: without nodes it can be neither drawn
        // nor hit. It also never reaches ChildRect, so a layout group leaves no gap for it.
        if (!co.activeSelf() || co.IsDestroyed()) continue;
        RectTransform* crt = co.GetComponent<RectTransform>();
        if (crt && !crt->ShownFor(narrow_)) continue;
        UIRect cr;
        // A group decides the place itself and takes just a size from the child, with the padded
        // inner area standing in when there is no RectTransform. Without a group the child's
        // Compute decides, and a child lacking a RectTransform fills its parent.
        if (group)
            cr = group->ChildRect(inside, cursor, crt ? crt->SizeFor(narrow_) : UIVec2{inside.width, inside.height});
        else
            cr = crt ? crt->Compute(rect, narrow_) : rect;
        if (scroll)
            placed.emplace_back(&co, cr);
        else
            LayoutObject(co, cr, scale);
    }
    if (scroll) {
        // A child that covers the view exactly is a background: it stays put while the rest
        // scrolls and does not count towards the content's height. The small tolerance absorbs
        // rounding in the computed rectangles.
        const auto backdrop = [&rect](const UIRect& r) {
            constexpr float e = 0.01f;
            return std::fabs(r.x - rect.x) < e && std::fabs(r.y - rect.y) < e && std::fabs(r.width - rect.width) < e &&
                   std::fabs(r.height - rect.height) < e;
        };
        // Both bounds start at the view's top edge, so a gap above the first child counts as
        // content and scrolls along, while children reaching above the view extend the content
        // upwards.
        float top = rect.y, bottom = rect.y;
        for (const auto& [co, cr] : placed)
            if (!backdrop(cr)) top = std::min(top, cr.y), bottom = std::max(bottom, cr.yMax());
        if (group) bottom += group->paddingBottom;
        scroll->viewHeight_ = rect.height;
        scroll->contentHeight_ = bottom - top;
        // For a view at y 100 that is 200 high and children reaching down to 420, the content is
        // 320 high and max_ is 120. At position 50 the shift is -50, so a child placed at 180 ends
        // up at 130.
        scroll->max_ = std::max(0.0f, scroll->contentHeight_ - scroll->viewHeight_);
        // The position is set again once max_ is renewed, as the content may have shrunk since the
        // last layout, and before the shift below reads it.
        scroll->SetPosition(scroll->position_);
        const float shift = (rect.y - top) - scroll->position_;
        for (auto& [co, cr] : placed)
            if (!backdrop(cr)) cr.y += shift;
        // Set after this object's own node was pushed and before its children are laid out.
        // Intersecting with the clip already in force keeps a list inside a sheet from showing
        // beyond the sheet.
        clip_ = Intersect(clip_, rect.Scaled(scale));
    }
    for (const auto& [co, cr] : placed) LayoutObject(*co, cr, scale);
    // Recorded after the children, so the second index is one past the last node of the content. A
    // view whose content fits gets no bar.
    if (scroll && scroll->max_ > 0.0f) scrollBars_.push_back(ScrollBar{scroll, self, nodes_.size()});
    narrow_ = outerNarrow;
    clip_ = outerClip;
}

std::optional<UIRect> UISystem::VisibleRectOf(const GameObject& object) const {
    // Answers from the last layout without running a new one. An empty result means either that
    // the object has no node, for instance because it is inactive, or that clipping hides it
    // entirely.
    for (const Node& n : nodes_) {
        if (n.object != &object) continue;
        if (!n.clip) return n.screen;
        const std::optional<UIRect> r = Intersect(n.clip, n.screen);
        if (r->width <= 0.0f || r->height <= 0.0f) return std::nullopt;
        return r;
    }
    return std::nullopt;
}

std::vector<GameObject*> UISystem::LaidOutObjects() const {
    std::vector<GameObject*> out;
    out.reserve(nodes_.size());
    for (const Node& n : nodes_) out.push_back(n.object);
    return out;
}

const UISystem::Node* UISystem::NodeOf(const Selectable& s) const { return NodeOf(s.gameObject()); }

const UISystem::Node* UISystem::NodeOf(const GameObject& o) const {
    // The result points into nodes_ and is stale after the next layout, including the one that
    // SelectableAt runs.
    for (const Node& n : nodes_)
        if (n.object == &o) return &n;
    return nullptr;
}

// ---------------------------------------------------------------- pointers

Selectable* UISystem::SelectableAt(float x, float y) {
    // Fresh rectangles first, so that the answer fits what the game has moved, shown or hidden
    // since the last layout. Node pointers taken before this call are no longer valid.
    Layout();
    return HitTest(x, y);
}

Selectable* UISystem::HitTest(float x, float y) const {
    // Backwards, because later nodes are drawn on top. The first one that shows at the point and
    // catches pointers settles the answer, even when that answer is null.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        const GameObject& o = *it->object;
        bool catches = FirstEnabled<Selectable>(o) != nullptr;
        if (!catches)
            for (Graphic* g : o.GetComponents<Graphic>()) catches = catches || (g->enabled() && g->raycastTarget);
        if (!catches || !it->Shows(x, y)) continue;
        // The click belongs to the nearest clickable widget on this object or above it; a
        // plain picture on top swallows it.
        for (const Transform* t = &o.transform(); t; t = t->parent()) {
            // A widget that is not interactable gives null instead of letting the search go on, so
            // a greyed-out button still blocks what lies beneath it. The canvas object itself is
            // looked at before the walk stops there.
            if (Selectable* s = FirstEnabled<Selectable>(t->gameObject())) return s->IsInteractable() ? s : nullptr;
            if (t->gameObject().GetComponent<Canvas>()) break;
        }
        return nullptr;
    }
    return nullptr;
}

void UISystem::SetHovered(Selectable* s) {
    // The reference is weak because the hovered widget may be destroyed between two moves; then
    // there is no flag left to clear.
    if (Selectable* old = hovered_.get(); old && old != s) old->hovered_ = false;
    hovered_ = s ? s->WeakSelf(s) : WeakRef<Selectable>();
    if (s) s->hovered_ = true;
}

bool UISystem::PointerDown(std::int64_t pointer, float x, float y) {
    // A pointer that went down twice lost its release somewhere: forget the first press.
    captures_.erase(std::remove_if(captures_.begin(), captures_.end(),
                                   [pointer](const Capture& c) {
                                       if (c.pointer != pointer) return false;
                                       if (Selectable* s = c.target.get()) s->pressed_ = false;
                                       return true;
                                   }),
                    captures_.end());
    // Pointing hides the keyboard's outline.
    focusOutlined_ = false;
    // This runs the layout that ScrollViewAt and NodeOf below read, so it has to come first.
    Selectable* s = SelectableAt(x, y);
    // A slider keeps its drags; elsewhere in a scroll view a press may turn into a drag
    // of the list.
    ScrollRect* scroll = s && s->TakesDrags() ? nullptr : ScrollViewAt(x, y);
    if (!s && !scroll) return false;
    Capture capture;
    capture.pointer = pointer;
    if (scroll) {
        capture.scroll = scroll->WeakSelf(scroll);
        capture.startY = y;
        capture.startPosition = scroll->position();
        const Node* view = nullptr;
        for (const Node& n : nodes_)
            if (n.object == &scroll->gameObject()) view = &n;
        // Kept with the press to turn finger travel in pixels into list units later, when the node
        // may be gone.
        capture.scale = view ? view->scale : 1.0f;
    }
    if (s) {
        // What was pressed has the keyboard's focus from now on.
        SetFocused(s);
        const Node* node = NodeOf(*s);
        // Copied by value because layouts rebuild nodes_ during the drag. A slider therefore
        // measures the whole drag against the rectangle it had when pressed.
        capture.screen = node ? node->screen : UIRect{};
        capture.target = s->WeakSelf(s);
        s->pressed_ = true;
    }
    captures_.push_back(capture);
    // The press itself counts as the first drag step, so a slider responds at the pressed point
    // before the pointer moves.
    if (s && s->TakesDrags()) s->OnPointerDrag(capture.screen, x, y);
    return true;
}

ScrollRect* UISystem::ScrollViewAt(float x, float y) const {
    // The topmost widget that catches pointers there decides: a panel over the list keeps
    // the list still. Over nothing that catches, the innermost scroll view there.
    const Node* hit = nullptr;
    // Runs no layout of its own: PointerDown and WheelAt have just made one. Besides the widgets
    // that catch pointers, an enabled scroll view also ends the search, so the bare space between
    // rows still belongs to its list.
    for (auto it = nodes_.rbegin(); it != nodes_.rend() && !hit; ++it) {
        if (!it->Shows(x, y)) continue;
        bool catches = FirstEnabled<Selectable>(*it->object) != nullptr;
        for (Graphic* g : it->object->GetComponents<Graphic>()) catches = catches || (g->enabled() && g->raycastTarget);
        if (catches || FirstEnabled<ScrollRect>(*it->object)) hit = &*it;
    }
    if (!hit) return nullptr;
    for (const Transform* t = &hit->object->transform(); t; t = t->parent()) {
        // Views whose content fits are passed over, so a short list inside a long sheet lets the
        // drag move the sheet.
        if (ScrollRect* r = FirstEnabled<ScrollRect>(t->gameObject()); r && r->maxPosition() > 0.0f) return r;
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

bool UISystem::WheelAt(float x, float y, float notches) {
    Layout();
    // A list at its end hands the wheel on to the scroll view around it (a sheet holding
    // the list), so that the wheel never stops dead over a list.
    for (ScrollRect* scroll = ScrollViewAt(x, y); scroll;) {
        const float before = scroll->position();
        scroll->ScrollBy(-notches * scroll->wheelStep);
        // Comparing the positions is how an end is noticed: if the step changed nothing, the loop
        // goes on to the next scrollable view outwards, up to the canvas. False at the end means
        // that no view moved.
        if (scroll->position() != before) return true;
        ScrollRect* outer = nullptr;
        for (const Transform* t = scroll->transform().parent(); t && !outer; t = t->parent()) {
            if (t->gameObject().GetComponent<Canvas>()) break;
            if (ScrollRect* r = FirstEnabled<ScrollRect>(t->gameObject()); r && r->maxPosition() > 0.0f) outer = r;
        }
        scroll = outer;
    }
    return false;
}

void UISystem::PointerMove(std::int64_t pointer, float x, float y) {
    // Only the mouse hovers. A finger's move skips this and goes straight to the presses it holds.
    if (pointer == kMousePointer) {
        mouseX_ = x;
        mouseY_ = y;
        SetHovered(SelectableAt(x, y));
    }
    // A finger's wobble on a row is still a press; past this (screen pixels) it drags the list.
    constexpr float kDragSlop = 12.0f;
    for (Capture& c : captures_) {
        if (c.pointer != pointer) continue;
        if (Selectable* s = c.target.get(); s && s->TakesDrags()) s->OnPointerDrag(c.screen, x, y);
        ScrollRect* scroll = c.scroll.get();
        if (!scroll) continue;
        if (!c.dragging && std::fabs(y - c.startY) > kDragSlop) {
            c.dragging = true;
            // From here the press belongs to the list: the widget under the finger stops looking
            // pressed, and PointerUp sees the dragging flag and does not click.
            if (Selectable* s = c.target.get()) s->pressed_ = false;
        }
        // Always computed from where the press began, not step by step, so bringing the finger
        // back brings the list back and no error builds up. From position 100 at scale 2, a move
        // up from y 300 to 240 gives 100 + 60 / 2 = 130.
        if (c.dragging) scroll->SetPosition(c.startPosition - (y - c.startY) / c.scale);
    }
}

bool UISystem::PointerUp(std::int64_t pointer, float x, float y) {
    auto it =
        std::find_if(captures_.begin(), captures_.end(), [pointer](const Capture& c) { return c.pointer == pointer; });
    if (it == captures_.end()) return false;
    // The capture is copied out and erased before the click, because the click handler may run
    // code that presses or releases pointers and would change captures_ under the iterator.
    WeakRef<Selectable> target = it->target;
    const bool dragged = it->dragging;
    captures_.erase(it);
    if (dragged) return true;  // the list moved: nothing is clicked
    Selectable* s = target.get();
    // Null when the press began on bare list space and never became a drag, or when the widget was
    // destroyed while held.
    if (!s) return false;
    s->pressed_ = false;
    // A slider did its work during the drag, so its release is handled wherever it happens and
    // never counts as a click.
    if (s->TakesDrags()) return true;
    // Hit tested against a new layout, so a widget that has been hidden, covered or made
    // non-interactable since the press is not clicked either.
    if (SelectableAt(x, y) != s) return false;  // slid off before letting go
    s->OnPointerClick();
    return true;
}

bool UISystem::ClickAt(float x, float y) {
    // A pointer id of its own, so that a click from code never ends a real press.
    constexpr std::int64_t kClickPointer = -2;
    // Both halves use the same point, so the drag threshold is never passed. A click on bare list
    // space still returns false, because the press is taken but the release finds no widget.
    if (!PointerDown(kClickPointer, x, y)) return false;
    return PointerUp(kClickPointer, x, y);
}

void UISystem::Render() {
    // With a window attached this does nothing; without one it keeps layout and focus up to date
    // so that menus can be driven with no drawing at all.
    if (window_) return;
    Layout();
    // As drawing would: the focus follows the menus shown even when no key is pressed.
    RefreshFocus(NavigationCandidates());
}

void UISystem::OnSceneUnloading(Scene& /*scene*/) {
    // Nodes point at objects; the next layout rebuilds them.
    nodes_.clear();
    canvasRanges_.clear();
    lastCandidates_.clear();
}

// ---------------------------------------------------------------- fonts and textures

void UISystem::EnsureFonts() {
    if (imgui_) {
        ImGui::SetCurrentContext(imgui_);
        return;
    }
    std::string path = fontPath;
    std::error_code ec;
    // The error_code form does not throw: a missing or unreadable path just counts as no file, and
    // the fallback is tried.
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Warning("font " + path + " not found; using the system's DejaVu Sans");
        path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    }
    // Before ImGui sees it: a damaged font stops ImGui on an assertion.
    if (std::filesystem::is_regular_file(path, ec)) CheckFontFile(path);

    imgui_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(imgui_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ImGui's own is kept between runs
    io.LogFilename = nullptr;
    // Tells ImGui that the renderer honours the vertex offset of each draw command, which lets one
    // draw list hold more vertices than 16-bit indices can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.BackendRendererName = "elevens";

    // FontFor takes the first font that is large enough, so fonts_ must stay in the rising order
    // of kFontSizes.
    for (float size : kFontSizes) {
        ImFontConfig cfg;
        cfg.OversampleH = 1;  // the sizes are large: no need to triple the atlas
        cfg.OversampleV = 1;
        cfg.PixelSnapH = false;
        // ImGui keeps the pointer to the glyph ranges until the atlas is built, so the table must
        // outlive this function. It holds inclusive pairs of first and last code point, closed by
        // a zero.
        ImFont* f = std::filesystem::is_regular_file(path, ec)
                        ? io.Fonts->AddFontFromFileTTF(path.c_str(), size, &cfg, kGlyphRanges)
                        : nullptr;
        if (!f) {
            Log::Error("cannot load the font " + path + "; texts use ImGui's built-in font");
            // One failed size discards them all: clearing the atlas frees the fonts added so far,
            // so the pointers in fonts_ have to go with them. The built-in font then leaves
            // exactly one entry, which keeps FontFor's use of back() valid.
            fonts_.clear();
            io.Fonts->Clear();
            fonts_.push_back(io.Fonts->AddFontDefault());
            break;
        }
        fonts_.push_back(f);
    }
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);  // builds the atlas (no GL needed)
}

ImFont* UISystem::FontFor(float pixelSize) const {
    // The factor lets a font be stretched by up to about a ninth before the next one is taken: 19
    // pixels still uses the 18 font, 25 uses the 32 one, and 80 finds none large enough and gets
    // the last, 64. fonts_ must not be empty, so EnsureFonts has to have run.
    for (ImFont* f : fonts_)
        if (f->FontSize >= pixelSize * 0.9f) return f;
    return fonts_.back();
}

void UISystem::RegisterSprite(const std::string& name, unsigned texture, UIVec2 uv0, UIVec2 uv1) {
    // A repeated name replaces the earlier entry. DrawShape looks here before its built-in shapes,
    // so a picture registered as "panel" takes that shape's place.
    sprites_[name] = Sprite{texture, uv0, uv1};
}

void UISystem::BreakLines(ImFont* font, float size, const std::string& text, float wrapWidth,
                          std::vector<Line>& out) const {
    // The lines hold pointers into text, which must stay alive and unchanged while they are used.
    // There is at least one line: empty text gives one of width 0, and "a" followed by a newline
    // gives two.
    out.clear();
    const char* p = text.data();
    const char* end = text.data() + text.size();
    const float scale = size / font->FontSize;
    while (p <= end) {
        const char* nl = std::find(p, end, '\n');
        // One paragraph, broken at spaces when it does not fit.
        const char* s = p;
        // The body runs once even for an empty paragraph, which is what gives blank lines their
        // height.
        do {
            const char* e = nl;
            if (wrapWidth > 0.0f && s < nl) {
                const char* w = font->CalcWordWrapPositionA(scale, s, nl, wrapWidth);
                // Without this step s would never advance and the loop would not end.
                if (w == s) w = s + 1;  // a single glyph wider than the box still shows
                e = std::min(w, nl);
            }
            const float width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, s, e).x;
            out.push_back(Line{s, e, width});
            // Spaces at a break are dropped so that the next line starts with a word. Those at the
            // start of a paragraph stay, since s begins there.
            s = e;
            while (s < nl && *s == ' ') ++s;
        } while (s < nl);
        if (nl == end) break;
        p = nl + 1;
    }
}

UIVec2 UISystem::MeasureText(std::string_view text, float pixelSize, float wrapWidth) {
    EnsureFonts();
    const std::string copy(text);
    ImFont* font = FontFor(pixelSize);
    std::vector<Line> lines;
    BreakLines(font, pixelSize, copy, wrapWidth, lines);
    float w = 0.0f;
    for (const Line& l : lines) w = std::max(w, l.width);
    // The height is the number of lines times the font size. A Text's lineSpacing is not part of
    // it, whereas DrawText multiplies by it.
    return {w, static_cast<float>(lines.size()) * pixelSize};
}

// ---------------------------------------------------------------- drawing

void UISystem::DrawScrollBar(ImDrawList& dl, const ScrollBar& bar) {
    // A thin track at the right edge with a thumb as long as the share that shows: the
    // list goes on beyond its box.
    const Node& view = nodes_[bar.node];
    const ScrollRect& s = *bar.scroll;
    // Guards the division below.
    if (s.contentHeight() <= 0.0f) return;
    const UIRect& r = view.screen;
    const float w = std::max(3.0f, 5.0f * view.scale), x = r.xMax() - w - 1.0f;
    // The lower limit keeps the thumb visible on very long lists.
    const float share = std::clamp(s.viewHeight() / s.contentHeight(), 0.08f, 1.0f);
    const float thumb = r.height * share;
    // The thumb travels over the part of the track it does not cover. With 200 of 800 units
    // showing on a track 200 pixels high, the thumb is 50 long, and at position 300 of 600 it
    // starts 150 * 0.5 = 75 below the top.
    const float y = r.y + (r.height - thumb) * (s.maxPosition() > 0.0f ? s.position() / s.maxPosition() : 0.0f);
    if (view.clip) dl.PushClipRect(V(view.clip->x, view.clip->y), V(view.clip->xMax(), view.clip->yMax()), true);
    dl.AddRectFilled(V(x, r.y), V(x + w, r.yMax()), UIColor(1, 1, 1, 0.10f).Packed(), w * 0.5f);
    dl.AddRectFilled(V(x, y), V(x + w, y + thumb), UIColor(1, 1, 1, 0.55f).Packed(), w * 0.5f);
    if (view.clip) dl.PopClipRect();
}

void UISystem::DrawNode(ImDrawList& dl, const Node& node) {
    if (node.clip) {
        // Both early returns come before the clip is pushed, so pushes and pops stay paired. They
        // also spare the drawing of list rows that are scrolled out of view.
        if (node.clip->width <= 0.0f || node.clip->height <= 0.0f) return;
        const UIRect& r = node.screen;
        if (r.xMax() < node.clip->x || r.x > node.clip->xMax() || r.yMax() < node.clip->y || r.y > node.clip->yMax())
            return;
        dl.PushClipRect(V(node.clip->x, node.clip->y), V(node.clip->xMax(), node.clip->yMax()), true);
    }
    DrawNodeParts(dl, node);
    if (node.clip) dl.PopClipRect();
}

void UISystem::DrawNodeParts(ImDrawList& dl, const Node& node) {
    const GameObject& o = *node.object;
    const Selectable* sel = FirstEnabled<Selectable>(o);
    // The tint reaches the images on the same object, not its texts or its children; a slider asks
    // for its own tint. Components are drawn in their order on the object, later ones on top.
    const UIColor tint = sel ? sel->CurrentTint() : UIColor::White();
    for (const auto& c : o.components()) {
        if (!c->enabled() || !c->IsAlive()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c.get()))
            DrawImage(dl, *image, node.screen, tint);
        else if (const auto* text = dynamic_cast<const Text*>(c.get()))
            DrawText(dl, *text, node.screen, node.scale);
        else if (const auto* slider = dynamic_cast<const Slider*>(c.get()))
            DrawSlider(dl, *slider, node.screen);
    }
}

void UISystem::DrawShape(ImDrawList& dl, const std::string& sprite, const UIRect& r, std::uint32_t col) {
    const ImVec2 a = V(r.x, r.y), b = V(r.xMax(), r.yMax());
    const UIVec2 c = r.center();
    // Half the shorter side, so circles and rings fit inside the box and are centred in it when it
    // is not square. Registered pictures are tried first, and an unknown name ends as a plain
    // rectangle.
    const float radius = std::min(r.width, r.height) * 0.5f;
    if (auto it = sprites_.find(sprite); it != sprites_.end()) {
        const Sprite& s = it->second;
        dl.AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(s.texture)), a, b, V(s.uv0.x, s.uv0.y),
                    V(s.uv1.x, s.uv1.y), col);
    } else if (sprite == "circle") {
        dl.AddCircleFilled(V(c.x, c.y), radius, col, 0);
    } else if (sprite == "ring") {
        const float thickness = std::max(2.0f, radius * 0.22f);
        // A stroke is centred on its path, so the path is moved in by half the thickness to stay
        // within the box: radius 50 gives thickness 11, a path at 44.5 and an outer edge at 50.
        dl.AddCircle(V(c.x, c.y), radius - thickness * 0.5f, col, 0, thickness);
    } else if (sprite == "rounded") {
        dl.AddRectFilled(a, b, col, radius * 0.5f);
    } else if (sprite == "panel") {
        // Large cards keep small corners: a fixed share of the screen height.
        dl.AddRectFilled(a, b, col, std::min(radius * 0.5f, static_cast<float>(screenHeight_) * kPanelCorner));
    } else if (sprite == "triangle") {
        dl.AddTriangleFilled(V(c.x, r.y), V(r.xMax(), r.yMax()), V(r.x, r.yMax()), col);
    } else {
        dl.AddRectFilled(a, b, col);
    }
}

void UISystem::DrawImage(ImDrawList& dl, const Image& image, const UIRect& r, const UIColor& tint) {
    const UIColor color = image.color() * tint;
    if (color.a <= 0.001f || r.width <= 0.0f || r.height <= 0.0f) return;
    const std::uint32_t col = color.Packed();
    if (image.type == Image::Type::Simple) {
        DrawShape(dl, image.sprite, r, col);
        return;
    }
    const float fill = image.fillAmount();
    if (fill <= 0.0f) return;
    // A full turn is drawn as the ordinary shape, so DrawRadial deals only with fills strictly
    // between 0 and 1.
    if (image.fillMethod == Image::FillMethod::Radial360) {
        if (fill >= 1.0f)
            DrawShape(dl, image.sprite, r, col);
        else
            DrawRadial(dl, image, r, col);
        return;
    }
    // A straight fill clips the full shape instead of squeezing it, so the picture is uncovered
    // without distortion. A quarter of a box from x 100 to 300 shows 100 to 150, or 250 to 300
    // when fillOrigin is 1.
    UIRect part = r;
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        part.width = r.width * fill;
        if (image.fillOrigin == 1) part.x = r.xMax() - part.width;
    } else {
        part.height = r.height * fill;
        if (image.fillOrigin == 0) part.y = r.yMax() - part.height;  // from the bottom
    }
    dl.PushClipRect(V(part.x, part.y), V(part.xMax(), part.yMax()), true);
    DrawShape(dl, image.sprite, r, col);
    dl.PopClipRect();
}

void UISystem::DrawRadial(ImDrawList& dl, const Image& image, const UIRect& r, std::uint32_t col) {
    // Screen y grows downwards, so growing angles turn clockwise.
    static const float kStart[4] = {kPi * 0.5f, 0.0f, -kPi * 0.5f, kPi};
    // The origins 0 to 3 are bottom, right, top and left, and values outside that range take the
    // nearest one.
    const float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
    // The sign carries the direction. A quarter filled clockwise from the top runs from -pi/2 to
    // 0, which is the upper right quarter.
    const float sweep = image.fillAmount() * 2.0f * kPi * (image.fillClockwise ? 1.0f : -1.0f);
    const UIVec2 c = r.center();
    const float radius = std::min(r.width, r.height) * 0.5f;
    if (image.sprite == "ring") {
        // An open arc is one stroke, whatever its length.
        const float thickness = std::max(2.0f, radius * 0.22f);
        // About one segment for each 6 pixels of arc, with at least four so that short arcs still
        // look curved.
        const int segments = std::max(4, static_cast<int>(std::fabs(sweep) * radius / 6.0f));
        dl.PathArcTo(V(c.x, c.y), radius - thickness * 0.5f, start, start + sweep, segments);
        dl.PathStroke(col, 0, thickness);
        return;
    }
    // Wedges of at most an eighth of a turn are convex; anti-aliased edges between them
    // would show as seams.
    const ImDrawListFlags flags = dl.Flags;
    dl.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    // A fill of 0.3 sweeps 2.4 eighths of a turn and is cut into 3 equal pieces.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (kPi * 0.25f))));
    const auto sprite = sprites_.find(image.sprite);
    for (int i = 0; i < pieces; ++i) {
        const float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(pieces);
        const float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(pieces);
        if (image.sprite == "circle") {
            dl.PathLineTo(V(c.x, c.y));
            dl.PathArcTo(V(c.x, c.y), radius, a0, a1, 8);
            dl.PathFillConvex(col);
            continue;
        }
        // Rectangles (and pictures): the wedge cut by the rectangle, with any corner it
        // passes.
        ImVec2 pts[8];
        // Eight places are enough: the centre, the two ends and at most four corners make seven.
        int n = 0;
        pts[n++] = V(c.x, c.y);
        pts[n++] = RectEdgePoint(r, a0);
        const float lo = std::min(a0, a1), hi = std::max(a0, a1);
        const float cornerAngles[4] = {std::atan2(r.height, r.width), std::atan2(r.height, -r.width),
                                       std::atan2(-r.height, -r.width), std::atan2(-r.height, r.width)};
        float between[4];
        int nb = 0;
        for (float ca : cornerAngles)
            for (float k = -2.0f; k <= 2.0f; k += 1.0f) {
                // atan2 gives angles within half a turn of zero, while start plus sweep can lie
                // anywhere from -2.5 pi to 3 pi, so each corner is tried in neighbouring turns as
                // well. Starting at the left (pi) clockwise, the top left corner of a square at
                // -3/4 pi is met at 5/4 pi. The comparison is strict because a corner exactly on
                // a0 or a1 is already there as an end point.
                const float ang = ca + k * 2.0f * kPi;
                if (ang > lo && ang < hi && nb < 4) between[nb++] = ang;
            }
        // At most four corners: order them along the sweep by hand.
        for (int k = 1; k < nb; ++k)
            for (int m = k; m > 0 && (a1 > a0 ? between[m] < between[m - 1] : between[m] > between[m - 1]); --m)
                std::swap(between[m], between[m - 1]);
        for (int k = 0; k < nb; ++k) pts[n++] = RectEdgePoint(r, between[k]);
        pts[n++] = RectEdgePoint(r, a1);
        if (sprite == sprites_.end()) {
            dl.AddConvexPolyFilled(pts, n, col);
        } else {
            const Sprite& s = sprite->second;
            dl.PushTextureID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(s.texture)));
            // The wedge is a fan of n - 2 triangles around the centre, and the counts must match
            // exactly what is written below: five points take 9 indices and 5 vertices.
            dl.PrimReserve((n - 2) * 3, n);
            // Read after PrimReserve, which may start a new vertex offset and reset the counter,
            // and before PrimWriteVtx, which advances it.
            const auto base = static_cast<ImDrawIdx>(dl._VtxCurrentIdx);
            for (int k = 0; k < n; ++k) {
                // Each point's place within the rectangle picks the same place in the picture, so
                // the wedges join into one undistorted image. DrawImage has already turned away
                // rectangles without width or height.
                const float u = (pts[k].x - r.x) / r.width, v = (pts[k].y - r.y) / r.height;
                dl.PrimWriteVtx(pts[k], V(s.uv0.x + (s.uv1.x - s.uv0.x) * u, s.uv0.y + (s.uv1.y - s.uv0.y) * v), col);
            }
            for (int k = 1; k + 1 < n; ++k) {
                dl.PrimWriteIdx(base);
                dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + k));
                dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + k + 1));
            }
            dl.PopTextureID();
        }
    }
    // The draw list is shared with whatever is drawn next, so its anti-aliasing setting is put
    // back.
    dl.Flags = flags;
}

void UISystem::DrawText(ImDrawList& dl, const Text& text, const UIRect& r, float scale) {
    const std::string& s = text.text();
    if (s.empty() || text.color().a <= 0.001f) return;
    float size = text.fontSize * scale;
    if (size < 1.0f) return;
    std::vector<Line> lines;
    ImFont* font = FontFor(size);
    BreakLines(font, size, s, text.wrap ? r.width : 0.0f, lines);
    auto blockWidth = [&lines] {
        float w = 0.0f;
        for (const Line& l : lines) w = std::max(w, l.width);
        return w;
    };
    if (text.bestFit) {
        const float minSize = std::max(1.0f, text.minFontSize * scale);
        while (size > minSize &&
               (static_cast<float>(lines.size()) * size * text.lineSpacing > r.height || blockWidth() > r.width)) {
            // Shrinks by 8 percent a round (40, 36.8, about 33.9) and lands exactly on minSize at
            // the end, which stops the loop even if the text still does not fit. Font and line
            // breaks are redone each time because both depend on the size.
            size = std::max(minSize, size * 0.92f);
            font = FontFor(size);
            BreakLines(font, size, s, text.wrap ? r.width : 0.0f, lines);
        }
    }
    const float lineHeight = size * text.lineSpacing;
    const float blockHeight = static_cast<float>(lines.size()) * lineHeight;
    const int a = static_cast<int>(text.alignment);
    // The alignment counts row by row, three to a row: 5 gives column 2 and row 1, which is
    // right-aligned and vertically centred.
    const int column = a % 3, row = a / 3;
    float y = r.y;
    if (row == 1) y = r.y + (r.height - blockHeight) * 0.5f;
    if (row == 2) y = r.yMax() - blockHeight;
    const std::uint32_t col = text.color().Packed();
    // The outline's opacity is multiplied by the text's, so a text that fades out takes its
    // outline along.
    const std::uint32_t outline = text.outlineColor.WithAlpha(text.outlineColor.a * text.color().a).Packed();
    // One pixel up to size 18, then growing with the text: 2 pixels at size 36.
    const float o = std::max(1.0f, size / 18.0f);
    for (const Line& l : lines) {
        float x = r.x;
        if (column == 1) x = r.x + (r.width - l.width) * 0.5f;
        if (column == 2) x = r.xMax() - l.width;
        if (l.begin != l.end) {
            if (text.outline) {
                // The outline is eight shifted copies laid down before the text itself, which then
                // covers their middle. An outlined line therefore costs nine times the glyphs of a
                // plain one.
                const float offsets[8][2] = {{-o, -o}, {0, -o}, {o, -o}, {-o, 0}, {o, 0}, {-o, o}, {0, o}, {o, o}};
                for (const auto& d : offsets) dl.AddText(font, size, V(x + d[0], y + d[1]), outline, l.begin, l.end);
            }
            dl.AddText(font, size, V(x, y), col, l.begin, l.end);
        }
        y += lineHeight;
    }
}

void UISystem::DrawSlider(ImDrawList& dl, const Slider& slider, const UIRect& r) {
    const UIColor tint = slider.CurrentTint();
    const float cy = r.y + r.height * 0.5f;
    const float trackHalf = std::max(1.0f, r.height * 0.18f);
    const float handleX = r.x + r.width * slider.normalizedValue();
    dl.AddRectFilled(V(r.x, cy - trackHalf), V(r.xMax(), cy + trackHalf), (slider.trackColor * tint).Packed(),
                     trackHalf);
    // The fill ends at the centre of the handle, which is drawn last and hides its rounded end. At
    // either end of the range half of the handle reaches past the rectangle.
    dl.AddRectFilled(V(r.x, cy - trackHalf), V(handleX, cy + trackHalf), (slider.fillColor * tint).Packed(), trackHalf);
    dl.AddCircleFilled(V(handleX, cy), r.height * 0.45f, (slider.handleColor * tint).Packed(), 0);
}

void UISystem::DrawTouchControls(ImDrawList& dl) {
    // An Input set on this system goes before the global one. Without either, or without touch
    // controls that are shown, nothing is drawn.
    const Input* input = input_ ? input_ : Input::Current();
    const TouchControls* tc = input ? input->touchControls() : nullptr;
    if (!drawTouchControls || !tc || !tc->shown()) return;
    const float W = static_cast<float>(screenWidth_), H = static_cast<float>(screenHeight_);

    const TouchPlace stick = tc->StickPlace();
    const ImVec2 sc = V(stick.x * W, stick.y * H);
    // Places are shares of the screen: x of its width, y and the radius of its height. Using the
    // height alone for the radius keeps circles round at any aspect ratio.
    const float sr = stick.radius * H;
    dl.AddCircleFilled(sc, sr, UIColor(1, 1, 1, 0.14f).Packed(), 0);
    dl.AddCircle(sc, sr, UIColor(1, 1, 1, 0.45f).Packed(), 0, std::max(2.0f, sr * 0.04f));
    // The vertical value is subtracted because the stick counts up as positive while screen y
    // grows downwards.
    const ImVec2 knob = V(sc.x + tc->knobHorizontal() * sr, sc.y - tc->knobVertical() * sr);
    dl.AddCircleFilled(knob, sr * 0.42f, UIColor(1, 1, 1, tc->knobMoved() ? 0.75f : 0.45f).Packed(), 0);

    // Both tables are indexed by InputButton and must follow its order. If kInputButtonCount
    // grows, they need new entries, since the missing names would be null pointers.
    static const char* kNames[kInputButtonCount] = {"Pass", "Long", "Shoot", "Sprint"};
    static const UIColor kColors[kInputButtonCount] = {
        {0.25f, 0.60f, 1.00f}, {0.30f, 0.85f, 0.45f}, {1.00f, 0.35f, 0.30f}, {1.00f, 0.80f, 0.20f}};
    for (int i = 0; i < kInputButtonCount; ++i) {
        const TouchPlace b = tc->ButtonPlace(static_cast<InputButton>(i));
        const ImVec2 c = V(b.x * W, b.y * H);
        const float r = b.radius * H;
        const bool held = tc->ButtonHeld(static_cast<InputButton>(i));
        dl.AddCircleFilled(c, r, kColors[i].WithAlpha(held ? 0.8f : 0.4f).Packed(), 0);
        dl.AddCircle(c, r, UIColor(1, 1, 1, 0.65f).Packed(), 0, std::max(2.0f, r * 0.05f));
        const float nameSize = r * 0.5f;
        ImFont* font = FontFor(nameSize);
        const ImVec2 ns = font->CalcTextSizeA(nameSize, FLT_MAX, 0.0f, kNames[i]);
        // The name sits slightly above the centre to leave room for the smaller key hint below it.
        dl.AddText(font, nameSize, V(c.x - ns.x * 0.5f, c.y - ns.y * 0.5f - r * 0.12f), UIColor::White().Packed(),
                   kNames[i]);
        const std::string& hint = input->ButtonLabel(static_cast<InputButton>(i));
        if (!hint.empty()) {
            const float hintSize = r * 0.3f;
            ImFont* hf = FontFor(hintSize);
            const ImVec2 hs = hf->CalcTextSizeA(hintSize, FLT_MAX, 0.0f, hint.c_str());
            dl.AddText(hf, hintSize, V(c.x - hs.x * 0.5f, c.y + r * 0.32f), UIColor(1, 1, 1, 0.85f).Packed(),
                       hint.c_str());
        }
    }
}

}  // namespace engine

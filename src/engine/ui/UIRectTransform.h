#pragma once
// Where widgets sit on the screen.
//
// A Canvas on a root object turns its subtree into a screen: it is laid out in reference
// pixels (say 1280 x 720) and scaled to the window, so a layout authored once fits any
// window size. Each widget object has a RectTransform: anchors pick a box inside the
// parent's rectangle (fractions, (0, 0) top-left, (1, 1) bottom-right), the pivot is the
// point of the widget that the anchored position places, and sizes and offsets are in
// reference pixels. Equal anchors give a fixed-size widget pinned to a point of the parent;
// spread anchors stretch it with the parent. Objects without a RectTransform fill their
// parent. A LayoutGroup stacks its active children in a row or a column instead (lists of
// rows made from templates). A ScrollRect shows its children through its own rectangle:
// content taller than it scrolls (drag, wheel, keys) instead of being squeezed.
//
// The widget system (UISystem) computes every rectangle once per frame before drawing and
// before each hit test.

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class RectTransform : public CloneableComponent<RectTransform> {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    UIVec2 anchorMin{0.5f, 0.5f};
    UIVec2 anchorMax{0.5f, 0.5f};
    UIVec2 pivot{0.5f, 0.5f};
    // Offset of the pivot from its reference point in the anchor box (y down).
    UIVec2 anchoredPosition{0.0f, 0.0f};
    // Size beyond the anchor box: the whole size when the anchors meet.
    UIVec2 sizeDelta{100.0f, 100.0f};

    // The edges as offsets from the anchor box: top-left corner from the box's top-left,
    // bottom-right corner from the box's bottom-right.
    UIVec2 offsetMin() const;
    UIVec2 offsetMax() const;
    void SetOffsets(UIVec2 min, UIVec2 max);
    // Fills the parent, with a margin on every side.
    void Stretch(float margin = 0.0f);
    // A fixed size pinned at a point of the parent (anchor), placed by the pivot.
    void Place(UIVec2 anchor, UIVec2 pivotPoint, UIVec2 position, UIVec2 size);

    // This widget's rectangle inside a parent rectangle (same units).
    UIRect Compute(const UIRect& parent) const;

    // Where the widget goes instead while its canvas is narrow (Canvas::narrowBelowAspect),
    // when it moves then: the same fields as above. A display authored for a landscape
    // screen keeps its layout there and rearranges the few widgets that would collide on
    // a phone held upright.
    struct Placement {
        UIVec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    std::optional<Placement> narrow;
    // Compute with the narrow placement when `narrowScreen` and there is one.
    UIRect Compute(const UIRect& parent, bool narrowScreen) const;
    // Size along a layout group's axes (sizeDelta, or the narrow placement's).
    UIVec2 SizeFor(bool narrowScreen) const;
    // A widget may belong to one of the two layouts only: while it is left out it is not
    // laid out, drawn or clicked, and neither is anything below it. A screen with a
    // different arrangement of its decoration (a smaller title on a phone) holds both.
    bool hiddenWhenNarrow = false;
    bool hiddenWhenWide = false;
    bool ShownFor(bool narrowScreen) const { return narrowScreen ? !hiddenWhenNarrow : !hiddenWhenWide; }

    // Results of the last layout: in the canvas's reference pixels and in screen pixels.
    const UIRect& rect() const { return rect_; }
    const UIRect& screenRect() const { return screenRect_; }

private:
    friend class UISystem;
    UIRect rect_{};
    UIRect screenRect_{};
};

// Shows the children of its object through its rectangle, scrolled up by `position`
// reference pixels; what lies outside the rectangle is neither drawn nor clicked. The
// content runs from the topmost child's top (or the rectangle's top, when lower) to where
// the lowest child ends (plus the layout group's bottom padding): a centred panel taller
// than the rectangle shows from its top. A child that covers exactly the rectangle (a dim
// behind a panel) is its backdrop and stays put. Dragging a finger or the mouse over it, the mouse wheel, and moving the
// keyboard's focus onto a control below it scroll it (UISystem).
class ScrollRect : public CloneableComponent<ScrollRect> {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    // Reference pixels one notch of the wheel moves.
    float wheelStep = 72.0f;

    float position() const { return position_; }
    // Clamped to what the last layout found scrollable.
    void SetPosition(float position);
    void ScrollBy(float delta) { SetPosition(position_ + delta); }
    // From the last layout: how far it can scroll (0: everything fits), and the heights
    // of what it shows and of all there is.
    float maxPosition() const { return max_; }
    float viewHeight() const { return viewHeight_; }
    float contentHeight() const { return contentHeight_; }

private:
    friend class UISystem;
    float position_ = 0.0f;
    float max_ = 0.0f;
    float viewHeight_ = 0.0f;
    float contentHeight_ = 0.0f;
};

class Canvas : public CloneableComponent<Canvas> {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    // The size the layout is authored for.
    UIVec2 referenceResolution{1280.0f, 720.0f};
    // 0 scales with the window's width, 1 with its height, between them a blend (in
    // log space, so that 0.5 treats a wider and a taller window alike).
    float matchWidthOrHeight = 0.5f;
    // Canvases draw in increasing order; the higher one takes clicks first.
    int sortingOrder = 0;
    // Keyboard and gamepad move the focus over its controls (UISystem.h); the frontmost
    // such canvas that shows a control has them. Turned off for displays over play, where
    // the same keys steer and shoot.
    bool navigable = true;
    // A screen whose width over height is below this makes the canvas narrow: its widgets
    // take their narrow placements (RectTransform::narrow). 0: never narrow. A canvas
    // inside another one has its own.
    float narrowBelowAspect = 0.0f;
    // Screen pixels per reference pixel never fall below this (0: no floor), so that a
    // finger's targets stay a finger's size on a small screen. A screen too small for the
    // authored layout at this scale (a phone held sideways) makes the canvas narrow too:
    // the narrow layouts are the ones that scroll.
    float minScale = 0.0f;
    // Reference pixels across that the narrow layouts need (0: no need). A narrow canvas
    // scales no larger than fits that width into the screen, above the floor: a phone held
    // upright is taller than the 9:16 its column was laid out for, and scaling by the
    // height alone would push the column's sides off the screen.
    float narrowWidth = 0.0f;
    // A canvas inside another keeps its own scale (from its own fields) instead of its
    // parent's: the display over play, authored for the full screen at any size.
    bool ownScale = false;
    bool NarrowFor(float screenWidth, float screenHeight) const;

    // Screen pixels per reference pixel for a screen of this size.
    float ScaleFor(float screenWidth, float screenHeight) const;
    // From the last layout.
    float scaleFactor() const { return scaleFactor_; }

private:
    friend class UISystem;
    float scaleFactor_ = 1.0f;
};

// Stacks the active children of its object (vertical: top to bottom; horizontal: left to
// right) inside its rectangle less the padding, `spacing` apart. Each child keeps its own
// size (RectTransform sizeDelta) along the stacking direction; across it, a controlled
// child fills the row, else it keeps its size too.
class LayoutGroup : public Component {
public:
    enum class Axis { Vertical, Horizontal };

    float spacing = 0.0f;
    float paddingLeft = 0.0f;
    float paddingTop = 0.0f;
    float paddingRight = 0.0f;
    float paddingBottom = 0.0f;
    bool controlChildAcross = true;

    Axis axis() const { return axis_; }
    // Rectangle of the index-th laid-out child given its size along and across.
    UIRect ChildRect(const UIRect& inside, float& cursor, UIVec2 childSize) const;

protected:
    explicit LayoutGroup(Axis axis) : axis_(axis) {}
    LayoutGroup(const LayoutGroup& other);

private:
    Axis axis_;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
    std::unique_ptr<Component> Clone() const override;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
    std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine

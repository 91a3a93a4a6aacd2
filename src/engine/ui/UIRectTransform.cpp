/*
 * Turns authored anchors, pivots and sizes into rectangles, and a screen size into a canvas's
 * scale and its narrow or wide state. Both Compute overloads end in one placement formula, fed
 * from the widget's own fields or from its narrow placement. The canvas's scale and narrow test
 * share one matched scale, to which floor and width cap are applied afterwards. Layout groups
 * place children one after another through a running cursor that the caller holds.
 */
#include "engine/ui/UIRectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

UIVec2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

UIVec2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x), anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

// Inverts offsetMin and offsetMax for the current pivot, so set the pivot first: changing it
// afterwards moves the edges. The size is stored before the position because the position is
// derived from it.
void RectTransform::SetOffsets(UIVec2 min, UIVec2 max) {
    sizeDelta = max - min;
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

void RectTransform::Stretch(float margin) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    SetOffsets({margin, margin}, {-margin, -margin});
}

void RectTransform::Place(UIVec2 anchor, UIVec2 pivotPoint, UIVec2 position, UIVec2 size) {
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    anchoredPosition = position;
    sizeDelta = size;
}

namespace {

// With a parent 1280 wide at x 0, anchors 0 to 1, pivot 0.5 and sizeDelta -20, w is 1260, px is
// 640 and the left edge lands at 10. Sizes are not clamped, so a parent narrower than 20 would
// give a negative width.
UIRect PlaceIn(const UIRect& parent, UIVec2 anchorMin, UIVec2 anchorMax, UIVec2 pivot, UIVec2 anchoredPosition,
               UIVec2 sizeDelta) {
    const float ax0 = parent.x + anchorMin.x * parent.width;
    const float ay0 = parent.y + anchorMin.y * parent.height;
    const float ax1 = parent.x + anchorMax.x * parent.width;
    const float ay1 = parent.y + anchorMax.y * parent.height;
    const float w = (ax1 - ax0) + sizeDelta.x;
    const float h = (ay1 - ay0) + sizeDelta.y;
    // The pivot's reference point moves with the anchor box in proportion to the pivot.
    const float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    const float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

}  // namespace

UIRect RectTransform::Compute(const UIRect& parent) const {
    return PlaceIn(parent, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
}

UIRect RectTransform::Compute(const UIRect& parent, bool narrowScreen) const {
    if (!narrowScreen || !narrow) return Compute(parent);
    const Placement& n = *narrow;
    return PlaceIn(parent, n.anchorMin, n.anchorMax, n.pivot, n.anchoredPosition, n.sizeDelta);
}

UIVec2 RectTransform::SizeFor(bool narrowScreen) const {
    return narrowScreen && narrow ? narrow->sizeDelta : sizeDelta;
}

void ScrollRect::SetPosition(float position) {
    // Clamping would let NaN through, so any non-finite position, infinity included, goes to the
    // top.
    position_ = std::isfinite(position) ? std::clamp(position, 0.0f, max_) : 0.0f;
}

namespace {

float MatchedScale(const Canvas& c, float screenWidth, float screenHeight) {
    if (screenWidth <= 0.0f || screenHeight <= 0.0f || c.referenceResolution.x <= 0.0f ||
        c.referenceResolution.y <= 0.0f)
        return 1.0f;
    const float m = std::clamp(c.matchWidthOrHeight, 0.0f, 1.0f);
    const float lw = std::log2(screenWidth / c.referenceResolution.x);
    const float lh = std::log2(screenHeight / c.referenceResolution.y);
    // Twice the reference width at the reference height gives lw 1 and lh 0; with m 0.5 the scale
    // is 2^0.5, about 1.41.
    return std::exp2(lw + (lh - lw) * m);
}

}  // namespace

bool Canvas::NarrowFor(float screenWidth, float screenHeight) const {
    if (narrowBelowAspect <= 0.0f || screenHeight <= 0.0f) return false;
    if (screenWidth / screenHeight < narrowBelowAspect) return true;
    // Compares the scale before the floor: ScaleFor never returns less than minScale, and it calls
    // this method itself.
    return minScale > 0.0f && MatchedScale(*this, screenWidth, screenHeight) < minScale;
}

float Canvas::ScaleFor(float screenWidth, float screenHeight) const {
    float scale = MatchedScale(*this, screenWidth, screenHeight);
    if (narrowWidth > 0.0f && screenWidth > 0.0f && NarrowFor(screenWidth, screenHeight))
        scale = std::min(scale, screenWidth / narrowWidth);
    // The floor comes last and so beats the width cap: 360 pixels over a narrowWidth of 400 gives
    // 0.9, but a minScale of 1 still yields 1.
    return std::max(scale, minScale);
}

// Clones copy through this list, so a new field must be added here or it reverts to its default in
// them.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Component(other, 0),
      spacing(other.spacing),
      paddingLeft(other.paddingLeft),
      paddingTop(other.paddingTop),
      paddingRight(other.paddingRight),
      paddingBottom(other.paddingBottom),
      controlChildAcross(other.controlChildAcross),
      axis_(other.axis_) {}

// Start the cursor at 0 and pass the same one for each child, with padding already taken off
// `inside`. Two children 40 high with spacing 4 land at 0 and 44 and leave the cursor at 88, one
// trailing spacing included.
UIRect LayoutGroup::ChildRect(const UIRect& inside, float& cursor, UIVec2 childSize) const {
    UIRect r;
    if (axis_ == Axis::Vertical) {
        r.x = inside.x;
        r.y = inside.y + cursor;
        r.width = controlChildAcross ? inside.width : childSize.x;
        r.height = childSize.y;
        cursor += childSize.y + spacing;
    } else {
        r.x = inside.x + cursor;
        r.y = inside.y;
        r.width = childSize.x;
        r.height = controlChildAcross ? inside.height : childSize.y;
        cursor += childSize.x + spacing;
    }
    return r;
}

std::unique_ptr<Component> VerticalLayoutGroup::Clone() const { return std::make_unique<VerticalLayoutGroup>(*this); }

std::unique_ptr<Component> HorizontalLayoutGroup::Clone() const {
    return std::make_unique<HorizontalLayoutGroup>(*this);
}

}  // namespace engine

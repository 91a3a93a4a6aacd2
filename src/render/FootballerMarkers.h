#pragma once
// What the match view shows over and under each footballer, and where the texts over their
// heads go on the screen. Nothing here touches GL, so the choices can be checked headless.
//
// The control widget is shown by every footballer that chases under the human's stick or
// holds the ball, on either side. Under the human's own footballer it becomes the user's
// marker, unlike any other: a chevron over the head and a double ring at the feet, in a
// colour nothing else on the pitch wears. Any other holder keeps the plain yellow ring, so
// the human can tell at a glance which footballer is theirs and who has the ball.
//
//   const FootballerMarks marks = MarksOf(player);
//   if (marks.user) { ... draw the user's marker, keep plates off it ... }
//
//   std::vector<ScreenRect> plates = ...;   // where each plate would like to sit, by priority
//   std::vector<ScreenRect> keepOut = {userMarkerRect};
//   auto placed = LayOutPlates(plates, keepOut, PlateLayout{});

#include <optional>
#include <vector>

class Player;

namespace render {

struct FootballerMarks {
    bool user = false;       // the footballer the human steers now
    bool control = false;    // the yellow ring: a holder (or chaser) that is not the human's
    bool direction = false;  // the aim arrow
    bool health = false;     // the recovery meter
    bool name = false;       // the name plate (shown only with a text to show)
};

// Read from the footballer's widget roots and its user-controlled mark.
FootballerMarks MarksOf(const Player& player);

// An axis-aligned rectangle in pixels, y down.
struct ScreenRect {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    float area() const { return width() > 0.0f && height() > 0.0f ? width() * height() : 0.0f; }
    // Area shared with `o`; rectangles that only touch share none.
    float OverlapArea(const ScreenRect& o) const;
    bool Overlaps(const ScreenRect& o) const { return OverlapArea(o) > 0.0f; }
    ScreenRect Moved(float dx, float dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // The smallest rectangle holding both (an empty one holds nothing).
    ScreenRect United(const ScreenRect& o) const;
};

struct PlateLayout {
    // Space kept between a moved plate and what it was moved off.
    float gap = 3.0f;
    // Farthest a plate may move from where it wants to be, either way; farther, it hides.
    float maxShift = 90.0f;
    // Plates may cover each other by at most this share of the smaller one's area when no
    // clear place is near; the user's marker is never covered at all.
    float maxShared = 0.2f;
    // The screen; a plate is kept inside it when it can be. Empty: no bounds.
    ScreenRect bounds;
};

// Places the plates in the order given (the first is placed first and so wins the best
// place). Each comes back where it wanted to be when that is clear, else at the nearest
// place clear of the keep-out rectangles and of the plates placed before it (preferring
// up over down, and either over sideways), else hidden (nullopt). No placed plate ever
// overlaps a keep-out rectangle.
std::vector<std::optional<ScreenRect>> LayOutPlates(const std::vector<ScreenRect>& plates,
                                                    const std::vector<ScreenRect>& keepOut,
                                                    const PlateLayout& layout = {});

}  // namespace render

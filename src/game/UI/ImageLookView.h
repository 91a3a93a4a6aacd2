#pragma once
// Shows the game's authored pictures on menu images. The content has no image files: a
// badge, a flag or a kit icon is an ImageLook (a shape, two colours, a short label), and
// a formation icon is drawn from the formation's own positions. These functions turn them
// into what an engine::Image can draw: the image itself carries the outermost part, and a
// child object named "Look" holds the other parts (plain shapes of the widget layer) and
// the label. The parts are made once per image and re-coloured on each call, so stepping
// through teams creates nothing.

#include <string>

namespace engine {
class Image;
}
struct ImageLook;
class Formation;

// A badge ("shield", "crest", "circle"), a flag ("flag"), a kit ("shirt") or a pitch
// ("pitch"); other shapes show as a rounded plate with the label. Null image: nothing.
void ShowImageLook(engine::Image* image, const ImageLook& look);

// The formation's diagram: its icon's pitch with one dot per position (home positions,
// own goal at the bottom).
void ShowFormationIcon(engine::Image* image, const Formation& formation);

// The label text the image shows now ("" when none), for tests and tools.
std::string ShownLookLabel(const engine::Image& image);

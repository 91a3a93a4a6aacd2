#pragma once
// Shows the game's authored pictures on menu images. The content has no image files: a
// badge, a flag or a kit icon is an ImageLook (a shape, two colours, a short label), and
// a formation icon is drawn from the formation's own positions. These functions turn them
// into what an engine::Image can draw: the image itself carries the outermost part, and a
// child object named "Look" holds the other parts (plain shapes of the widget layer) and
// the label. The parts are made once per image and re-coloured on each call, so stepping
// through teams creates nothing.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UIGeometry.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
struct ImageLook;
class Formation;

// A badge ("shield", "crest", "circle"), a flag ("flag"), a kit ("shirt", or with its
// pattern "shirt-stripes", "shirt-hoops", "shirt-halves", "shirt-sash") or a pitch
// ("pitch"); other shapes show as a rounded plate with the label. Null image: nothing.
void ShowImageLook(engine::Image* image, const ImageLook& look);

// The formation's diagram: its icon's pitch with one dot per position (home positions,
// own goal at the bottom), the goalkeeper's dot first.
void ShowFormationIcon(engine::Image* image, const Formation& formation);

// Where a position of a formation (the team's frame, metres) stands on the diagram, as
// fractions of the picture (x across, y down).
engine::UIVec2 FormationDiagramPoint(const engine::Vec3& position);

// The dots of a picture drawn by ShowFormationIcon (the active ones, in order), for tests
// and tools.
std::vector<engine::GameObject*> ShownFormationDots(const engine::Image& image);

// Whether the picture shows one of the shapes above (a known badge, flag, kit or pitch).
bool IsKnownLookShape(const std::string& shape);

// The label text the image shows now ("" when none), for tests and tools.
std::string ShownLookLabel(const engine::Image& image);

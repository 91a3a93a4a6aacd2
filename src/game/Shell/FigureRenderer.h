#pragma once
// A person of the scenery drawn with the footballers' body: a walk-out footballer, a
// cameraman, a steward. The renderer draws it in `kit`, posed by the animator on the same
// object when there is one (standing otherwise). The cut-scene dresses its footballers by
// setting the kit.

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/Data/Appearance.h"

class FigureRenderer : public engine::Component {
public:
    // --- authored ---
    KitLook kit;
    // None: a skin the renderer varies from one figure to the next.
    std::optional<Color> skin;
    // A hair object's name as the preview characters use them ("Hair_Short", "Hair_Bald").
    std::string hair = "Hair_Short";
    bool goalkeeper = false;
};

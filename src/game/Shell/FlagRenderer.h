#pragma once
// A cloth flag in a team's colours, hoisted on a pole or held up in the stands. The object's
// origin is the foot of the pole; the cloth hangs from the top of the pole along the
// object's +x, and ripples in its z the further it is from the pole. With no pole it
// hangs from the origin. The renderer paints it as the menus paint a flag picture.

#include "engine/scene/Component.h"
#include "game/Data/Appearance.h"

class FlagRenderer : public engine::Component {
public:
    // --- authored ---
    ImageLook flag;
    float width = 1.5f;
    float height = 1.0f;
    float poleHeight = 0.0f;
    // How far the free end of the cloth swings, metres (0: it hangs still).
    float wave = 0.15f;
    // Shifts this flag's ripple against the others', so that a row of flags does not beat
    // in step.
    float phase = 0.0f;
};

#pragma once
// The set of the walk-out cut-scene. While it is active the match's own footballers stay
// off the picture: they are already at their kick-off places, while the shots show the
// teams walking out and lining up.

#include "engine/scene/Component.h"

class CutsceneStage : public engine::Component {
public:
    // --- authored ---
    bool hidesMatchFootballers = true;

    // Whether an active stage in the loaded scenes hides the match's footballers now.
    static bool HidesMatchFootballers();
};

#pragma once
// The penalty-area volume in front of a goal, on the "EighteenArea" physics layer
// (Globals::EighteenAreaLayerMask). A footballer finds the area it stands in by casting a
// ray down onto that layer.

#include "engine/scene/Component.h"

class Goal;

class EighteenArea : public engine::Component {
public:
    // The goal whose area this is.
    ::Goal* Goal = nullptr;
};

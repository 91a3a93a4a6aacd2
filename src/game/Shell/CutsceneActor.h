#pragma once
// A figure of the cut-scene that plays one animation from the moment it is shown: walking
// out (the move blend at a walking pace), standing in the line-up. `phase` starts it part
// way through its cycle, so that a line of walkers does not step in time.

#include <string>

#include "engine/scene/Component.h"

class CutsceneActor : public engine::Component {
public:
    // --- authored ---
    std::string state = "Idle";
    // The move blend's parameter: 0 stands, 0.5 jogs.
    float forward = 0.0f;
    float phase = 0.0f;

    void OnEnable() override;
};

#pragma once
// A panel of a goal's net. A net gives: the ball that runs into it loses the speed that
// would carry it back out and most of the rest, and drops inside the goal instead of
// bouncing onto the pitch. (The panel's material has no bounce of its own; this takes
// away what the physics adds when a fast ball pushes into the thin panel before it is
// stopped.)

#include "engine/scene/Component.h"

class GoalNet : public engine::Component {
public:
    // Share of the speed along the panel that the ball keeps.
    float _keptSpeed = 0.2f;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

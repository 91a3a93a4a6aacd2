#pragma once
// Base of the trigger volumes of the match scene (goal, touch lines, goal lines): tells
// its listeners when the ball enters the volume. Anything else entering is ignored.

#include "engine/scene/Component.h"
#include "engine/core/Event.h"

class BTrigger : public engine::Component {
public:
    // The ball entered the volume.
    engine::Event<> OnCollidedWithBall;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    static bool IsBall(const engine::Collider& other);
};

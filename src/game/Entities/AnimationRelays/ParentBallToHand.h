#pragma once
// Keeps a ball glued to a hand while an animation carries it (a throw-in, a goalkeeper
// holding the ball): every frame the ball takes the hand's position and rotation.

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

class ParentBallToHand : public engine::Component {
public:
    void Update() override;

    engine::Transform* _ball = nullptr;
    engine::Transform* _hand = nullptr;
};

#pragma once
// Turns its object to face the match camera every frame, after the camera has moved: the
// name plates and recovery meters over the footballers carry it, so that they always show
// their face to whoever watches. The match camera is the camera controller's object, else
// the scene's object tagged "MainCamera"; with neither the object stays as it is.

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

class BillBoard : public engine::Component {
public:
    void LateUpdate() override;

    // The camera it turns towards now, or none.
    static const engine::Transform* MatchCamera();
};

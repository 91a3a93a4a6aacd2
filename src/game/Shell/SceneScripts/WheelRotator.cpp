/*
 * Applies the same turn to each wheel, skipping empty slots.
 */
#include "game/Shell/SceneScripts/WheelRotator.h"

#include "engine/scene/Transform.h"

void WheelRotator::Update() {
    for (engine::Transform* wheel : wheels)
        if (wheel) wheel->Rotate(direction * speed);
}

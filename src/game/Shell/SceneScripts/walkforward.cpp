/*
 * Scales each step by frame time: speed 2 over 0.05 s gives 0.1 m.
 */
#include "game/Shell/SceneScripts/walkforward.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void walkforward::Update() {
    transform().SetPosition(transform().position() + transform().forward() * (speed * engine::Time::deltaTime()));
}

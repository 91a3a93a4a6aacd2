/*
 * Reads the ball's position anew in each Update; without a ball the object stays put.
 */
#include "game/Shell/SceneScripts/followball.h"

#include "engine/scene/GameObject.h"

void followball::Update() {
    if (!Football) return;
    const engine::Vec3 ball = Football->transform().position();
    const engine::Vec3 own = transform().position();
    transform().SetPosition({ball.x, own.y, ball.z});
}

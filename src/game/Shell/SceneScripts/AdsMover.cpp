/*
 * Start looks up the renderer once, and Update derives the offset from absolute time, so no
 * rounding error builds up between frames.
 */
#include "game/Shell/SceneScripts/AdsMover.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rendering.h"

void AdsMover::Start() { rend = GetComponent<engine::MeshRenderer>(); }

void AdsMover::Update() {
    if (!rend) return;
    const float offset = static_cast<float>(engine::Time::time()) * scrollSpeed;
    rend->material.SetTextureOffset(engine::Material::kMainTexture, {offset, 0.0f});
}

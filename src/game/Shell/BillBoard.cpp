#include "game/Shell/BillBoard.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/Shell/CameraController.h"

const engine::Transform* BillBoard::MatchCamera() {
    if (CameraController* controller = CameraController::Instance()) return &controller->transform();
    if (!engine::Engine::Exists()) return nullptr;
    engine::GameObject* camera = engine::Engine::Current().scenes().FindWithTag("MainCamera");
    return camera ? &camera->transform() : nullptr;
}

// In LateUpdate, where the camera follows its target, so that the plate faces where the
// camera is this frame (up to the order of the two within the pass).
void BillBoard::LateUpdate() {
    const engine::Transform* camera = MatchCamera();
    if (!camera) return;
    engine::Transform& self = transform();
    // Standing exactly on the camera there is no way to face it: keep the last facing.
    if ((camera->position() - self.position()).sqrMagnitude() < 1e-8f) return;
    self.LookAt(*camera);
}

/*
 * Picks the camera to look through and builds the matrices that link the world to window pixels.
 * FindViewingCamera supplies a pose and a vertical field, MakeCameraView widens the field for
 * narrow windows and stores the combined matrix, and WorldToScreen and RayThrough then use that
 * matrix in opposite directions. Changing width, height or a matrix of a finished CameraView by
 * hand would put these out of step.
 */
#include "render/CameraView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rendering.h"
#include "engine/scene/Scene.h"
#include "game/Shell/CameraController.h"
#include "render/FootballerRig.h"

namespace render {

namespace {

// The pointer borrows the transform of a scene object; read it at once and do not keep it. Null
// means that neither the controller, the tag nor the name led to a camera.
const engine::Transform* MatchCameraTransform() {
    if (CameraController* controller = CameraController::Instance()) return &controller->transform();
    if (!engine::Engine::Exists()) return nullptr;
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    engine::GameObject* o = scenes.FindWithTag("MainCamera");
    if (!o) o = scenes.Find("Main Camera");
    return o ? &o->transform() : nullptr;
}

}  // namespace

ViewingCamera FindViewingCamera(float defaultFieldOfView) {
    ViewingCamera result;
    result.fieldOfView = defaultFieldOfView;
    const engine::Transform* cam = nullptr;
    if (engine::Engine::Exists()) {
        if (const engine::Camera* current = engine::Camera::Current()) {
            cam = &current->transform();
            // A field of zero or less means the camera sets none, so the caller's default stays.
            if (current->fieldOfView > 0.0f) result.fieldOfView = current->fieldOfView;
        }
    }
    if (!cam) cam = MatchCameraTransform();
    if (cam) {
        result.world = RootMatrix(*cam);
    } else {
        const engine::Vec3 eye(52.0f, 26.0f, 0.0f);
        // LookRotation turns +z towards the origin, the same convention as a real camera's pose;
        // the position then goes into the fourth column.
        result.world = glm::mat4_cast(engine::Quat::LookRotation(engine::Vec3(0, 0, 0) - eye).q);
        result.world[3] = glm::vec4(eye.x, eye.y, eye.z, 1.0f);
    }
    return result;
}

float FieldOfViewForAspect(float verticalFieldOfView, float aspect) {
    // Written as a negation so that a NaN aspect also keeps the given field.
    if (!(aspect > 0.0f) || aspect >= kNarrowestAspectKept) return verticalFieldOfView;
    // The width seen grows with tan(half field) × aspect, so the tangent is scaled, not the angle.
    // At 50 degrees and aspect 1, 0.466 × 1.778 = 0.829 gives about 79 degrees; at 9:16 the result
    // is about 112 and is cut to 100.
    const float halfTan = std::tan(glm::radians(verticalFieldOfView) * 0.5f) * kNarrowestAspectKept / aspect;
    // The max keeps a field authored above the cap from being narrowed.
    return std::min(glm::degrees(2.0f * std::atan(halfTan)), std::max(verticalFieldOfView, kWidestFieldOfView));
}

CameraView MakeCameraView(const glm::mat4& cameraWorld, float verticalFieldOfView, int width, int height,
                          float nearPlane, float farPlane) {
    CameraView v;
    // A minimised window can report zero size; one pixel keeps the aspect finite.
    v.width = std::max(1, width);
    v.height = std::max(1, height);
    const float aspect = static_cast<float>(v.width) / static_cast<float>(v.height);
    v.fieldOfView = FieldOfViewForAspect(verticalFieldOfView, aspect);
    v.position = glm::vec3(cameraWorld[3]);
    // The scene's cameras look along their +z with +x to their right; GL's eye space looks
    // along -z, so the view flips z.
    v.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraWorld);
    v.projection = glm::perspective(glm::radians(v.fieldOfView), aspect, nearPlane, farPlane);
    v.viewProjection = v.projection * v.view;
    return v;
}

bool CameraView::WorldToScreen(const glm::vec3& world, glm::vec2& screen) const {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // For a perspective projection w is the depth in front of the eye. Stopping here avoids a
    // division by zero and mirrored points from behind; `screen` is left unchanged.
    if (clip.w <= 1e-4f) return false;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Points beside the window also return true, with coordinates outside 0..width or 0..height.
    screen = {(ndc.x * 0.5f + 0.5f) * static_cast<float>(width), (0.5f - ndc.y * 0.5f) * static_cast<float>(height)};
    return true;
}

glm::vec3 CameraView::RayThrough(const glm::vec2& pixel) const {
    const glm::vec2 ndc(pixel.x / static_cast<float>(width) * 2.0f - 1.0f,
                        1.0f - pixel.y / static_cast<float>(height) * 2.0f);
    const glm::mat4 inverse = glm::inverse(viewProjection);
    // Depth 1 is the far plane; the point found there needs its own division by w before the eye
    // position is subtracted.
    glm::vec4 far = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    far /= far.w;
    return glm::normalize(glm::vec3(far) - position);
}

}  // namespace render

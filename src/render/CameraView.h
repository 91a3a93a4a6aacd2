#pragma once
// The match as the player sees it: which camera of the scene looks, with what lens, and the
// maths from the world to the window's pixels. No GL here, so that tests can ask where
// things land on the screen without a window.
//
//   const ViewingCamera cam = FindViewingCamera(50.0f);
//   const CameraView view = MakeCameraView(cam.world, cam.fieldOfView, 1280, 720, 0.5f, 700.0f);
//   glm::vec2 px;
//   if (view.WorldToScreen(ballPosition, px)) ...

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace render {

struct ViewingCamera {
    glm::mat4 world{1.0f};      // the camera's pose: looks along its +z, +x to its right
    float fieldOfView = 50.0f;  // vertical, degrees, as authored (before any widening)
};

// The scene's current camera (a cut-scene shot's while the main one is off), else the match
// camera: the camera controller's object, else the scene's main camera; with no camera at
// all, a look at the centre spot from the side. `defaultFieldOfView` serves cameras that
// leave theirs to the renderer.
ViewingCamera FindViewingCamera(float defaultFieldOfView);

// A window narrower than 16:9 (a phone held upright, a 4:3 tablet) would see less of the play
// across with the authored vertical field: the vertical field widens until the window sees
// across what a 16:9 window sees, up to kWidestFieldOfView. Wider windows keep the authored
// field.
constexpr float kNarrowestAspectKept = 16.0f / 9.0f;
constexpr float kWidestFieldOfView = 100.0f;
float FieldOfViewForAspect(float verticalFieldOfView, float aspect);

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    float fieldOfView = 50.0f;  // vertical, degrees, after widening
    int width = 1;
    int height = 1;

    // Pixel position (y down) of a world point; false behind the camera.
    bool WorldToScreen(const glm::vec3& world, glm::vec2& screen) const;
    // The unit direction from the camera through a pixel (y down).
    glm::vec3 RayThrough(const glm::vec2& pixel) const;
};

CameraView MakeCameraView(const glm::mat4& cameraWorld, float verticalFieldOfView, int width, int height,
                          float nearPlane, float farPlane);

}  // namespace render

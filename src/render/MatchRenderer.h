#pragma once
// Draws the match scene in 3D as the window's bottom draw layer: the pitch and stadium,
// the footballers in their kits posed from their animators, the ball, blob shadows and the
// markers over the footballers (the user's marker, control ring, direction arrow, recovery
// meter, name plate; see FootballerMarkers.h),
// and the scene's own scenery (see Scenery.h: figures, flags, cables, boards with their
// scrolling adverts, the walk-out cut-scene's set).
//
// It looks through the scene's current camera (the enabled Camera of highest depth), else
// the match camera. It only reads the scene: transforms, animator poses and IK goals,
// kits, widget roots, materials. Nothing it does changes what happens in the match.
//
//   engine::Window& window = ...;
//   render::MatchRenderer renderer(window);   // registers itself as layer 0
//   engine.RunRealtime();
// Destroy the renderer before the window.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "render/CameraView.h"
#include "render/FootballerMarkers.h"
#include "render/FootballerRig.h"
#include "render/PitchGeometry.h"
#include "render/Scenery.h"

namespace engine {
class Window;
class GameObject;
}  // namespace engine
class Pitch;
class Player;

namespace render {

struct RenderSettings {
    // Vertical field of view of the match camera, degrees.
    float fieldOfView = 50.0f;
    float nearPlane = 0.5f;
    float farPlane = 700.0f;
    // The scene gives the goals (and so the length); the width is the pitch's standard.
    float pitchWidth = 60.0f;
    bool drawInfoWidgets = true;
    bool drawStands = true;
    // TTF font of the name plates; empty: the game's bundled font.
    std::string fontPath;
};

struct RenderStats {
    int drawCalls = 0;
    std::size_t triangles = 0;  // handed to GL in the last frame, the overlay's included
    std::size_t staticTriangles = 0;
    std::size_t instances = 0;
    int footballers = 0;
    int sceneryFigures = 0;
    int panels = 0;                // textured quads of the scenery (adverts, banners)
    int labels = 0;                // name plates and meters drawn (a plate with no room is left out)
    int userMarkers = 0;           // footballers shown as the human's
    double cpuMilliseconds = 0.0;  // building and issuing the last frame
};

class MatchRenderer {
public:
    explicit MatchRenderer(engine::Window& window, RenderSettings settings = {}, int drawOrder = 0);
    ~MatchRenderer();
    MatchRenderer(const MatchRenderer&) = delete;
    MatchRenderer& operator=(const MatchRenderer&) = delete;

    RenderSettings settings;

    // The draw layer's body (the window calls it); draws into the current framebuffer.
    void Draw(int width, int height);

    const RenderStats& stats() const { return stats_; }
    // The camera of the last frame drawn.
    const glm::mat4& viewProjection() const { return camera_.viewProjection; }
    const glm::vec3& cameraPosition() const { return camera_.position; }
    // Pixel position (y down) of a world point in the last frame; false behind the camera.
    bool WorldToScreen(const glm::vec3& world, glm::vec2& screen) const;

private:
    struct Gpu;
    struct Overlay;
    struct Label {
        glm::vec3 world;
        const std::string* text = nullptr;
        float fill = -1.0f;  // a recovery meter when >= 0
        // Over the human's footballer (its entry in userMarks_): placed first, above its
        // chevron. -1 for any other footballer.
        int userMark = -1;
    };
    // The human's footballer: the chevron goes over headTop, nothing may cover it from
    // there down to the ring around feet.
    struct UserMark {
        glm::vec3 headTop;
        glm::vec3 feet;
        float ringRadius = 1.0f;
    };

    void UpdateCamera(int width, int height);
    void EnsureStaticGeometry();
    void GatherSceneryOfMatch();
    void DrawScenery();
    unsigned SceneryTextureFor(const std::string& name);
    void GatherFootballers();
    void GatherBall();
    struct PlacedLabel {
        const Label* label;
        ScreenRect rect;
    };
    void AddInfoWidgets(const Player& player, const FigureJoints& joints, const glm::vec3& facing);
    // The chevrons over the human's footballers (none where one is behind the camera), and
    // into keepOut what no plate may cover: each chevron down to the rings at the feet.
    std::vector<std::optional<ScreenRect>> UserChevrons(float chevronWidth, std::vector<ScreenRect>& keepOut) const;
    // Where the plates and meters go this frame; one with no room is left out.
    std::vector<PlacedLabel> PlaceLabels(float textSize, const std::vector<std::optional<ScreenRect>>& chevrons,
                                         std::vector<ScreenRect> keepOut) const;
    void DrawOverlay(int width, int height);
    void AddDecal(Pattern pattern, const glm::vec3& centre, const glm::vec3& forward, float width, float length,
                  const Rgb& colour, float alpha);

    engine::Window* window_;
    int layerId_ = 0;
    float previousClear_[4];
    std::unique_ptr<Gpu> gpu_;
    std::unique_ptr<Overlay> overlay_;

    // Rebuilt when the match scene changes (or its ground's material, or whether it has
    // boards of its own).
    const Pitch* builtFor_ = nullptr;
    glm::vec3 builtGoalKey_{0.0f};
    std::string builtGroundKey_;
    bool built_ = false;
    bool drawNearStand_ = false;
    // Whether the last frame drawn showed a match.
    bool drewMatch_ = false;
    float nearStandFrontX_ = 0.0f, nearSideX_ = 1.0f;

    // Reused every frame.
    InstanceBatches figures_;
    std::vector<Instance> decals_;
    std::vector<Instance> ball_;
    std::vector<Label> labels_;
    std::vector<UserMark> userMarks_;
    SceneryDraw scenery_;
    TexMeshData panelUpload_;

    CameraView camera_;  // this frame's, from UpdateCamera
    RenderStats stats_;
};

}  // namespace render

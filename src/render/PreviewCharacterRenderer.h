#pragma once
// The menu screens' two preview footballers, drawn each frame into textures of their own
// that the widgets show as the sprites "PreviewCharacterPlayer" and "PreviewCharacterAI"
// (an Image whose sprite is one of these names shows that character).
//
// It reads the character system of the loaded scenes: each side's look (kit and skin),
// which of its hair objects are shown, and the pose of the animator on the character's
// object. Each character stands alone in a soft studio light on a floor disc, on a
// transparent background. Nothing is drawn while the system's object is inactive (the
// character panel hidden) or when there is no system; the textures are then cleared.
//
//   render::PreviewCharacterRenderer previews(window);   // a draw layer before the scene
// Destroy it before the window.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/platform/Screenshot.h"
#include "render/FootballerRig.h"

namespace engine {
class Window;
class UISystem;
}  // namespace engine
class MyCharacterSystem;

namespace render {

struct PreviewSettings {
    // Size of each sprite texture, pixels (portrait, for a panel beside the team info).
    int width = 512;
    int height = 768;
    // Each side is drawn this many times larger and filtered down, for smooth edges.
    int supersample = 2;
    // Vertical field of view of the studio camera, degrees.
    float fieldOfView = 26.0f;
    // The characters stand turned this far from facing the camera (the player-side one to
    // its left, the AI-side one to its right), so that the two face each other a little.
    float viewYaw = 16.0f;
    // Degrees per second the characters turn on the spot (0: they stand still).
    float turntableSpeed = 0.0f;
};

struct PreviewStats {
    int charactersDrawn = 0;
    int drawCalls = 0;
};

class PreviewCharacterRenderer {
public:
    static constexpr const char* kPlayerSprite = "PreviewCharacterPlayer";
    static constexpr const char* kAISprite = "PreviewCharacterAI";

    // Registers the sprites with the UI system (the current one when nullptr, and again
    // with whichever is current at each draw) and draws as the window's layer `drawOrder`,
    // before the scene and the widgets.
    explicit PreviewCharacterRenderer(engine::Window& window, PreviewSettings settings = {},
                                      engine::UISystem* ui = nullptr, int drawOrder = -100);
    ~PreviewCharacterRenderer();
    PreviewCharacterRenderer(const PreviewCharacterRenderer&) = delete;
    PreviewCharacterRenderer& operator=(const PreviewCharacterRenderer&) = delete;

    // Draws both characters into their textures; leaves the window's framebuffer bound
    // with its full viewport.
    void Draw();

    unsigned Texture(bool isPlayer) const;
    // What a side's texture holds now, rows from the top (tests, tools).
    engine::Picture ReadPicture(bool isPlayer) const;
    const PreviewStats& stats() const { return stats_; }
    const PreviewSettings& settings() const { return settings_; }

private:
    struct Gpu;
    struct Side;

    // What a side shows this frame: its figure and floor, or nothing.
    struct Posed {
        bool shown = false;
        InstanceBatches figure;
        std::vector<Instance> floor;
    };

    void RegisterSprites();
    // Poses both sides for this frame; true when either differs from what was drawn last.
    bool Prepare();
    bool PoseSide(const MyCharacterSystem& system, bool isPlayer, Posed& out) const;
    void DrawSide(int index);
    void Clear(int index);
    void Finish(int index);

    engine::Window* window_;
    PreviewSettings settings_;
    engine::UISystem* registeredWith_ = nullptr;
    int layerId_ = 0;
    std::unique_ptr<Gpu> gpu_;
    Posed posed_[2];
    // A key of each side's posed instances, as drawn last (none drawn yet: empty).
    std::uint64_t drawnKey_[2] = {0, 0};
    std::uint64_t posedKey_[2] = {0, 0};
    bool drawnOnce_ = false;
    bool prepared_ = false;
    std::int64_t preparedInFrame_ = -1;
    bool cleared_[2] = {false, false};
    float turn_ = 0.0f;
    PreviewStats stats_;
};

}  // namespace render

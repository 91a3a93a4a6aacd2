#pragma once
// Lays out, draws and clicks the widgets of every active Canvas in the loaded scenes.
//
// Layout runs before every draw and every hit test (UIRectTransform.h). Drawing goes
// through Dear ImGui's draw lists with a bundled TTF font, as a draw layer of the window
// above the 3D scene (AttachTo); without a window the system still lays out and clicks,
// which is how tests and the headless runner use menus. Clicks and touches are hit-tested
// here, against the laid-out rectangles: the topmost widget under the pointer takes the
// press, and a release over the same widget clicks it (a Slider follows the pointer while
// pressed). Any number of pointers at once: the mouse and each finger.
//
// The on-screen stick and buttons of the input layer (TouchControls) are drawn under the
// widgets when they are enabled.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UIWidgets.h"
#include "engine/core/WeakRef.h"

union SDL_Event;
struct ImGuiContext;
struct ImFont;
struct ImDrawList;

namespace engine {

class Input;
class Window;
class UIImGuiRenderer;
struct Picture;

class UISystem : public EngineModule {
public:
    // Pointer id of the mouse (fingers use their own ids).
    static constexpr std::int64_t kMousePointer = -1;

    UISystem();
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The latest one made, or nullptr.
    static UISystem* Current();

    // --- the screen ---
    // In pixels. Follows the window once attached.
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // Draws as the window's layer `drawOrder` (above the 3D scene at 0) and hears its
    // mouse and finger events.
    void AttachTo(Window& window, int drawOrder = 1000);
    void Detach();

    // --- layout and pointers (pixels, y down) ---
    void Layout();
    // The clickable widget a press at (x, y) would reach, after a fresh layout; nullptr
    // over nothing, over a plain image, or over a widget that is not interactable.
    Selectable* SelectableAt(float x, float y);
    // A press, a move, a release of one pointer. PointerDown returns whether a widget took
    // the press; PointerUp whether the release clicked it.
    bool PointerDown(std::int64_t pointer, float x, float y);
    void PointerMove(std::int64_t pointer, float x, float y);
    bool PointerUp(std::int64_t pointer, float x, float y);
    // Press and release at one point. Returns whether a widget took the click.
    bool ClickAt(float x, float y);
    // SDL mouse and finger events (the window hands them over when attached).
    void HandleSdlEvent(const SDL_Event& e);

    // --- drawing ---
    // The TTF font the texts use (default: assets/fonts/DejaVuSans.ttf). Set before the
    // first draw or measurement.
    std::string fontPath;
    // Draw the input layer's on-screen controls (when enabled there).
    bool drawTouchControls = true;
    // Whose on-screen controls to draw; nullptr: Input::Current().
    void SetInput(Input* input) { input_ = input; }
    // Pictures for Image.sprite, by name: a GL texture and the part of it to show.
    void RegisterSprite(const std::string& name, unsigned texture, UIVec2 uv0 = {0, 0},
                        UIVec2 uv1 = {1, 1});
    // Uploads a picture (needs the window) and registers it. Returns the texture.
    unsigned AddSprite(const std::string& name, const Picture& picture);
    bool HasSprite(const std::string& name) const { return sprites_.count(name) != 0; }
    // Size in pixels of a text drawn `pixelSize` high, broken at `wrapWidth` when above 0.
    UIVec2 MeasureText(std::string_view text, float pixelSize, float wrapWidth = 0.0f);
    // Lays out and draws every active canvas into the current framebuffer.
    void Draw();

    // --- frame ---
    // Without a window: lays out (so that rect() is current for whoever reads it).
    void Render() override;
    void OnSceneUnloading(Scene& scene) override;

private:
    struct Node {
        GameObject* object;
        UIRect screen;
        float scale;
    };
    struct Capture {
        std::int64_t pointer;
        WeakRef<Selectable> target;
        UIRect screen;
    };
    struct Sprite {
        unsigned texture;
        UIVec2 uv0, uv1;
    };
    struct Line {
        const char* begin;
        const char* end;
        float width;
    };

    void LayoutObject(GameObject& object, const UIRect& rect, float scale);
    const Node* NodeOf(const Selectable& s) const;
    void SetHovered(Selectable* s);

    void EnsureFonts();
    void EnsureRenderer();
    ImFont* FontFor(float pixelSize) const;
    void BreakLines(ImFont* font, float size, const std::string& text, float wrapWidth,
                    std::vector<Line>& out) const;
    void DrawNode(ImDrawList& dl, const Node& node);
    void DrawImage(ImDrawList& dl, const Image& image, const UIRect& r, const UIColor& tint);
    void DrawShape(ImDrawList& dl, const std::string& sprite, const UIRect& r, std::uint32_t col);
    void DrawRadial(ImDrawList& dl, const Image& image, const UIRect& r, std::uint32_t col);
    void DrawText(ImDrawList& dl, const Text& text, const UIRect& r, float scale);
    void DrawSlider(ImDrawList& dl, const Slider& slider, const UIRect& r);
    void DrawTouchControls(ImDrawList& dl);

    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    std::vector<Node> nodes_;
    std::vector<Capture> captures_;
    WeakRef<Selectable> hovered_;

    Window* window_ = nullptr;
    int layerId_ = 0;
    EventToken eventToken_ = 0;
    EventToken resizeToken_ = 0;
    Input* input_ = nullptr;

    ImGuiContext* imgui_ = nullptr;
    std::vector<ImFont*> fonts_;  // smallest first
    std::unique_ptr<UIImGuiRenderer> renderer_;
    unsigned fontTexture_ = 0;
    std::unordered_map<std::string, Sprite> sprites_;
    UISystem* previous_ = nullptr;
};

}  // namespace engine

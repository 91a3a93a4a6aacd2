#pragma once
// The game's window: an SDL2 window with an OpenGL context, as an engine module.
//
// In the frame, CollectInput pumps SDL's events (window events are handled here, every
// event is then handed to `onSdlEvent` for the input layer and the widgets), and Render
// draws and presents: it clears, runs the draw layers in their order (the 3D renderer, then
// the widgets on top), takes the screenshots asked for, and swaps.
//
// The context is OpenGL 3.3 core; when that cannot be had (or ES is asked for), OpenGL ES
// 3.0. Shaders are written once in the common subset: prefix them with ShaderHeader().
// With SDL_VIDEODRIVER=offscreen the window needs no X server (EGL pbuffer), which is how
// the tests and screenshots run.
//
// Putting a windowed game together:
//   engine::Engine engine;
//   auto& window = engine.EmplaceModule<engine::Window>();
//   auto& input = engine.EmplaceModule<engine::Input>();
//   engine::InstallSdlInput(window, input);        // keyboard, gamepad, on-screen controls
//   auto& ui = engine.EmplaceModule<engine::UISystem>();
//   ui.AttachTo(window);                           // widgets drawn at layer 1000
//   window.AddDrawLayer(0, [&](engine::Window& w) { /* the 3D scene */ });
//   engine.RunRealtime();
// Each layer sets the GL state it needs; the window only guarantees the default
// framebuffer, the full viewport and a cleared colour, depth and stencil buffer.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/platform/Screenshot.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowSettings {
    std::string title = "Elevens";
    int width = 1280;  // in screen points
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
    // Not shown on the desktop (tests under a real display).
    bool hidden = false;
    // Ask for OpenGL ES 3.0 first (checks that shaders stay within it).
    bool preferES = false;
    // Samples per pixel for smoother edges; 0 for none. Without a matching framebuffer the
    // window opens without.
    int multisamples = 0;
};

class Window : public EngineModule {
public:
    // Opens the window and makes its context current; throws std::runtime_error with SDL's
    // reason when there is no video device or no suitable GL context.
    explicit Window(const WindowSettings& settings = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The open window, if any (one at a time).
    static Window* Current();

    // --- size and mode ---
    // Drawable size in pixels (what GL draws into).
    int width() const { return pixelWidth_; }
    int height() const { return pixelHeight_; }
    // Pixels per screen point (above 1 on high-density displays); mouse positions come in
    // points.
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    void SetSize(int widthPoints, int heightPoints);
    bool isFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!isFullscreen()); }
    void SetTitle(const std::string& title);
    SDL_Window* sdlWindow() const { return window_; }

    // --- the context ---
    bool isES() const { return isES_; }
    // "#version 330 core" or "#version 300 es" with highp floats; shader bodies follow.
    const char* ShaderHeader() const;
    const std::string& glVersion() const { return glVersion_; }
    const std::string& glRenderer() const { return glRenderer_; }
    void MakeCurrent();

    // --- events ---
    // Polls every pending SDL event: handles resizing, closing and the fullscreen keys
    // (F11, Alt+Enter), then raises onSdlEvent with each.
    void PumpEvents();
    // PumpEvents at most once per engine frame (the input layer calls it too, so that the
    // order of modules does not matter).
    void PumpEventsOncePerFrame();
    Event<const SDL_Event&> onSdlEvent;
    // New drawable size in pixels.
    Event<int, int> onResized;
    // The user closed the window (or the system asked to quit).
    Event<> onCloseRequested;
    bool closeRequested() const { return closeRequested_; }
    // Closing the window quits the engine's loop (default).
    bool quitEngineOnClose = true;
    // Hidden, minimised or without the focus, as the window's events last said (a window
    // that never had the focus is not counted away until it loses it).
    bool away() const { return hidden_ || unfocused_; }
    // The window tells AppServices::SetInBackground when it goes away and comes back
    // (default). Off for runs nobody watches (screenshots, scripted input): they must
    // play on whichever window is in front.
    void SetReportsBackground(bool reports);

    // --- drawing ---
    using DrawCallback = std::function<void(Window&)>;
    // Layers draw in increasing order (same order: in the order added). Suggested: 0 for
    // the 3D scene, 1000 for the widgets. Returns an id for RemoveDrawLayer.
    //
    // `changed`, when given, says whether what the layer would draw now differs from what it
    // drew the last time (a layer may build its frame there, to draw it if asked); a layer
    // without one is taken to change every frame.
    using ChangeCallback = std::function<bool()>;
    int AddDrawLayer(int order, DrawCallback draw, ChangeCallback changed = {});
    void RemoveDrawLayer(int id);
    float clearColor[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Clears, draws the layers and takes the screenshots asked for; does not present.
    void DrawFrame();
    // Shows what was drawn.
    void Present();

    // --- screenshots ---
    // Written at the end of the next DrawFrame; `done` (if given) hears whether it worked.
    void RequestScreenshot(const std::string& path, std::function<void(bool)> done = {});
    // What the framebuffer holds now (call after DrawFrame, before Present).
    Picture Capture() const;

    // --- frame ---
    void CollectInput() override { PumpEventsOncePerFrame(); }
    // Off: frames are simulated but not drawn (a run hurrying through a match to a later
    // screen); screenshots asked for wait until drawing is on again.
    bool drawing = true;
    // On: a frame is drawn only when its picture would change: a layer says so, the window
    // was resized, uncovered or given another clear colour, a screenshot is due, or
    // RequestRedraw was called. Otherwise the frame rests and the display keeps the last
    // picture. Off (the default): every frame is drawn.
    bool restWhenUnchanged = false;
    void RequestRedraw() { redrawDue_ = true; }
    // Whether the last frame rested (nothing changed, nothing drawn).
    bool restedLastFrame() const { return rested_; }
    void Render() override;
    // Seconds the last frame spent building, drawing and presenting its picture (only
    // building it, for a frame that rested); 0 for a frame not drawn.
    double lastDrawSeconds() const { return lastDrawSeconds_; }

private:
    void UpdateSize();
    void HandleWindowEvent(const SDL_Event& e);
    void FollowVisibility(const SDL_Event& e);

    struct Layer {
        int id;
        int order;
        DrawCallback draw;
        ChangeCallback changed;
    };
    // Asks every layer (each may build its frame), and the window itself.
    bool PictureChanged();
    struct PendingShot {
        std::string path;
        std::function<void(bool)> done;
    };

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool isES_ = false;
    std::string glVersion_;
    std::string glRenderer_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float pixelsPerPoint_ = 1.0f;
    bool closeRequested_ = false;
    bool hidden_ = false;
    bool unfocused_ = false;
    bool reportsBackground_ = true;
    long long lastPumpedFrame_ = -1;
    double lastDrawSeconds_ = 0.0;
    bool redrawDue_ = true;
    bool rested_ = false;
    float drawnClear_[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
    // The fence after the last frame presented (a GLsync); the next one waits for it.
    void* previousFrame_ = nullptr;
    // A stuck driver must not hang the game: a second, then draw on.
    static constexpr unsigned long long kFrameWaitLimitNs = 1000000000ull;
    int nextLayerId_ = 1;
    std::vector<Layer> layers_;
    std::vector<PendingShot> shots_;
};

}  // namespace engine

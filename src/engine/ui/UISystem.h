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
// widgets while they are shown (enabled and touch in use).
//
// Keyboard and gamepad (UINavigation.cpp) drive the controls of the frontmost Canvas
// marked `navigable` (menus; the match's display is not, so the arrows keep steering the
// footballer during play) that shows a usable control. Usable: interactable, and reached
// by a pointer at its centre (a control under a modal panel is not). One of them always
// has the focus, outlined when drawn: arrows, the D-pad and the left stick move it to the
// nearest control on that side, Tab / Shift+Tab to the next / previous one in layout
// order; Enter, Space or A activates it as a click would (a Button's onClick, a Toggle's
// flip); Left and Right step a focused Slider; Escape or B presses the screen's back
// button. When the focused control goes away (another menu is shown) the focus moves to
// the menu's preferred control (Selectable::preferredFocus) or else its first one other
// than the back button; moving it onto a control that a scroll view holds out of sight
// scrolls the control into view, and Page Up / Page Down scroll the view around it; a preferred control that comes into view takes the focus. Pointing at a control focuses
// it too. The outline shows from the first key or button of the keyboard or a gamepad
// until the next press of a pointer: mouse and touch players see no outline.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
#include "engine/scene/CachedComponents.h"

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
    // mouse and finger events. This, Draw, AddSprite and the SDL events below are the window
    // side of the widgets (engine/platform/UISystemWindow.cpp): only programs that link the
    // engine's platform part reach them.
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
    // The mouse wheel at (x, y): `notches` up (positive) or down scrolls the scroll view
    // there. Returns whether one scrolled.
    bool WheelAt(float x, float y, float notches);
    // Where the last layout put an object, in screen pixels, less what a scroll view
    // around it cuts off; nullopt when it was not laid out or nothing of it shows.
    std::optional<UIRect> VisibleRectOf(const GameObject& object) const;
    // Scrolls the scroll views around a control so that all of it shows, and lays out
    // again (an input script's click reaches a row below its list's box, as a finger that
    // scrolled first would).
    void ScrollIntoView(const Selectable& control);
    // Objects laid out by the last layout (shown), in drawing order.
    std::vector<GameObject*> LaidOutObjects() const;
    // SDL mouse and finger events (the window hands them over when attached). Mouse
    // events SDL made from a touch, and touches it made from the mouse, are passed over:
    // a tap clicks once.
    void HandleSdlEvent(const SDL_Event& e);

    // --- controls by name ---
    // The active control (Button, Toggle, Slider) whose object is named as the last segment
    // of `path` and whose ancestors include the earlier segments, in that order (not
    // necessarily adjacent); segments are separated by '.' or '/': "BtnSettings",
    // "UserControlledTeamInfo.BtnSelectNextTeam", "PrepareForMatchMainMenu/_btnBack".
    // Objects are named as the properties that hold them. When several match, the topmost
    // usable one (interactable and reached by a pointer at its centre), else the topmost;
    // `matches` gets how many matched, so that a caller can warn about an ambiguous name.
    // nullptr when none is active. Lays out first.
    Selectable* FindActiveControl(std::string_view path, int* matches = nullptr);
    // Where the last layout put the control, in screen pixels.
    std::optional<UIRect> ScreenRectOf(const Selectable& control) const;
    // What a pointer at (x, y) would reach in the last layout (SelectableAt without laying
    // out again).
    Selectable* HitTest(float x, float y) const;
    // Screen pixels per SDL mouse coordinate unit (1 without a window).
    float pixelsPerPoint() const;

    // --- keyboard and gamepad ---
    enum class NavDirection { Left, Right, Up, Down };
    // A navigable canvas shows at least one usable control.
    bool NavigationActive();
    // The controls the focus moves over now, in layout order (lays out first).
    std::vector<Selectable*> NavigableControls();
    // What the keys and buttons do (HandleSdlEvent calls these); each returns whether it
    // did something.
    bool Navigate(NavDirection direction);
    bool NavigateNext(bool backwards = false);
    // Activates the focused control.
    bool Submit();
    // Page Down / Page Up: the scroll view around the focused control moves by most of its
    // height (`pages` of them, up when negative); the focus stays where it was.
    bool ScrollPage(int pages);
    // The screen's back button, the first of: the control given to SetBackButton when it
    // is interactable; the handlers of onBackRequested; the active control named
    // "_btnBack", then "BtnBack", on a navigable canvas. Nothing while no navigable canvas
    // shows a control (during play Escape pauses instead).
    bool Back();
    // A menu names its back control when it opens (nullptr: none); a control that is not
    // active is passed over, so a menu need not clear it when it closes.
    void SetBackButton(Selectable* control);
    Selectable* backButton() const { return backButton_.get(); }
    Event<> onBackRequested;
    // The focused control after catching up with what is shown now (lays out first);
    // nullptr while navigation is not active.
    Selectable* focused();
    // Moves the focus (a menu opening on a control of its choice); ignored for a control
    // the focus cannot reach.
    void SetFocused(Selectable* control);
    // Where the outline is drawn now (lays out first); nullopt without a focus or while
    // the pointer is in use.
    std::optional<UIRect> FocusHighlightRect();
    bool focusOutlined() const { return focusOutlined_; }
    // False: the outline is never drawn.
    bool showFocus = true;
    UIColor focusColor{1.0f, 0.84f, 0.0f, 1.0f};
    float focusThickness = 4.0f;

    // --- drawing ---
    // The TTF font the texts use (default: assets/fonts/DejaVuSans.ttf). Set before the
    // first draw or measurement.
    std::string fontPath;
    // Draw the input layer's on-screen controls (when enabled there).
    bool drawTouchControls = true;
    // Whose on-screen controls to draw; nullptr: Input::Current().
    void SetInput(Input* input) { input_ = input; }
    // Pictures for Image.sprite, by name: a GL texture and the part of it to show.
    void RegisterSprite(const std::string& name, unsigned texture, UIVec2 uv0 = {0, 0}, UIVec2 uv1 = {1, 1});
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
        // The scroll views around it show it only inside this (screen pixels).
        std::optional<UIRect> clip;
        bool Shows(float x, float y) const { return screen.Contains(x, y) && (!clip || clip->Contains(x, y)); }
    };
    struct Capture {
        std::int64_t pointer = 0;
        WeakRef<Selectable> target;
        UIRect screen{};
        // The scroll view a press inside it may drag instead of pressing its control.
        WeakRef<ScrollRect> scroll;
        float startY = 0.0f, startPosition = 0.0f, scale = 1.0f;
        bool dragging = false;
    };
    struct ScrollBar {
        const ScrollRect* scroll;
        std::size_t node, end;  // the scroll view's node and the end of its subtree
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

    struct CanvasRange {
        const Canvas* canvas;
        std::size_t begin, end;  // its nodes
    };

    void LayoutObject(GameObject& object, const UIRect& rect, float scale);
    // The scrollable scroll view a press at (x, y) would drag, or nullptr.
    ScrollRect* ScrollViewAt(float x, float y) const;
    // Scrolls the scroll views around the focused control (or the given one) so that it
    // shows, after the last layout.
    void RevealFocus();
    void Reveal(const Selectable& control);
    void DrawScrollBar(ImDrawList& dl, const ScrollBar& bar);
    // Navigation over the current layout.
    std::vector<const Node*> NavigationCandidates() const;
    bool Usable(const Node& node) const;
    bool IsBackControl(const Node& node) const;
    // Follows the shown controls (see the top of the file); returns the focused node.
    const Node* RefreshFocus(const std::vector<const Node*>& candidates);
    Selectable* FindOnNavigableCanvas(std::string_view name);
    bool HandleNavigationEvent(const SDL_Event& e);
    void DrawFocus(ImDrawList& dl);
    const Node* NodeOf(const Selectable& s) const;
    const Node* NodeOf(const GameObject& o) const;
    void SetHovered(Selectable* s);

    void EnsureFonts();
    void EnsureRenderer();
    ImFont* FontFor(float pixelSize) const;
    void BreakLines(ImFont* font, float size, const std::string& text, float wrapWidth, std::vector<Line>& out) const;
    void DrawNode(ImDrawList& dl, const Node& node);
    void DrawNodeParts(ImDrawList& dl, const Node& node);
    void DrawImage(ImDrawList& dl, const Image& image, const UIRect& r, const UIColor& tint);
    void DrawShape(ImDrawList& dl, const std::string& sprite, const UIRect& r, std::uint32_t col);
    void DrawRadial(ImDrawList& dl, const Image& image, const UIRect& r, std::uint32_t col);
    void DrawText(ImDrawList& dl, const Text& text, const UIRect& r, float scale);
    void DrawSlider(ImDrawList& dl, const Slider& slider, const UIRect& r);
    void DrawTouchControls(ImDrawList& dl);

    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    // While laying out: the canvas being laid out is narrow (Canvas::narrowBelowAspect).
    bool narrow_ = false;
    // While laying out: what the scroll views around the object being laid out show.
    std::optional<UIRect> clip_;
    std::vector<Node> nodes_;
    std::vector<ScrollBar> scrollBars_;
    // Where the mouse is, for its wheel.
    float mouseX_ = 0.0f, mouseY_ = 0.0f;
    std::vector<Capture> captures_;
    WeakRef<Selectable> hovered_;
    std::vector<CanvasRange> canvasRanges_;
    WeakRef<Selectable> focused_;
    WeakRef<Selectable> backButton_;
    bool focusOutlined_ = false;
    // The candidates at the last refresh, to see which ones are new.
    std::vector<const GameObject*> lastCandidates_;
    // The left stick moves the focus once per push past the threshold: the side (-1, +1)
    // of the push that moved it last on each axis, 0 once it came back.
    int stickPushX_ = 0;
    int stickPushY_ = 0;

    // The window side (the window's own part of the engine, UISystemWindow.cpp) leaves
    // through this, so that the widgets without a window never reach for one.
    Window* window_ = nullptr;
    std::function<void()> leaveWindow_;
    int layerId_ = 0;
    EventToken eventToken_ = 0;
    EventToken resizeToken_ = 0;
    Input* input_ = nullptr;

    // The canvases of the loaded scenes (laid out at every draw and every pointer event),
    // and the top-level ones of the current layout.
    CachedComponents<Canvas> canvasCache_;
    std::vector<Canvas*> layoutCanvases_;

    // The widgets' frame is built (laid out and turned into triangles) before the window
    // decides whether to draw: a frame whose triangles, textures and clips are those last
    // drawn need not be drawn again. BuildFrame says whether they differ.
    bool BuildFrame();
    std::uint64_t builtKey_ = 0;
    std::uint64_t drawnKey_ = 0;
    bool built_ = false;
    bool drawnOnce_ = false;
    std::int64_t builtInFrame_ = -1;

    ImGuiContext* imgui_ = nullptr;
    std::vector<ImFont*> fonts_;  // smallest first
    // Made with the window side's own deleter (it knows whether the GL context is gone).
    std::shared_ptr<UIImGuiRenderer> renderer_;
    unsigned fontTexture_ = 0;
    std::unordered_map<std::string, Sprite> sprites_;
    UISystem* previous_ = nullptr;
};

}  // namespace engine

// Runs with SDL's offscreen video driver: GL through EGL, no X server needed.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/services/AppServices.h"
#include "engine/platform/GL.h"
#include "engine/input/Input.h"
#include "engine/platform/InputSdl.h"
#include "engine/platform/Screenshot.h"
#include "engine/ui/UISystem.h"
#include "engine/platform/Window.h"

using namespace engine;

namespace {

class WindowTest : public ::testing::Test {
protected:
    // Runs before the first window of the suite, because SDL picks its video driver when the video
    // subsystem starts.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // A file of this test's own: tests run in parallel processes.
    std::string TempPng(const std::string& tag) const {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return (std::filesystem::temp_directory_path() /
                ("elevens_" + std::string(info->name()) + "_" + tag + "_" + std::to_string(getpid()) + ".png"))
            .string();
    }
    static WindowSettings Small(int w = 320, int h = 180, bool es = false) {
        WindowSettings s;
        s.width = w;
        s.height = h;
        s.hidden = true;
        s.vsync = false;
        s.preferES = es;
        return s;
    }
};

bool Near(const Picture::Pixel& p, int r, int g, int b, int tolerance = 3) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

bool IsWhite(const Picture::Pixel& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

}  // namespace

TEST_F(WindowTest, ClearsToItsColourAndWritesThatAsAPng) {
    Window window(Small());
    EXPECT_EQ(window.width(), 320);
    EXPECT_EQ(window.height(), 180);
    EXPECT_FALSE(window.glRenderer().empty());
    // As bytes these are 0.2 * 255 = 51, 102 and 153, the values looked for below.
    window.clearColor[0] = 0.2f;
    window.clearColor[1] = 0.4f;
    window.clearColor[2] = 0.6f;
    window.DrawFrame();
    const Picture frame = window.Capture();
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 180);
    for (int y : {0, 90, 179})
        for (int x : {0, 160, 319}) EXPECT_TRUE(Near(frame.At(x, y), 51, 102, 153)) << x << "," << y;

    const std::string path = TempPng("clear");
    bool written = false;
    window.RequestScreenshot(path, [&written](bool ok) { written = ok; });
    // RequestScreenshot leaves the picture to the next frame; the callback has run by the time
    // DrawFrame returns, so capturing a local by reference works.
    window.DrawFrame();
    EXPECT_TRUE(written);
    const Picture png = ReadPng(path);
    std::filesystem::remove(path);
    ASSERT_EQ(png.width, 320);
    ASSERT_EQ(png.height, 180);
    EXPECT_TRUE(Near(png.At(10, 170), 51, 102, 153));

    bool failed = true;
    window.RequestScreenshot("/nonexistent-dir/shot.png", [&failed](bool ok) { failed = !ok; });
    window.DrawFrame();
    EXPECT_TRUE(failed) << "an unwritable path reports failure";
}

TEST_F(WindowTest, DrawLayersRunInTheirOrderOverTheClear) {
    Window window(Small());
    auto clearRegion = [](float r, float g, float b, int x, int width) {
        return [=](Window& w) {
            const GLFunctions& gl = GL();
            gl.Enable(GL_SCISSOR_TEST);
            gl.Scissor(x, 0, width, w.height());
            gl.ClearColor(r, g, b, 1.0f);
            gl.Clear(GL_COLOR_BUFFER_BIT);
            gl.Disable(GL_SCISSOR_TEST);
        };
    };
    window.AddDrawLayer(10, clearRegion(0, 1, 0, 0, 160));  // left half green, later
    window.AddDrawLayer(5, clearRegion(0, 0, 1, 0, 320));   // all blue, earlier
    const int red = window.AddDrawLayer(20, clearRegion(1, 0, 0, 300, 20));
    window.RemoveDrawLayer(red);
    window.DrawFrame();
    const Picture frame = window.Capture();
    EXPECT_TRUE(Near(frame.At(50, 90), 0, 255, 0));
    EXPECT_TRUE(Near(frame.At(250, 90), 0, 0, 255));
    EXPECT_TRUE(Near(frame.At(310, 90), 0, 0, 255)) << "the removed layer drew nothing";
}

// The widget layer over a dark clear: a red image in the top-left corner and a big white
// text in the middle; with the desktop context and with OpenGL ES 3.0 (the shaders must
// stay within ES).
TEST_F(WindowTest, AnImageAndATextWidgetAppearInTheScreenshot) {
    for (bool es : {false, true}) {
        SCOPED_TRACE(es ? "OpenGL ES" : "desktop OpenGL");
        Engine engine;
        Window window(Small(640, 360, es));
        EXPECT_EQ(window.isES(), es) << window.glVersion();
        window.clearColor[0] = window.clearColor[1] = window.clearColor[2] = 0.1f;
        UISystem ui;
        ui.AttachTo(window);

        Scene& scene = engine.scenes().CreateScene("HUD");
        GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<Canvas>();  // 1280x720 reference: half scale here
        GameObject& box = scene.CreateGameObject("Box", &canvas.transform());
        box.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {0, 0}, {200, 100});
        box.AddComponent<Image>().SetColor({1, 0, 0});
        GameObject& label = scene.CreateGameObject("Label", &canvas.transform());
        label.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 200});
        Text& text = label.AddComponent<Text>();
        text.SetText("ELEVENS 1-0");
        text.fontSize = 80;
        text.alignment = TextAnchor::MiddleCenter;

        const std::string path = TempPng(es ? "es" : "gl");
        window.RequestScreenshot(path);
        window.DrawFrame();
        const Picture png = ReadPng(path);
        std::filesystem::remove(path);
        ASSERT_EQ(png.width, 640);

        EXPECT_TRUE(Near(png.At(50, 25), 255, 0, 0)) << "the image: 100x50 pixels at half scale";
        EXPECT_TRUE(Near(png.At(110, 25), 26, 26, 26)) << "and no more";
        // The text's box is 400x100 pixels around the centre; white glyphs inside it only.
        const UIRect r = label.GetComponent<RectTransform>()->screenRect();
        EXPECT_NEAR(r.width, 400.0f, 1e-3f);
        int inside = 0, outside = 0;
        for (int y = 0; y < png.height; ++y)
            for (int x = 0; x < png.width; ++x) {
                if (!IsWhite(png.At(x, y))) continue;
                if (r.Contains(static_cast<float>(x), static_cast<float>(y)))
                    ++inside;
                else
                    ++outside;
            }
        EXPECT_GT(inside, 800) << "glyph pixels of a 40-pixel text";
        EXPECT_EQ(outside, 0);
        // The glyphs were drawn from the texture alone: no copy of the atlas stays in memory.
        EXPECT_EQ(ImGui::GetIO().Fonts->TexPixelsAlpha8, nullptr);
        EXPECT_EQ(ImGui::GetIO().Fonts->TexPixelsRGBA32, nullptr);
        EXPECT_TRUE(ImGui::GetIO().Fonts->ConfigData.empty()) << "nor of the font file";
        // Texts are still measured and drawn from the glyphs the atlas kept.
        EXPECT_GT(ui.MeasureText("ELEVENS 1-0", 40.0f).x, 100.0f);
        text.SetText("ELEVENS 2-0");
        window.DrawFrame();
        int white = 0;
        const Picture again = window.Capture();
        for (int y = 0; y < again.height; ++y)
            for (int x = 0; x < again.width; ++x) white += IsWhite(again.At(x, y));
        EXPECT_GT(white, 800) << "a new text after the atlas let go of its sources";
        ui.Detach();
    }
}

TEST_F(WindowTest, ARadialFillShowsItsFractionClockwiseFromTheTop) {
    Engine engine;
    Window window(Small(640, 360));
    UISystem ui;
    ui.AttachTo(window);
    Scene& scene = engine.scenes().CreateScene("HUD");
    GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& meter = scene.CreateGameObject("Meter", &canvas.transform());
    meter.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    Image& image = meter.AddComponent<Image>();
    image.SetColor({0, 1, 0});
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = 2;  // top
    // A quarter turn from the top covers the angles 0 to 90 degrees, the top-right quarter. The
    // sample (415, 85) lies about 134 pixels from the centre, beyond the 100 of an inscribed
    // circle, so the fill has to reach the square's corners.
    image.SetFillAmount(0.25f);
    window.DrawFrame();
    Picture frame = window.Capture();
    // The square spans 220..420 x 80..280 pixels; its centre is (320, 180).
    EXPECT_TRUE(Near(frame.At(380, 120), 0, 255, 0)) << "top-right quarter filled";
    EXPECT_TRUE(Near(frame.At(415, 85), 0, 255, 0)) << "up to its corner";
    EXPECT_TRUE(Near(frame.At(260, 120), 0, 0, 0)) << "top-left empty";
    EXPECT_TRUE(Near(frame.At(380, 240), 0, 0, 0)) << "bottom-right empty";

    // Three quarters of the turn add the bottom-right and then the bottom-left, which leaves the
    // top-left; a fill going the other way would leave the top-right.
    image.SetFillAmount(0.75f);
    window.DrawFrame();
    frame = window.Capture();
    EXPECT_TRUE(Near(frame.At(380, 240), 0, 255, 0));
    EXPECT_TRUE(Near(frame.At(260, 240), 0, 255, 0));
    EXPECT_TRUE(Near(frame.At(260, 120), 0, 0, 0)) << "the last quarter is still empty";
    ui.Detach();
}

TEST_F(WindowTest, TheOnScreenControlsAreDrawnWhileEnabled) {
    Engine engine;
    Window window(Small(640, 360));
    Input input;
    TouchControls& touch = input.EmplaceSource<TouchControls>();
    input.SetTouchControls(&touch);
    UISystem ui;
    ui.SetInput(&input);
    ui.AttachTo(window);
    touch.SetScreenSize(640, 360);
    const TouchPlace shoot = touch.ButtonPlace(InputButton::Shoot);
    // The place is given in fractions of the window, the radius in fractions of its height. A
    // centre at y 0.8 with radius 0.1 would give (0.8 - 0.07) * 360 = 262.8, cut to 262.
    const int x = static_cast<int>(shoot.x * 640.0f);
    const int y = static_cast<int>((shoot.y - shoot.radius * 0.7f) * 360.0f);  // above the label
    window.DrawFrame();
    EXPECT_FALSE(Near(window.Capture().At(x, y), 0, 0, 0)) << "the shoot button";
    touch.SetEnabled(false);
    window.DrawFrame();
    EXPECT_TRUE(Near(window.Capture().At(x, y), 0, 0, 0)) << "hidden";
    ui.Detach();
}

// The window as an engine module: events pumped in the input phase reach the input layer,
// closing quits, and a screenshot is taken from the frame's render phase.
TEST_F(WindowTest, AsAModuleItPumpsEventsForTheInputLayerAndPresentsTheFrame) {
    Engine engine;
    Window& window = engine.EmplaceModule<Window>(Small());
    Input& input = engine.EmplaceModule<Input>();
    UISystem& ui = engine.EmplaceModule<UISystem>();
    const SdlInputHookup hookup = InstallSdlInput(window, input);
    ASSERT_NE(hookup.touch, nullptr);
    ui.AttachTo(window);
    EXPECT_EQ(input.ButtonLabel(InputButton::Shoot), "L / B");

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // The scancode alone is filled in and the keycode stays 0, so the binding has to go by the
    // position of the key. The event waits in SDL's queue until StepFrame pumps it.
    key.key.keysym.scancode = SDL_SCANCODE_L;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    engine.StepFrame(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetButtonDown("Shoot"));

    // A UI button clicked by a pushed mouse click (mouse events carry points; no HiDPI here).
    Scene& scene = engine.scenes().CreateScene("HUD");
    GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& pause = scene.CreateGameObject("Pause", &canvas.transform());
    // The scale is 320 / 1280 = 0.25, so 160 units become 40 pixels: x 280 to 319, y 0 to 39, with
    // the click at its centre.
    pause.AddComponent<RectTransform>().Place({1, 0}, {1, 0}, {0, 0}, {160, 160});
    pause.AddComponent<Image>();
    int clicks = 0;
    pause.AddComponent<Button>().onClick.Add([&clicks] { ++clicks; });
    // Press and release are both queued before the next step, so a click that starts and ends
    // within one frame must count, and count once.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event m{};
        m.type = type;
        m.button.button = SDL_BUTTON_LEFT;
        m.button.x = 300;  // the top-right 40x40 points at this window size
        m.button.y = 20;
        SDL_PushEvent(&m);
    }
    engine.StepFrame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);

    const std::string path = TempPng("module");
    // With the window as a module, StepFrame draws the frame, so no DrawFrame call is needed to
    // fulfil the request.
    window.RequestScreenshot(path);
    engine.StepFrame(1.0f / 60.0f);
    const Picture png = ReadPng(path);
    std::filesystem::remove(path);
    EXPECT_EQ(png.width, 320);
    EXPECT_TRUE(IsWhite(png.At(310, 10))) << "the white pause button";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    engine.StepFrame(1.0f / 60.0f);
    // SDL_QUIT marks the window and is passed on to the engine, which is what ends a run.
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_TRUE(window.closeRequested());
    ui.Detach();
}

// A tap as SDL sends it when it makes touches into mouse events too, through the window's
// own event queue to both listeners: the widget under it clicks once, and a tap on an
// on-screen button presses it once.
TEST_F(WindowTest, ATapThatAlsoComesAsTheMouseClicksAWidgetOnceAndPressesAControlOnce) {
    Engine engine;
    Window& window = engine.EmplaceModule<Window>(Small());
    Input& input = engine.EmplaceModule<Input>();
    UISystem& ui = engine.EmplaceModule<UISystem>();
    const SdlInputHookup hookup = InstallSdlInput(window, input);
    ASSERT_NE(hookup.touch, nullptr);
    hookup.touch->SetTouchInUse(true);
    ui.AttachTo(window);
    Scene& scene = engine.scenes().CreateScene("HUD");
    GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& pause = scene.CreateGameObject("Pause", &canvas.transform());
    pause.AddComponent<RectTransform>().Place({1, 0}, {1, 0}, {0, 0}, {160, 160});
    pause.AddComponent<Image>();
    int clicks = 0;
    pause.AddComponent<Button>().onClick.Add([&clicks] { ++clicks; });

    // x, y in points of the 320x180 window (no HiDPI here).
    auto tap = [&](float x, float y, bool down) {
        SDL_Event m{};
        m.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        m.button.which = SDL_TOUCH_MOUSEID;
        m.button.button = SDL_BUTTON_LEFT;
        m.button.x = static_cast<int>(x);
        m.button.y = static_cast<int>(y);
        SDL_Event f{};
        f.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
        f.tfinger.touchId = 3;
        f.tfinger.fingerId = 1;
        f.tfinger.x = x / 320.0f;
        f.tfinger.y = y / 180.0f;
        ASSERT_EQ(SDL_PushEvent(&m), 1);
        ASSERT_EQ(SDL_PushEvent(&f), 1);
        engine.StepFrame(1.0f / 60.0f);
    };
    tap(300, 20, true);  // the top-right 40x40 points: the widget
    tap(300, 20, false);
    EXPECT_EQ(clicks, 1);

    hookup.touch->SetScreenSize(320, 180);
    const TouchPlace shoot = hookup.touch->ButtonPlace(InputButton::Shoot);
    tap(shoot.x * 320.0f, shoot.y * 180.0f, true);
    EXPECT_TRUE(Input::GetButtonDown("Shoot"));
    EXPECT_EQ(Input::touchCount(), 1) << "one finger, not a finger and a mouse";
    tap(shoot.x * 320.0f, shoot.y * 180.0f, false);
    EXPECT_FALSE(Input::GetButton("Shoot"));
    EXPECT_FALSE(Input::anyKey()) << "nothing is left held";
    ui.Detach();
}

// Out of sight (hidden, minimised) or out of use (another window has the focus) is the
// game's background, where the sound is muted; it lasts until the window is both shown
// and focused again.
TEST_F(WindowTest, AHiddenOrUnfocusedWindowIsTheBackgroundUntilItIsShownAndFocusedAgain) {
    Engine engine;
    Window& window = engine.EmplaceModule<Window>(Small());
    engine.StepFrame(1.0f / 60.0f);
    ASSERT_FALSE(AppServices::IsInBackground());
    auto send = [&](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = SDL_GetWindowID(window.sdlWindow());
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        engine.StepFrame(1.0f / 60.0f);
    };
    struct Step {
        Uint8 event;
        const char* what;
        bool background;
    };
    const std::vector<Step> steps = {
        {SDL_WINDOWEVENT_FOCUS_LOST, "another window in front", true},
        {SDL_WINDOWEVENT_FOCUS_GAINED, "back in front", false},
        {SDL_WINDOWEVENT_MINIMIZED, "minimised", true},
        {SDL_WINDOWEVENT_RESTORED, "restored", false},
        {SDL_WINDOWEVENT_HIDDEN, "hidden (a browser tab left)", true},
        {SDL_WINDOWEVENT_FOCUS_LOST, "and without the focus", true},
        {SDL_WINDOWEVENT_SHOWN, "shown but still without the focus", true},
        {SDL_WINDOWEVENT_FOCUS_GAINED, "shown and focused", false},
        {SDL_WINDOWEVENT_MINIMIZED, "minimised again", true},
        {SDL_WINDOWEVENT_MAXIMIZED, "maximised from there", false},
        {SDL_WINDOWEVENT_MOVED, "moved: no change", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        send(s.event);
        EXPECT_EQ(window.away(), s.background);
        EXPECT_EQ(AppServices::IsInBackground(), s.background);
        EXPECT_EQ(AudioDevice::Get().muted(), s.background) << "the sound follows";
    }

    // A run that plays on behind other windows takes back what it said and says no more.
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(AppServices::IsInBackground());
    window.SetReportsBackground(false);
    EXPECT_FALSE(AppServices::IsInBackground());
    EXPECT_FALSE(AudioDevice::Get().muted());
    send(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(window.away()) << "the window still knows";
    EXPECT_FALSE(AppServices::IsInBackground());
    window.SetReportsBackground(true);
    EXPECT_TRUE(AppServices::IsInBackground()) << "reporting again says where it is";
}

TEST_F(WindowTest, AWindowClosedWhileAwayLeavesTheGameInTheForeground) {
    {
        Window window(Small());
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        e.window.windowID = SDL_GetWindowID(window.sdlWindow());
        SDL_PushEvent(&e);
        window.PumpEvents();
        ASSERT_TRUE(AppServices::IsInBackground());
    }
    EXPECT_FALSE(AppServices::IsInBackground());
    EXPECT_FALSE(AudioDevice::Get().muted());
}

// A window resized while running lays its widgets out again, in the upright layout once it
// is narrower than the canvas's ratio; and a scroll view draws its content inside its box
// only. (The offscreen driver keeps its first surface height: everything checked after the
// resize lies within the lowest 360 rows.)
TEST_F(WindowTest, AResizedWindowLaysOutAgainAndScrollViewsClipWhatTheyHold) {
    Engine engine;
    Window window(Small(640, 360));
    window.clearColor[0] = window.clearColor[1] = window.clearColor[2] = 0.0f;
    UISystem ui;
    ui.AttachTo(window);
    Scene& scene = engine.scenes().CreateScene("Menu");
    GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<Canvas>().matchWidthOrHeight = 1.0f;
    canvas.GetComponent<Canvas>()->narrowBelowAspect = 1.7f;
    // A red box at the bottom left, moved to the right when upright.
    GameObject& box = scene.CreateGameObject("Box", &canvas.transform());
    RectTransform& rect = box.AddComponent<RectTransform>();
    rect.Place({0, 1}, {0, 1}, {0, 0}, {200, 100});
    rect.narrow = RectTransform::Placement{{1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 100}};
    box.AddComponent<Image>().SetColor({1, 0, 0});
    // A scroll view 200 high, 100 above the bottom at the centre, holding a green block
    // 600 high.
    GameObject& view = scene.CreateGameObject("View", &canvas.transform());
    view.AddComponent<RectTransform>().Place({0.5f, 1}, {0.5f, 1}, {0, -100}, {200, 200});
    view.AddComponent<ScrollRect>();
    GameObject& block = scene.CreateGameObject("Block", &view.transform());
    block.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {0, 0}, {180, 600});
    block.AddComponent<Image>().SetColor({0, 1, 0});

    auto frame = [&](const char* tag) {
        const std::string path = TempPng(tag);
        window.RequestScreenshot(path);
        window.DrawFrame();
        const Picture png = ReadPng(path);
        std::filesystem::remove(path);
        return png;
    };
    {
        const Picture png = frame("wide");  // 640x360: half scale; the view is y 210 to 310
        ASSERT_EQ(png.width, 640);
        EXPECT_TRUE(Near(png.At(50, 340), 255, 0, 0)) << "the box at the bottom left";
        EXPECT_TRUE(Near(png.At(600, 340), 0, 0, 0));
        EXPECT_TRUE(Near(png.At(300, 250), 0, 255, 0)) << "the block inside the view";
        EXPECT_TRUE(Near(png.At(300, 340), 0, 0, 0)) << "and nothing of it below the view";
    }
    window.SetSize(360, 640);  // upright: 640/720 scale; the view is y 373 to 551
    window.PumpEvents();
    {
        const Picture png = frame("upright");
        ASSERT_EQ(png.width, 360);
        ASSERT_EQ(png.height, 640);
        EXPECT_TRUE(Near(png.At(320, 620), 255, 0, 0)) << "the box at the bottom right";
        EXPECT_TRUE(Near(png.At(30, 620), 0, 0, 0)) << "and no longer at the left";
        EXPECT_TRUE(Near(png.At(180, 460), 0, 255, 0));
        EXPECT_TRUE(Near(png.At(180, 600), 0, 0, 0));
    }
    ui.Detach();
}

// At rest a window draws a frame only when its picture would change; whatever could change
// it makes the next frame drawn, and with rest off every frame is.
TEST_F(WindowTest, AtRestAFrameIsDrawnOnlyWhenSomethingWouldChangeThePicture) {
    Engine engine;
    Window& window = engine.EmplaceModule<Window>(Small());
    window.restWhenUnchanged = true;
    int draws = 0;
    bool layerChanged = false;
    window.AddDrawLayer(
        0, [&draws](Window&) { ++draws; }, [&layerChanged] { return layerChanged; });
    int blind = 0;
    const std::string path = TempPng("rest");
    struct Case {
        const char* what;
        std::function<void()> apply;
        bool drawn;
    };
    const Case cases[] = {
        {"the first frame", [] {}, true},
        {"nothing", [] {}, false},
        {"nothing again", [] {}, false},
        {"a layer whose picture changed", [&] { layerChanged = true; }, true},
        {"that layer unchanged again", [&] { layerChanged = false; }, false},
        {"another clear colour", [&] { window.clearColor[1] = 0.5f; }, true},
        {"the same clear colour", [] {}, false},
        {"a screenshot asked for", [&] { window.RequestScreenshot(path); }, true},
        {"a redraw asked for", [&] { window.RequestRedraw(); }, true},
        {"a resize", [&] { window.SetSize(400, 200); }, true},
        {"a layer that cannot tell", [&] { blind = window.AddDrawLayer(1, [](Window&) {}); }, true},
        {"that layer still there", [] {}, true},
        {"that layer gone", [&] { window.RemoveDrawLayer(blind); }, true},
        {"nothing at last", [] {}, false},
        {"rest switched off", [&] { window.restWhenUnchanged = false; }, true},
        {"nothing, with rest off", [] {}, true},
    };
    for (const Case& c : cases) {
        c.apply();
        const int before = draws;
        engine.StepFrame(1.0f / 60.0f);
        EXPECT_EQ(draws - before, c.drawn ? 1 : 0) << c.what;
        EXPECT_EQ(window.restedLastFrame(), !c.drawn) << c.what;
    }
    std::filesystem::remove(path);
}

// The widgets tell the window whether what they show changed: a text, a colour, a control
// shown or hidden, the focus moving; the same again changes nothing.
TEST_F(WindowTest, WidgetsAtRestAreDrawnAgainOnlyWhenWhatTheyShowChanges) {
    Engine engine;
    Window& window = engine.EmplaceModule<Window>(Small(640, 360));
    UISystem& ui = engine.EmplaceModule<UISystem>();
    ui.AttachTo(window);
    window.restWhenUnchanged = true;
    int frames = 0;  // frames drawn, counted by a layer that never asks for one
    window.AddDrawLayer(
        2000, [&frames](Window&) { ++frames; }, [] { return false; });

    Scene& scene = engine.scenes().CreateScene("Menu");
    GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& label = scene.CreateGameObject("Label", &canvas.transform());
    label.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 200});
    Text& text = label.AddComponent<Text>();
    text.SetText("1-0");
    std::vector<Button*> buttons;
    for (float x : {-300.0f, 300.0f}) {
        GameObject& b = scene.CreateGameObject("Button", &canvas.transform());
        b.AddComponent<RectTransform>().Place({0.5f, 0.2f}, {0.5f, 0.2f}, {x, 0}, {200, 80});
        b.AddComponent<Image>().SetColor({0.2f, 0.2f, 0.6f});
        buttons.push_back(&b.AddComponent<Button>());
    }
    auto press = [](SDL_Keycode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            SDL_PushEvent(&e);
        }
    };
    struct Case {
        const char* what;
        std::function<void()> apply;
        bool drawn;
    };
    const Case cases[] = {
        {"the first frame", [] {}, true},
        {"nothing", [] {}, false},
        {"a new text", [&] { text.SetText("2-0"); }, true},
        {"the same text", [&] { text.SetText("2-0"); }, false},
        {"another colour",
         [&] {
             buttons[0]->GetComponent<Image>()->SetColor({0.8f, 0.2f, 0.2f});
         },
         true},
        {"a control hidden", [&] { buttons[1]->gameObject().SetActive(false); }, true},
        {"nothing while hidden", [] {}, false},
        {"the control shown again", [&] { buttons[1]->gameObject().SetActive(true); }, true},
        {"the focus moved by a key", [&] { press(SDLK_RIGHT); }, true},
        {"the focus left where it is", [] {}, false},
    };
    for (const Case& c : cases) {
        c.apply();
        const int before = frames;
        engine.StepFrame(1.0f / 60.0f);
        EXPECT_EQ(frames - before, c.drawn ? 1 : 0) << c.what;
    }
    ui.Detach();
}

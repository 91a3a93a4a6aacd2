// Widgets fed SDL's own mouse and finger events, in the order SDL sends them: a press that
// SDL reports both as a touch and as the mouse clicks once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

constexpr float kWidth = 1280.0f, kHeight = 720.0f;

SDL_Event MouseButton(Uint32 type, float x, float y, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(x);
    e.button.y = static_cast<int>(y);
    return e;
}

SDL_Event MouseMotion(float x, float y, Uint32 which) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = static_cast<int>(x);
    e.motion.y = static_cast<int>(y);
    return e;
}

SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID device, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / kWidth;
    e.tfinger.y = y / kHeight;
    return e;
}

SDL_Event Wheel(int notches, Uint32 which) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    e.wheel.y = notches;
    return e;
}

// A tap at (x, y) as SDL sends it when it makes touches into mouse events too: each step
// of the finger comes after its mouse twin.
std::vector<SDL_Event> TapWithMouseTwin(float x, float y) {
    return {MouseMotion(x, y, SDL_TOUCH_MOUSEID), MouseButton(SDL_MOUSEBUTTONDOWN, x, y, SDL_TOUCH_MOUSEID),
            Finger(SDL_FINGERDOWN, x, y, 1, 9), MouseButton(SDL_MOUSEBUTTONUP, x, y, SDL_TOUCH_MOUSEID),
            Finger(SDL_FINGERUP, x, y, 1, 9)};
}

// A mouse click as SDL sends it when it makes the mouse into touches too.
std::vector<SDL_Event> ClickWithTouchTwin(float x, float y) {
    return {MouseButton(SDL_MOUSEBUTTONDOWN, x, y, 0), Finger(SDL_FINGERDOWN, x, y, SDL_MOUSE_TOUCHID, 0),
            MouseButton(SDL_MOUSEBUTTONUP, x, y, 0), Finger(SDL_FINGERUP, x, y, SDL_MOUSE_TOUCHID, 0)};
}

class PointerEvents : public ::testing::Test {
protected:
    PointerEvents() {
        ui.SetScreenSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
        GameObject& canvas = scene.CreateGameObject("Canvas");
        canvas.AddComponent<Canvas>();
        // 200 x 80 in the middle of the screen.
        GameObject& o = scene.CreateGameObject("Play", &canvas.transform());
        o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80});
        o.AddComponent<Image>();
        o.AddComponent<Button>().onClick.Add([this] { ++clicks; });
    }
    void Send(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events) ui.HandleSdlEvent(e);
    }

    Engine engine;
    Scene& scene = engine.scenes().CreateScene("UI");
    UISystem ui;
    int clicks = 0;
};

}  // namespace

TEST_F(PointerEvents, OnePressClicksOnceWhicheverWaysSdlReportsIt) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
    };
    const std::vector<Case> cases = {
        {"a tap that SDL also sends as the mouse", TapWithMouseTwin(640, 360)},
        {"a mouse click that SDL also sends as a touch", ClickWithTouchTwin(640, 360)},
        {"a tap alone", {Finger(SDL_FINGERDOWN, 640, 360, 1, 2), Finger(SDL_FINGERUP, 640, 360, 1, 2)}},
        {"a mouse click alone",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, 0), MouseButton(SDL_MOUSEBUTTONUP, 640, 360, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        Send(c.events);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(PointerEvents, ATapBesideTheButtonClicksNothingWhateverItsMouseTwinSays) {
    // The twin of a touch carries where the finger is; a finger that slid off the button
    // before lifting clicks nothing, and neither does its twin.
    Send({MouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERDOWN, 640, 360, 1, 3),
          MouseMotion(100, 100, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERMOTION, 100, 100, 1, 3),
          MouseButton(SDL_MOUSEBUTTONUP, 640, 360, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERUP, 100, 100, 1, 3)});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerEvents, AWheelThatSdlMadeFromATouchScrollsNothing) {
    // A list taller than its box, on top at the left: the mouse's wheel over it scrolls it,
    // a wheel marked as made from a touch does not (the finger drags the list itself).
    GameObject& canvas = scene.CreateGameObject("ListCanvas");
    canvas.AddComponent<Canvas>().sortingOrder = 1;
    GameObject& view = scene.CreateGameObject("List", &canvas.transform());
    view.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {0, 0}, {300, 200});
    view.AddComponent<VerticalLayoutGroup>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.wheelStep = 50;
    for (int i = 0; i < 6; ++i) {
        GameObject& row = scene.CreateGameObject("Row" + std::to_string(i), &view.transform());
        row.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {0, 0}, {300, 60});
        row.AddComponent<Image>();
    }
    ui.Layout();
    ASSERT_GT(scroll.maxPosition(), 0.0f);
    ui.HandleSdlEvent(MouseMotion(150, 100, 0));
    ui.HandleSdlEvent(Wheel(-1, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(scroll.position(), 0.0f) << "still at the top";
    ui.HandleSdlEvent(Wheel(-1, 0));
    EXPECT_EQ(scroll.position(), 50.0f) << "the mouse's own wheel scrolls";
}

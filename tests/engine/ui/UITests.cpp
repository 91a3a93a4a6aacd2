/*
 * Checks the widget layer through its public calls: a scene is filled with canvases and widgets,
 * the UI system lays them out for a chosen screen size, and clicks, drags, wheel notches or focus
 * moves are sent in. The results are read back as screen rectangles, widget values and the
 * handlers that ran. Positions are in screen pixels with y growing downwards, and they follow the
 * canvas scale, so many expected numbers are worked out from the 1280x720 reference size. Further
 * tests load widgets from scene text and check that faulty content or a damaged font is reported
 * with the file it came from.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/services/Assets.h"
#include "engine/services/Storage.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// Gives each test its own engine, scene and UI system, so focus, presses and scroll positions
// cannot leak from one test into the next.
class UI : public ::testing::Test {
protected:
    // At 1280x720 a default canvas has scale 1, so the sizes and offsets the tests pass in can be
    // read directly as screen pixels until a test changes the screen size.
    UI() { ui.SetScreenSize(1280, 720); }

    // Returns the object and not the Canvas, because callers use it as the parent of their
    // widgets. A canvas with a higher sortingOrder lies above the others and is asked first for
    // clicks.
    GameObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject& o = scene.CreateGameObject(name);
        o.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return o;
    }
    // A widget of fixed size pinned at `anchor` of its parent by `pivot`.
    GameObject& MakeWidget(GameObject& parent, const std::string& name, UIVec2 anchor, UIVec2 pivot, UIVec2 position,
                           UIVec2 size) {
        GameObject& o = scene.CreateGameObject(name, &parent.transform());
        o.AddComponent<RectTransform>().Place(anchor, pivot, position, size);
        return o;
    }
    // Pass null for `clicks` when the caller adds a handler of its own. Otherwise the handler
    // keeps the bare pointer, so the counter must live for as long as the button may still be
    // clicked.
    Button& MakeButton(GameObject& parent, const std::string& name, UIVec2 anchor, UIVec2 pivot, UIVec2 position,
                       UIVec2 size, int* clicks) {
        GameObject& o = MakeWidget(parent, name, anchor, pivot, position, size);
        o.AddComponent<Image>();
        Button& b = o.AddComponent<Button>();
        if (clicks) b.onClick.Add([clicks] { ++*clicks; });
        return b;
    }

    // Declared before the scene reference on purpose: members are initialised in this order, and
    // the scene is created by the engine. Members are destroyed in reverse, so the UI system goes
    // before the engine that owns the scene it worked on.
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("UI");
    UISystem ui;
};

// Allows a thousandth of a pixel for float rounding. The checks are not fatal, so a wrong
// rectangle reports each side that differs and the test goes on.
void ExpectRect(const UIRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

}  // namespace

// The anchors pick a box inside the parent, sizeDelta is added to the size of that box, and the
// pivot says which point of the widget lands on the matching point of the box, moved by the
// position. Centred case: the anchor point is 100 + 0.5 * 400 = 300 across and 50 + 0.5 * 200 =
// 150 down; taking off half of 40 x 20 gives 280, 140.
TEST(RectTransformLayout, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    const UIRect parent{100, 50, 400, 200};
    struct Case {
        const char* what;
        UIVec2 anchorMin, anchorMax, pivot, position, size;
        UIRect expected;
    };
    // The stretched case shows why sizeDelta can be negative: the anchor box is the whole 400 x
    // 200 parent, and -16 takes 8 from each side, leaving 384 x 184 at 108, 58. In the last case
    // the height comes from the anchors alone, 0.25 * 200 = 50.
    const std::vector<Case> cases = {
        {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 140, 40, 20}},
        {"top-left corner, pivot top-left", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {110, 55, 40, 20}},
        {"bottom-right corner, pivot bottom-right, moved in",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -5},
         {40, 20},
         {450, 225, 40, 20}},
        {"stretched with a margin of 8", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -16}, {108, 58, 384, 184}},
        {"top band of a quarter height", {0, 0}, {1, 0.25f}, {0.5f, 0}, {0, 0}, {0, 0}, {100, 50, 400, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        Scene& s = engine.scenes().CreateScene("s");
        RectTransform& rt = s.CreateGameObject("w").AddComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.size;
        ExpectRect(rt.Compute(parent), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    }
}

// SetOffsets must turn two edges into a position and size that suit the pivot. Here the width is
// 200 - 10 - 30 = 160 and the height 100 - 20 - 40 = 40. The uneven pivot matters: the same
// rectangle needs an anchored position of (0, -25) and a size delta of (-40, -60), so a conversion
// that ignored the pivot would show up.
TEST(RectTransformLayout, OffsetsAreTheEdgesFromTheAnchorBox) {
    Engine engine;
    Scene& s = engine.scenes().CreateScene("s");
    RectTransform& rt = s.CreateGameObject("w").AddComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.25f, 0.75f};
    rt.SetOffsets({10, 20}, {-30, -40});
    ExpectRect(rt.Compute({0, 0, 200, 100}), 10, 20, 160, 40);
    EXPECT_EQ(rt.offsetMin(), UIVec2(10, 20));
    EXPECT_EQ(rt.offsetMax(), UIVec2(-30, -40));
}

// The scale blends the width ratio and the height ratio in log space, halfway by default. For
// 1280x1440 the ratios are 1 and 2, so the result is 2 to the power 0.5, about 1.4142, where a
// plain average would give 1.5. A match of 0 uses the width alone (640 / 1280 = 0.5), a match of 1
// the height alone (1440 / 720 = 2).
TEST(CanvasScale, FollowsTheWindowBetweenWidthAndHeight) {
    Canvas c;
    EXPECT_FLOAT_EQ(c.ScaleFor(1280, 720), 1.0f);
    EXPECT_FLOAT_EQ(c.ScaleFor(2560, 1440), 2.0f);
    EXPECT_NEAR(c.ScaleFor(1280, 1440), 1.41421f, 1e-4f) << "halfway in log space";
    c.matchWidthOrHeight = 0.0f;
    EXPECT_FLOAT_EQ(c.ScaleFor(640, 1440), 0.5f);
    c.matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(c.ScaleFor(640, 1440), 2.0f);
}

TEST_F(UI, AButtonIsClickedWhereItIsLaidOutUnderTwoWindowSizes) {
    GameObject& canvas = MakeCanvas();
    int clicks = 0;
    // 200 x 80 in the bottom-right corner, 20 reference pixels in from both edges.
    Button& button = MakeButton(canvas, "Pause", {1, 1}, {1, 1}, {-20, -20}, {200, 80}, &clicks);

    ui.Layout();
    // Right edge 1280 - 20 and width 200 give x = 1060; bottom edge 720 - 20 and height 80 give y
    // = 620.
    ExpectRect(button.GetComponent<RectTransform>()->screenRect(), 1060, 620, 200, 80);
    EXPECT_TRUE(ui.ClickAt(1160, 660));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui.ClickAt(1000, 660)) << "left of it";

    // Half the size: everything scales with the window.
    ui.SetScreenSize(640, 360);
    ui.Layout();
    // At scale 0.5 the margin shrinks along with the button: 640 - 10 - 100 = 530 and 360 - 10 -
    // 40 = 310.
    ExpectRect(button.GetComponent<RectTransform>()->screenRect(), 530, 310, 100, 40);
    EXPECT_FALSE(ui.ClickAt(1160, 660)) << "where it was";
    EXPECT_TRUE(ui.ClickAt(580, 330));
    EXPECT_EQ(clicks, 2);

    // A wider window of the same height: pinned to the right edge, same size.
    ui.SetScreenSize(1920, 720);
    ui.Layout();
    // Only the width grew, by 1920 / 1280 = 1.5, so the scale is the square root of 1.5, about
    // 1.2247. The button and its margin of 20 reference pixels are multiplied by it too, which is
    // why the right edge is expected at 1920 - 20 * s, and why the click goes to the centre that
    // was read back.
    const float s = canvas.GetComponent<Canvas>()->scaleFactor();
    EXPECT_NEAR(s, 1.2247f, 1e-3f);
    const UIRect r = button.GetComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(r.xMax(), 1920 - 20 * s, 1e-2f);
    EXPECT_TRUE(ui.ClickAt(r.center().x, r.center().y));
    EXPECT_EQ(clicks, 3);
}

// Under spans x 490 to 790 and Over, moved by 100, spans 590 to 890. So 640 lies on both, 740 on
// both and on the label, and 500 on Under alone. Later siblings lie on top, and a hit on a child
// without a button of its own is passed up to the button above it in the tree.
TEST_F(UI, ClicksGoToTheTopmostWidgetAndUpToItsButton) {
    GameObject& canvas = MakeCanvas();
    int under = 0, over = 0;
    MakeButton(canvas, "Under", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100}, &under);
    Button& top = MakeButton(canvas, "Over", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {300, 100}, &over);
    // The label of the top button catches clicks too, for the button.
    GameObject& text = MakeWidget(top.gameObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
    text.AddComponent<Text>().raycastTarget = true;

    // No Layout call comes before this: ClickAt has to find the widgets where the tree puts them
    // now, also after the sibling order changes further down.
    EXPECT_TRUE(ui.ClickAt(640, 360));  // both cover it: the later sibling is on top
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    EXPECT_TRUE(ui.ClickAt(740, 360));  // on the label
    EXPECT_EQ(over, 2);
    EXPECT_TRUE(ui.ClickAt(500, 360));  // only the under button there
    EXPECT_EQ(under, 1);

    // Enabling a menu moves it in front: it now takes the shared spot.
    canvas.transform().Find("Under")->SetAsLastSibling();
    EXPECT_TRUE(ui.ClickAt(640, 360));
    EXPECT_EQ(under, 2);
}

TEST_F(UI, PicturesOnTopSwallowClicksAndInactiveOrLockedButtonsTakeNone) {
    GameObject& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton(canvas, "B", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80}, &clicks);

    // Both ways to click are tried, since Click() does not go through the hit test and has to
    // refuse a locked or inactive button by itself.
    button.SetInteractable(false);
    EXPECT_FALSE(ui.ClickAt(640, 360));
    EXPECT_FALSE(button.Click()) << "not interactable";
    button.SetInteractable(true);

    button.gameObject().SetActive(false);
    EXPECT_FALSE(ui.ClickAt(640, 360)) << "an inactive menu is not clickable";
    EXPECT_FALSE(button.Click());
    button.gameObject().SetActive(true);

    // The panel is a later sibling covering the whole screen, so it is hit first. It has no
    // selectable on itself or its parents, and the search stops there instead of carrying on to
    // the button underneath.
    GameObject& panel = MakeWidget(canvas, "Panel", {0, 0}, {0, 0}, {0, 0}, {1280, 720});
    Image& picture = panel.AddComponent<Image>();
    EXPECT_EQ(ui.SelectableAt(640, 360), nullptr);
    EXPECT_FALSE(ui.ClickAt(640, 360)) << "the panel above swallows it";
    picture.raycastTarget = false;
    EXPECT_TRUE(ui.ClickAt(640, 360)) << "a picture that lets clicks through";
    // Still one: of the clicks sent so far only the last reached the button, so none of the
    // refused ones was kept and delivered later.
    EXPECT_EQ(clicks, 1);

    // A second canvas drawn above takes clicks first.
    GameObject& overlay = MakeCanvas("Overlay", 5);
    int overlayClicks = 0;
    // The overlay's button covers only 50 x 50 in the middle of the 200 x 80 one. The higher
    // sorting order decides between them, and the lower button must not hear the click as well.
    MakeButton(overlay, "O", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}, &overlayClicks);
    EXPECT_TRUE(ui.ClickAt(640, 360));
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(clicks, 1);
}

// A click needs press and release on the same button. The UI system remembers the pressed widget
// for each pointer id, so two fingers don't disturb each other, and id 1 can be used again once it
// has been released.
TEST_F(UI, AReleaseAwayFromThePressedButtonIsNoClick) {
    GameObject& canvas = MakeCanvas();
    int a = 0, b = 0;
    MakeButton(canvas, "A", {0, 0}, {0, 0}, {0, 0}, {100, 100}, &a);
    MakeButton(canvas, "B", {0, 0}, {0, 0}, {200, 0}, {100, 100}, &b);
    // A covers x 0 to 100 and B covers 200 to 300, so 50 and 250 lie well inside each, and the gap
    // keeps the two apart.
    EXPECT_TRUE(ui.PointerDown(1, 50, 50));
    EXPECT_FALSE(ui.PointerUp(1, 250, 50)) << "released over another button";
    EXPECT_EQ(a + b, 0);
    // Two fingers at once, each on its own button.
    ui.PointerDown(1, 50, 50);
    ui.PointerDown(2, 250, 50);
    // Lifted in the other order than pressed, so a system that kept only the latest press would
    // lose finger 1's click.
    EXPECT_TRUE(ui.PointerUp(2, 250, 50));
    EXPECT_TRUE(ui.PointerUp(1, 50, 50));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(UI, TogglesRaiseTheirHandlersOnlyWhenTheValueChanges) {
    GameObject& canvas = MakeCanvas();
    GameObject& o = MakeWidget(canvas, "T", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    // The check mark exists before the Toggle is added, and nothing here hands it over: the Toggle
    // finds this child itself and switches it on and off with the value.
    GameObject& mark = scene.CreateGameObject("Checkmark", &o.transform());
    Toggle& t = o.AddComponent<Toggle>();
    std::vector<bool> heard;
    t.onValueChanged.Add([&heard](bool v) { heard.push_back(v); });
    EXPECT_FALSE(mark.activeSelf()) << "the check mark follows the value";

    // Of these four steps two are heard. The first call changes off to on; the second changes
    // nothing; the third changes the value silently; the click then turns it on again. That makes
    // two entries of true and no false.
    t.SetIsOn(true);
    t.SetIsOn(true);
    t.SetIsOnWithoutNotify(false);
    EXPECT_TRUE(ui.ClickAt(640, 360));
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_TRUE(t.isOn());
    EXPECT_TRUE(mark.activeSelf());
    EXPECT_TRUE(t.Click());
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(mark.activeSelf());
}

// With allowSwitchOff left at its default, a group turns its first toggle on at Start and refuses
// to lose its last one, whether by click or by SetIsOn(false). SetAllTogglesOff is the one way
// shown here around that rule.
TEST_F(UI, AToggleGroupKeepsExactlyOneOnUnlessItAllowsSwitchingOff) {
    GameObject& canvas = MakeCanvas();
    ToggleGroup& group = canvas.AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        GameObject& o =
            MakeWidget(canvas, "T" + std::to_string(i), {0, 0}, {0, 0}, {100.0f * static_cast<float>(i), 0}, {80, 80});
        Toggle& toggle = o.AddComponent<Toggle>();
        toggle.SetGroup(&group);
        // The index is captured by value, because the loop variable is gone by the time the
        // handler runs. Recording the index with the new state lets the test check the order of
        // the reports as well as their number.
        toggle.onValueChanged.Add([&heard, i](bool v) { heard.push_back(std::to_string(i) + (v ? " on" : " off")); });
        t.push_back(&toggle);
    }
    engine.StepFrame(0.02f);  // the group's Start switches the first one on
    EXPECT_TRUE(t[0]->isOn());
    EXPECT_EQ(heard, (std::vector<std::string>{"0 on"}));

    heard.clear();
    // The order counts for handlers that look at the group: when "2 on" is raised, toggle 0 has
    // already gone off, so a handler doesn't see two choices on at once.
    t[2]->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"0 off", "2 on"}))
        << "the others go off first, then the new one reports";
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{t[2]}));

    heard.clear();
    // Toggle 2 spans x 200 to 280. The click returns true because the toggle took it, although its
    // value stays and no handler runs.
    EXPECT_TRUE(ui.ClickAt(240, 40));  // clicking the one that is on
    t[2]->SetIsOn(false);
    EXPECT_TRUE(t[2]->isOn()) << "the last one on stays on";
    EXPECT_TRUE(heard.empty());

    group.allowSwitchOff = true;
    EXPECT_TRUE(ui.ClickAt(240, 40));
    EXPECT_FALSE(group.AnyTogglesOn());

    // The group is empty after the click above, so one toggle is put on and its report cleared
    // first. The rule is then switched back on to show that the reset works in spite of it and
    // still tells the toggle's handlers.
    t[1]->SetIsOn(true);
    heard.clear();
    group.allowSwitchOff = false;
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn()) << "an explicit reset may clear them all";
    EXPECT_EQ(heard, (std::vector<std::string>{"1 off"}));
}

// A row of choices may show none on when the code says so, but a click (or Enter on the
// focused one) only ever picks: the one that is on stays on, and says nothing.
TEST_F(UI, AGroupThatKeepsItsChoiceIgnoresAClickOnTheOneThatIsOn) {
    GameObject& canvas = MakeCanvas();
    ToggleGroup& group = canvas.AddComponent<ToggleGroup>();
    // The two flags are separate. allowSwitchOff lets the group have none on, at the start or when
    // code says so; clickSwitchesOff being false only stops a click from turning off the toggle
    // that is on.
    group.allowSwitchOff = true;
    group.clickSwitchesOff = false;
    std::vector<Toggle*> t;
    int heard = 0;
    for (int i = 0; i < 2; ++i) {
        GameObject& o =
            MakeWidget(canvas, "T" + std::to_string(i), {0, 0}, {0, 0}, {100.0f * static_cast<float>(i), 0}, {80, 80});
        o.AddComponent<Image>();
        Toggle& toggle = o.AddComponent<Toggle>();
        toggle.SetGroup(&group);
        toggle.onValueChanged.Add([&heard](bool) { ++heard; });
        t.push_back(&toggle);
    }
    // Runs the group's Start, which in a group that must have a choice would turn the first toggle
    // on. Here it must leave them alone.
    engine.StepFrame(0.02f);
    EXPECT_FALSE(group.AnyTogglesOn()) << "allowed to start with none on";
    EXPECT_TRUE(ui.ClickAt(40, 40));
    ASSERT_TRUE(t[0]->isOn());
    // Cleared after the first click, which did change the value. From here the count must stay at
    // zero through a second click and a Submit on the same toggle.
    heard = 0;
    EXPECT_TRUE(ui.ClickAt(40, 40)) << "the click is taken";
    EXPECT_TRUE(t[0]->isOn());
    ui.SetFocused(t[0]);
    EXPECT_TRUE(ui.Submit());
    EXPECT_TRUE(t[0]->isOn()) << "Enter on it is the same click";
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(ui.ClickAt(140, 40));
    EXPECT_TRUE(t[1]->isOn());
    EXPECT_FALSE(t[0]->isOn()) << "another choice still moves the choice";
    // SetIsOn from code isn't bound by clickSwitchesOff, so the last choice can still be taken
    // away this way.
    t[1]->SetIsOn(false);
    EXPECT_FALSE(group.AnyTogglesOn()) << "the code may still show none";

    // Out of the group the same toggle is a plain switch again.
    t[0]->SetGroup(nullptr);
    // With no group left, neither flag applies, and Click() turns the toggle off as it would any
    // lone switch.
    t[0]->SetIsOn(true);
    EXPECT_TRUE(t[0]->Click());
    EXPECT_FALSE(t[0]->isOn());
}

// The toggle that comes in already on wins over the one that was on before. This holds for
// SetGroup and also for an object that becomes active again.
TEST_F(UI, JoiningAGroupSwitchesTheOthersOffAndLeavingItFreesTheToggle) {
    GameObject& canvas = MakeCanvas();
    ToggleGroup& group = canvas.AddComponent<ToggleGroup>();
    GameObject& a = MakeWidget(canvas, "A", {0, 0}, {0, 0}, {0, 0}, {10, 10});
    GameObject& b = MakeWidget(canvas, "B", {0, 0}, {0, 0}, {0, 0}, {10, 10});
    Toggle& ta = a.AddComponent<Toggle>();
    Toggle& tb = b.AddComponent<Toggle>();
    ta.SetIsOn(true);
    ta.SetGroup(&group);
    int bHeard = 0;
    tb.onValueChanged.Add([&bHeard](bool) { ++bHeard; });
    // Subscribing first and then setting the value silently proves that neither the quiet setter
    // nor the joining raises b's handler; only a has to change.
    tb.SetIsOnWithoutNotify(true);  // set first, then join: nothing heard from b
    tb.SetGroup(&group);
    EXPECT_FALSE(ta.isOn()) << "b joined while on";
    EXPECT_TRUE(tb.isOn());
    EXPECT_EQ(bHeard, 0);

    // While b is inactive it keeps its value but doesn't count, so a can be turned on without
    // touching b. Both are then on until b comes back and a has to give way.
    b.SetActive(false);  // an inactive toggle is no member
    EXPECT_EQ(group.toggles().size(), 1u);
    ta.SetIsOn(true);
    b.SetActive(true);  // back, and on: the other one goes off
    EXPECT_FALSE(ta.isOn());
    EXPECT_EQ(group.toggles().size(), 2u);

    tb.SetGroup(nullptr);
    // b stayed on when it left the group. Turning a on must not reach it any more, so both end up
    // on.
    ta.SetIsOn(true);
    EXPECT_TRUE(tb.isOn()) << "out of the group: independent";
}

// The range starts as 0 to 1. Each change of value, whether set directly or forced by a new range,
// is reported once with the value after clamping and rounding, never the one asked for.
TEST_F(UI, SlidersClampRoundAndFollowThePointer) {
    GameObject& canvas = MakeCanvas();
    GameObject& o = MakeWidget(canvas, "S", {0, 0}, {0, 0}, {100, 100}, {400, 40});
    Slider& s = o.AddComponent<Slider>();
    std::vector<float> heard;
    s.onValueChanged.Add([&heard](float v) { heard.push_back(v); });

    s.SetValue(2.0f);
    EXPECT_FLOAT_EQ(s.value(), 1.0f) << "clamped to the range";
    s.SetValue(1.0f);
    EXPECT_EQ(heard.size(), 1u) << "no change, no handler";
    // Raising the maximum and asking for whole numbers report nothing, because the current value
    // of 1 satisfies both. That is why the list below holds just 1, 3 and 2.
    s.SetMaxValue(10.0f);
    s.SetWholeNumbers(true);
    s.SetValue(3.4f);
    EXPECT_FLOAT_EQ(s.value(), 3.0f);
    s.SetMaxValue(2.0f);
    EXPECT_FLOAT_EQ(s.value(), 2.0f) << "a smaller range takes the value with it";
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 3.0f, 2.0f}));

    s.SetWholeNumbers(false);
    s.SetMaxValue(1.0f);
    // The slider spans x 100 to 500, so a press at 200 gives (200 - 100) / 400 = 0.25. The press
    // itself moves the value, without waiting for a drag.
    EXPECT_TRUE(ui.PointerDown(1, 200, 120));  // a quarter of the way along
    EXPECT_NEAR(s.value(), 0.25f, 1e-5f);
    // Once pressed, the pointer belongs to the slider until it is released: y = 500 is far below
    // it, but x = 400 still counts as 0.75. Beyond the right end, at 900, the value stops at the
    // maximum.
    ui.PointerMove(1, 400, 500);  // dragging, even off the slider
    EXPECT_NEAR(s.value(), 0.75f, 1e-5f);
    ui.PointerMove(1, 900, 120);
    EXPECT_FLOAT_EQ(s.value(), 1.0f);
    ui.PointerUp(1, 900, 120);
    ui.PointerMove(1, 100, 120);
    EXPECT_FLOAT_EQ(s.value(), 1.0f) << "released: no more dragging";
    // A click is a press and a release, so it sets the value as well: x = 100 is the left edge,
    // giving 0.
    EXPECT_TRUE(ui.ClickAt(100, 120));
    EXPECT_FLOAT_EQ(s.value(), 0.0f);
}

// Shows how lists are built: an inactive template is copied under the list, each copy is activated
// and given its own text and handler, and the layout group places them. Nothing done to a copy may
// reach the template.
TEST_F(UI, RowsFromATemplateStackInAListAndKeepTheirOwnHandlers) {
    GameObject& canvas = MakeCanvas();
    GameObject& list = MakeWidget(canvas, "List", {0, 0}, {0, 0}, {100, 100}, {300, 500});
    VerticalLayoutGroup& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 10;
    layout.paddingTop = 5;
    GameObject& rowTemplate = MakeWidget(canvas, "Row", {0, 0}, {0, 0}, {0, 0}, {100, 40});
    rowTemplate.AddComponent<Image>();
    Button& templateButton = rowTemplate.AddComponent<Button>();
    int templateClicks = 0;
    templateButton.onClick.Add([&templateClicks] { ++templateClicks; });
    GameObject& name = scene.CreateGameObject("Name", &rowTemplate.transform());
    name.AddComponent<Text>().SetText("template");
    rowTemplate.SetActive(false);

    std::vector<int> clicked;
    for (int i = 0; i < 3; ++i) {
        GameObject& row = Instantiate(rowTemplate, &list.transform());
        // Needed because the template being copied is inactive.
        row.SetActive(true);
        row.transform().Find("Name")->gameObject().GetComponent<Text>()->SetText("row " + std::to_string(i));
        Button* b = row.GetComponent<Button>();
        // Handlers are not copied with the widget. If they were, each click on a row would also
        // raise the template's counter, which is checked to be zero at the end.
        EXPECT_FALSE(b->onClick.HasSubscribers()) << "a row starts without the template's handlers";
        b->onClick.Add([&clicked, i] { clicked.push_back(i); });
    }
    ui.Layout();
    const auto& rows = list.transform().children();
    ASSERT_EQ(rows.size(), 3u);
    // Second row: list top 100 + padding 5 + first row 40 + spacing 10 = 155. The width is 300,
    // that of the list, and not the template's 100, so the group widens its rows.
    ExpectRect(rows[1]->gameObject().GetComponent<RectTransform>()->screenRect(), 100, 155, 300, 40);

    // The rows lie at 105 to 145, 155 to 195 and 205 to 245, so 175 and 225 hit the second and
    // third, and 200 falls into the spacing.
    EXPECT_TRUE(ui.ClickAt(250, 175));  // the second row
    EXPECT_TRUE(ui.ClickAt(250, 225));  // the third
    EXPECT_FALSE(ui.ClickAt(250, 200)) << "the gap between rows";
    EXPECT_EQ(clicked, (std::vector<int>{1, 2}));
    EXPECT_EQ(templateClicks, 0);

    // A hidden row leaves no gap.
    rows[0]->gameObject().SetActive(false);
    // With the first row hidden the second moves up to 105 to 145, so a click at 125 reports row
    // 1. The move shows without another Layout call.
    EXPECT_TRUE(ui.ClickAt(250, 125));
    EXPECT_EQ(clicked.back(), 1);
}

// The height is the number of lines times the font size: 32 for one line, 64 for two, and 3 * 20 =
// 60 for the text with two line breaks. Widths depend on the font, so they are only compared with
// each other or with a low bound.
TEST_F(UI, TextsAreMeasuredWithTheBundledFont) {
    const UIVec2 one = ui.MeasureText("Kick off", 32.0f);
    const UIVec2 two = ui.MeasureText("Kick off Kick off", 32.0f);
    EXPECT_GT(one.x, 60.0f) << "a real font, not a fallback of zero size";
    EXPECT_GT(two.x, one.x * 1.8f);
    EXPECT_FLOAT_EQ(one.y, 32.0f);
    // A limit of 1.2 times one phrase holds "Kick off" but not both phrases, which forces a break
    // at a space.
    const UIVec2 wrapped = ui.MeasureText("Kick off Kick off", 32.0f, one.x * 1.2f);
    EXPECT_FLOAT_EQ(wrapped.y, 64.0f) << "broken into two lines";
    EXPECT_LE(wrapped.x, one.x * 1.2f);
    EXPECT_FLOAT_EQ(ui.MeasureText("a\nb\nc", 20.0f).y, 60.0f);
}

// A damaged font is a content error of its file, found before the text renderer reads
// it (random bytes stopped the game on the renderer's assertion; a cut-short file sent it
// reading past the end of its tables).
TEST(UIFonts, ADamagedFontIsAContentErrorOfItsFile) {
    const std::optional<std::string> good = ReadWholeFile(AssetPath("fonts/DejaVuSans.ttf"));
    ASSERT_TRUE(good);
    std::string flipped = *good;
    // XOR with a constant other than zero is certain to change the byte. The length and the table
    // directory at the start stay the same, so this damage can't be found by checking sizes and
    // offsets alone.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5a);
    // A TrueType file starts with a 12-byte header: a 4-byte version and then 8 bytes that include
    // the number of tables. Keeping the version and zeroing the rest gives a header that looks
    // right but lists no tables.
    std::string noTables = good->substr(0, 4) + std::string(8, '\0');
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "not a font"},
        {"text", "this is not a font at all, only words standing in its place", "not a TrueType"},
        {"random bytes", std::string(4096, '\x9c'), "not a TrueType"},
        {"only the header", good->substr(0, 12), "cut short"},
        {"no tables", noTables, "no tables"},
        {"cut in half", good->substr(0, good->size() / 2), "past the end of the file"},
        {"one byte changed", flipped, "damaged"},
    };
    const std::string path = ::testing::TempDir() + "elevens_damaged_font.ttf";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the font is read. Truncating matters because the cases share one path and differ
        // in length.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        Engine engine;
        // A new UI system for each case, so that no font read earlier can stand in for the damaged
        // one. The path is set before MeasureText, which is the call that reads the font and
        // throws.
        UISystem ui;
        ui.fontPath = path;
        try {
            ui.MeasureText("Kick off", 32.0f);
            ADD_FAILURE() << "the font was taken";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), path);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
    // The same path with the good bytes must work, which shows that the cases above failed because
    // of their content and not because of where the file lies.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << *good;
    Engine engine;
    UISystem ui;
    ui.fontPath = path;
    EXPECT_GT(ui.MeasureText("Kick off", 32.0f).x, 60.0f) << "an intact copy is read";
    std::remove(path.c_str());
}

// Amounts outside 0 to 1 are pulled to the nearer end and not refused, so callers can pass a raw
// ratio.
TEST_F(UI, ImagesClampTheirFillAmount) {
    Image& i = MakeCanvas().AddComponent<Image>();
    i.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(i.fillAmount(), 1.0f);
    i.SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(i.fillAmount(), 0.0f);
    i.SetFillAmount(0.4f);
    EXPECT_FLOAT_EQ(i.fillAmount(), 0.4f);
}

// Loads one menu from text and checks that each field reaches its component, that names of other
// objects are resolved, and that the loaded scene can be laid out and clicked like one built in
// code.
TEST(UISceneFiles, WidgetsAreReadFromSceneContent) {
    Engine engine;
    ComponentRegistry registry;
    // The loader looks up the "type" names in this registry, so the UI components must be
    // registered before any text is loaded.
    RegisterUIComponents(registry);
    Scene& scene = engine.scenes().CreateScene("Menu");
    LoadSceneText(scene, R"({"objects": [
        {"name": "Canvas", "components": [
            {"type": "Canvas", "referenceResolution": [1280, 720], "sortingOrder": 2},
            {"type": "ToggleGroup", "allowSwitchOff": true}],
         "children": [
            {"name": "Radar", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                 "offsetMin": [10, 10], "offsetMax": [-10, -10]},
                {"type": "Toggle", "isOn": true, "group": "Canvas"},
                {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 4, "wholeNumbers": true},
                {"type": "Image", "imageType": "Filled", "fillMethod": "Radial360",
                 "fillOrigin": 2, "fillAmount": 0.25}]},
            {"name": "Play", "components": [
                {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
                 "pivot": [1, 1], "anchoredPosition": [-20, -20], "sizeDelta": [200, 80]},
                {"type": "Image", "sprite": "rounded", "color": [0.2, 0.4, 0.6]},
                {"type": "Button", "interactable": true}],
             "children": [
                {"name": "Label", "components": [
                    {"type": "Text", "text": "PLAY", "fontSize": 40,
                     "alignment": "MiddleCenter", "color": [1, 1, 1, 0.5]}]}]}
            ]}]})",
                  "menu.json", registry);
    GameObject* play = scene.Find("Canvas/Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetComponent<Image>()->sprite, "rounded");
    // The text gives three colour parts; the missing fourth, the alpha, becomes 1. The label below
    // gives all four and keeps its 0.5.
    EXPECT_EQ(play->GetComponent<Image>()->color(), UIColor(0.2f, 0.4f, 0.6f, 1.0f));
    const Text* label = scene.Find("Canvas/Play/Label")->GetComponent<Text>();
    EXPECT_EQ(label->text(), "PLAY");
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(label->color().a, 0.5f);
    GameObject* radar = scene.Find("Canvas/Radar");
    // The group is written in the content as the name of an object. It must end up as that
    // object's ToggleGroup component.
    EXPECT_EQ(radar->GetComponent<Toggle>()->group(), scene.Find("Canvas")->GetComponent<ToggleGroup>());
    EXPECT_EQ(scene.Find("Canvas")->GetComponent<ToggleGroup>()->toggles().size(), 1u)
        << "joined once the scene came to life";
    EXPECT_FLOAT_EQ(radar->GetComponent<Slider>()->value(), 4.0f);
    EXPECT_EQ(radar->GetComponent<Image>()->fillMethod, Image::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(radar->GetComponent<Image>()->fillAmount(), 0.25f);

    UISystem ui;
    ui.SetScreenSize(1280, 720);
    int clicks = 0;
    play->GetComponent<Button>()->onClick.Add([&clicks] { ++clicks; });
    // Radar, with its Toggle and Slider, is stretched over almost the whole screen and covers this
    // point as well. Play comes later among the siblings, so it lies on top and gets the click.
    EXPECT_TRUE(ui.ClickAt(1160, 660));
    EXPECT_EQ(clicks, 1);
    // The offsets of 10 and -10 leave 1280 - 20 by 720 - 20.
    ExpectRect(radar->GetComponent<RectTransform>()->screenRect(), 10, 10, 1260, 700);
}

// A display authored for landscape moves the widgets that have a narrow placement while its
// canvas is narrower than it allows; what the narrow placement leaves out stays as authored,
// a canvas inside another decides for itself, and widgets without one stay where they are.
TEST(UISceneFiles, NarrowPlacementsTakeOverBelowTheCanvassAspect) {
    Engine engine;
    ComponentRegistry registry;
    RegisterUIComponents(registry);
    Scene& scene = engine.scenes().CreateScene("Menu");
    // Display is a canvas inside the Menus canvas and has its own aspect limit of 1.5. Bar writes
    // its narrow place as edge offsets and Map as pivot, position and size, so both notations are
    // covered; Title's narrow block changes only the position, and Pause has none.
    LoadSceneText(scene, R"({"objects": [
        {"name": "Menus", "components": [
            {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}],
         "children": [
            {"name": "Title", "components": [
                {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                 "anchoredPosition": [0, 10], "sizeDelta": [600, 90],
                 "narrow": {"anchoredPosition": [0, 300]}}]},
            {"name": "Display", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                 "offsetMin": [0, 0], "offsetMax": [0, 0]},
                {"type": "Canvas", "navigable": false, "narrowBelowAspect": 1.5}],
             "children": [
                {"name": "Bar", "components": [
                    {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                     "anchoredPosition": [0, 10], "sizeDelta": [600, 90],
                     "narrow": {"anchorMin": [0, 0], "anchorMax": [1, 0], "offsetMin": [12, 10],
                                "offsetMax": [-100, 100]}}]},
                {"name": "Map", "components": [
                    {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                     "anchoredPosition": [0, -10], "sizeDelta": [240, 160],
                     "narrow": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                "anchoredPosition": [0, 110], "sizeDelta": [180, 120]}}]},
                {"name": "Pause", "components": [
                    {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                     "anchoredPosition": [-10, 10], "sizeDelta": [80, 80]}]}]}]}]})",
                  "menu.json", registry);
    // Reads what the last Layout wrote, so it has to be called after the layout for the size being
    // tested.
    auto rectOf = [&](const char* path) { return scene.Find(path)->GetComponent<RectTransform>()->screenRect(); };
    UISystem ui;
    // The sizes sit on both sides of the limit: 1080 / 720 is exactly 1.5 and still counts as
    // wide, 1079 / 720 is just under it and counts as narrow.
    struct Case {
        int w, h;
        bool displayNarrow;
    };
    // 720 high throughout: one reference pixel is one screen pixel.
    for (const Case c : {Case{1280, 720, false}, Case{1080, 720, false}, Case{1079, 720, true}, Case{432, 720, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const float w = static_cast<float>(c.w);
        ui.SetScreenSize(c.w, c.h);
        ui.Layout();
        ExpectRect(rectOf("Menus/Title"), w / 2 - 300, 10, 600, 90);  // its canvas is never narrow
        // Without a narrow block the widget keeps to the right edge in both layouts: a margin of
        // 10 and a width of 80 make w - 90.
        ExpectRect(rectOf("Menus/Display/Pause"), w - 90, 10, 80, 80);
        if (c.displayNarrow) {
            // The left edge is at 12 and the right one 100 short of the screen, which leaves w -
            // 112. The height is the distance between the two vertical offsets, 100 - 10 = 90.
            ExpectRect(rectOf("Menus/Display/Bar"), 12, 10, w - 112, 90);
            ExpectRect(rectOf("Menus/Display/Map"), w / 2 - 90, 110, 180, 120);
        } else {
            ExpectRect(rectOf("Menus/Display/Bar"), w / 2 - 300, 10, 600, 90);
            // Pinned to the bottom here: 720 - 10 - 160 = 550. The narrow place above hangs from
            // the top instead.
            ExpectRect(rectOf("Menus/Display/Map"), w / 2 - 120, 550, 240, 160);
        }
    }
    // The outer canvas made narrow: the title takes its narrow place, keeping its size.
    scene.Find("Menus")->GetComponent<Canvas>()->narrowBelowAspect = 1.0f;
    ui.SetScreenSize(432, 720);
    ui.Layout();
    // 432 / 720 = 0.6 is below the new limit of 1. Only y changes, from 10 to 300; the 600 wide
    // title stays centred on 216 and so sticks out at the left, at -84.
    ExpectRect(rectOf("Menus/Title"), 216 - 300, 300, 600, 90);
}

// Each error has to lead the author of the content to the right spot: the file name, a JSON
// pointer to the component, where possible down to the field, and a reason that says what was
// expected.
TEST(UISceneFiles, MalformedWidgetsNameTheirPlace) {
    Engine engine;
    ComponentRegistry registry;
    RegisterUIComponents(registry);
    struct Case {
        const char* component;
        const char* pointerEnd;
        const char* reason;
    };
    // A fault between two fields is reported at one of them: with a minimum of 3 and a maximum of
    // 1 the pointer names maxValue and the reason mentions minValue. An unknown key, as on the
    // button, is named in the reason.
    const std::vector<Case> cases = {
        {R"({"type": "Image", "color": [1, 2, 0]})", "/color", "between 0 and 1"},
        {R"({"type": "Image", "color": [1, 1]})", "/color", "[r, g, b]"},
        {R"({"type": "Text", "alignment": "Centre"})", "/alignment", "MiddleCenter"},
        {R"({"type": "RectTransform", "pivot": [0.5]})", "/pivot", "[x, y]"},
        {R"({"type": "Slider", "minValue": 3, "maxValue": 1})", "/maxValue", "minValue"},
        {R"({"type": "Button", "clickable": true})", "", "clickable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        Scene& scene = engine.scenes().CreateScene("Bad");
        const std::string text = std::string(R"({"objects": [{"name": "W", "components": [)") + c.component + "]}]}";
        try {
            LoadSceneText(scene, text, "bad.json", registry);
            // Reached only if no error was thrown. Without it, a loader that accepted the bad text
            // would pass the test unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_NE(e.pointer().find("/objects/0/components/0"), std::string::npos) << e.what();
            EXPECT_NE(e.pointer().find(c.pointerEnd), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // Unloads whatever the failed load left in the scene, so each case starts without the
        // objects of the one before.
        engine.scenes().UnloadScene(scene);
    }
}

// A list of ten 60-high rows in a 300-high scroll view: the rows keep their height, those
// below the box are neither drawn nor clicked there, and the wheel and a drag scroll the
// list (a drag clicks nothing).
TEST_F(UI, AListLongerThanItsScrollViewKeepsItsRowsAndScrollsByWheelAndDrag) {
    GameObject& canvas = MakeCanvas();
    GameObject& view = MakeWidget(canvas, "List", {0, 0}, {0, 0}, {100, 100}, {300, 300});
    view.AddComponent<VerticalLayoutGroup>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.wheelStep = 50;
    std::vector<int> clicked;
    std::vector<GameObject*> rows;
    for (int i = 0; i < 10; ++i) {
        // The rows all ask for position 0, 0; the layout group stacks them. The counter is null
        // because each row gets a handler that records its index.
        Button& b = MakeButton(view, "Row" + std::to_string(i), {0, 0}, {0, 0}, {0, 0}, {300, 60}, nullptr);
        b.onClick.Add([&clicked, i] { clicked.push_back(i); });
        rows.push_back(&b.gameObject());
    }
    // Under the list's box, a button that the clipped rows would cover.
    int below = 0;
    MakeButton(canvas, "Below", {0, 0}, {0, 0}, {100, 420}, {300, 60}, &below);
    ui.Layout();
    // Ten rows of 60 make 600. The furthest position is what doesn't fit into the box, 600 - 300 =
    // 300.
    EXPECT_FLOAT_EQ(scroll.contentHeight(), 600.0f);
    EXPECT_FLOAT_EQ(scroll.maxPosition(), 300.0f);
    // screenRect is the full place of the row, 100 + 7 * 60 = 520, even though the box ends at
    // 400. VisibleRectOf is the call that takes the clipping into account.
    ExpectRect(rows[7]->GetComponent<RectTransform>()->screenRect(), 100, 520, 300, 60);
    EXPECT_FALSE(ui.VisibleRectOf(*rows[7]).has_value()) << "row 7 lies below the box";
    // Row 4 runs from 340 to 400 and so ends exactly at the lower edge of the box; it is still
    // visible whole.
    const std::optional<UIRect> part = ui.VisibleRectOf(*rows[4]);
    ASSERT_TRUE(part.has_value());
    ExpectRect(*part, 100, 340, 300, 60);

    EXPECT_TRUE(ui.ClickAt(250, 450));
    EXPECT_EQ(below, 1) << "a clipped row does not take the click of what shows there";
    EXPECT_TRUE(clicked.empty());

    // The wheel: two notches down, then far up (clamped at the top).
    EXPECT_TRUE(ui.WheelAt(250, 200, -2));
    // Negative notches scroll down: 2 * 50 = 100.
    EXPECT_FLOAT_EQ(scroll.position(), 100.0f);
    EXPECT_FALSE(ui.WheelAt(250, 450, -1)) << "the wheel outside the list";
    // Ten notches up would be 500, but the list stops at 0. WheelAt returns true only when
    // something moved, so the same turn at the top gives false.
    EXPECT_TRUE(ui.WheelAt(250, 200, 10));
    EXPECT_FLOAT_EQ(scroll.position(), 0.0f);
    EXPECT_FALSE(ui.WheelAt(250, 200, 1)) << "already at the top";

    // A drag from row 1 up by 240 px shows rows 4 to 8 and presses nothing.
    ASSERT_TRUE(ui.PointerDown(7, 250, 190));
    // The list follows the finger over the whole way, 190 to -50, which is 240. The drag goes on
    // outside the box and even off the screen, because the pointer was caught when it was pressed.
    ui.PointerMove(7, 250, 100);
    ui.PointerMove(7, 250, -50);
    EXPECT_TRUE(ui.PointerUp(7, 250, -50));
    EXPECT_FLOAT_EQ(scroll.position(), 240.0f);
    EXPECT_TRUE(clicked.empty()) << "a drag is not a click";
    ui.Layout();
    ExpectRect(rows[4]->GetComponent<RectTransform>()->screenRect(), 100, 100, 300, 60);
    // Content at this spot is 390 - 100 + 240 = 530 from the top of the list, and 530 / 60 falls
    // in row 8.
    EXPECT_TRUE(ui.ClickAt(250, 390));
    EXPECT_EQ(clicked, std::vector<int>{8});
    // A press that wobbles less than a finger's slop is still a click.
    ASSERT_TRUE(ui.PointerDown(8, 250, 130));
    // A move of 6 pixels is too short to start a drag, so the list stays at 240 and the release
    // clicks row 4, where the press was.
    ui.PointerMove(8, 250, 136);
    EXPECT_TRUE(ui.PointerUp(8, 250, 136));
    EXPECT_EQ(clicked, (std::vector<int>{8, 4}));
    EXPECT_FLOAT_EQ(scroll.position(), 240.0f);

    // A list that fits does not scroll.
    for (int i = 5; i < 10; ++i) rows[static_cast<std::size_t>(i)]->SetActive(false);
    // The five rows left are 300 high, just the height of the box. The position must fall back
    // from 240 to 0, or the list would stay scrolled past its own end.
    ui.Layout();
    EXPECT_FLOAT_EQ(scroll.maxPosition(), 0.0f);
    EXPECT_FLOAT_EQ(scroll.position(), 0.0f);
    EXPECT_FALSE(ui.WheelAt(250, 200, -1));
}

// The keys reach the rows below the box: moving the focus onto one scrolls it into view,
// and moving back up scrolls back.
TEST_F(UI, MovingTheFocusOntoAClippedRowScrollsItIntoView) {
    GameObject& canvas = MakeCanvas();
    GameObject& view = MakeWidget(canvas, "List", {0, 0}, {0, 0}, {100, 100}, {300, 300});
    view.AddComponent<VerticalLayoutGroup>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    std::vector<Button*> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back(&MakeButton(view, "Row" + std::to_string(i), {0, 0}, {0, 0}, {0, 0}, {300, 60}, nullptr));
    ui.Layout();
    EXPECT_EQ(ui.NavigableControls().size(), 10u) << "rows out of sight are there for the keys";
    // Nothing has set the focus yet; the first control has it by default.
    EXPECT_EQ(ui.focused(), rows[0]);
    // No Layout runs between the steps, so each move has to work while the list is being scrolled
    // by the one before.
    for (int i = 1; i <= 6; ++i) ASSERT_TRUE(ui.Navigate(UISystem::NavDirection::Down));
    EXPECT_EQ(ui.focused(), rows[6]);
    EXPECT_FLOAT_EQ(scroll.position(), 120.0f) << "row 6 (360 to 420 in the list) ends at the box's bottom";
    ui.Layout();
    const std::optional<UIRect> shown = ui.VisibleRectOf(rows[6]->gameObject());
    ASSERT_TRUE(shown.has_value());
    // On the screen the row is at 100 + 360 - 120 = 340, the lowest place in the box where it
    // shows whole.
    ExpectRect(*shown, 100, 340, 300, 60);
    ASSERT_TRUE(ui.NavigateNext());  // Tab to row 7
    ASSERT_TRUE(ui.NavigateNext());  // and 8
    // Row 8 ends at 540 in the list, and 540 - 300 = 240. The list moves only as far as needed to
    // show the row.
    EXPECT_FLOAT_EQ(scroll.position(), 240.0f);
    for (int i = 0; i < 8; ++i) ui.Navigate(UISystem::NavDirection::Up);
    EXPECT_EQ(ui.focused(), rows[0]);
    EXPECT_FLOAT_EQ(scroll.position(), 0.0f);
    // Page Down and Page Up move the list around the focus by most of its height.
    EXPECT_TRUE(ui.ScrollPage(1));
    // A page is 255 of the 300 pixels of the box, so some rows stay in sight from one page to the
    // next. The second page would reach 510 and is stopped at 300.
    EXPECT_FLOAT_EQ(scroll.position(), 255.0f);
    EXPECT_TRUE(ui.ScrollPage(1));
    EXPECT_FLOAT_EQ(scroll.position(), 300.0f);
    EXPECT_FALSE(ui.ScrollPage(1)) << "at the end";
    // Two pages back would be 510, more than the 300 there are, so the list lands at the top.
    EXPECT_TRUE(ui.ScrollPage(-2));
    EXPECT_FLOAT_EQ(scroll.position(), 0.0f);
    EXPECT_EQ(ui.focused(), rows[0]) << "the focus stays";
}

// A widget may belong to one layout only; a resized window lays out again in the other.
TEST(UISceneFiles, WidgetsLeftOutOfOneLayoutAreNeitherLaidOutNorClicked) {
    Engine engine;
    ComponentRegistry registry;
    RegisterUIComponents(registry);
    Scene& scene = engine.scenes().CreateScene("Menu");
    // The canvas counts as narrow below an aspect of 1.7. Wide is hidden by its narrow block and
    // Upright by hiddenWhenWide, so exactly one of them is there at any size. Both lie in the
    // middle of the screen, so a hit there tells which one it is.
    LoadSceneText(scene, R"({"objects": [
        {"name": "Menus", "components": [
            {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1, "narrowBelowAspect": 1.7}],
         "children": [
            {"name": "Wide", "components": [
                {"type": "RectTransform", "sizeDelta": [200, 100], "narrow": {"hidden": true}},
                {"type": "Image"}, {"type": "Button"}]},
            {"name": "Upright", "components": [
                {"type": "RectTransform", "sizeDelta": [200, 100], "hiddenWhenWide": true},
                {"type": "Image"}, {"type": "Button"}, {"type": "ScrollRect", "wheelStep": 30}]}]}]})",
                  "menu.json", registry);
    UISystem ui;
    auto shown = [&](const char* path) { return ui.VisibleRectOf(*scene.Find(path)).has_value(); };
    struct Case {
        int w, h;
        bool upright;
    };
    // Wide and narrow sizes take turns on the same scene, so each widget has to come back after
    // being hidden as well as go away.
    for (const Case c : {Case{1280, 720, false}, Case{480, 800, true}, Case{1920, 1080, false}, Case{720, 720, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ui.SetScreenSize(c.w, c.h);
        ui.Layout();
        EXPECT_EQ(shown("Menus/Wide"), !c.upright);
        EXPECT_EQ(shown("Menus/Upright"), c.upright);
        const char* expected = c.upright ? "Upright" : "Wide";
        Selectable* hit = ui.SelectableAt(c.w * 0.5f, c.h * 0.5f);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->gameObject().name(), expected);
        // The keys must not reach the hidden one either, so a single control is left to navigate
        // to.
        EXPECT_EQ(ui.NavigableControls().size(), 1u);
    }
    EXPECT_FLOAT_EQ(scene.Find("Menus/Upright")->GetComponent<ScrollRect>()->wheelStep, 30.0f);
}

// A list inside a scrolling sheet: the wheel over the list moves the list until it reaches
// its end, then the sheet.
TEST_F(UI, TheWheelPassesFromAListAtItsEndToTheSheetAroundIt) {
    GameObject& canvas = MakeCanvas();
    GameObject& sheet = MakeWidget(canvas, "Sheet", {0, 0}, {0, 0}, {100, 0}, {400, 400});
    ScrollRect& outer = sheet.AddComponent<ScrollRect>();
    outer.wheelStep = 100;
    // Five rows of 60 make 300 in a list 200 high, so the inner list can move by 100, which is one
    // notch.
    GameObject& list = MakeWidget(sheet, "List", {0, 0}, {0, 0}, {0, 50}, {400, 200});
    list.AddComponent<VerticalLayoutGroup>();
    ScrollRect& inner = list.AddComponent<ScrollRect>();
    inner.wheelStep = 100;
    for (int i = 0; i < 5; ++i) MakeButton(list, "Row" + std::to_string(i), {0, 0}, {0, 0}, {0, 0}, {400, 60}, nullptr);
    MakeWidget(sheet, "Foot", {0, 0}, {0, 0}, {0, 700}, {400, 100});  // the sheet is 800 high
    ui.Layout();
    ASSERT_FLOAT_EQ(inner.maxPosition(), 100.0f);
    ASSERT_FLOAT_EQ(outer.maxPosition(), 400.0f);
    // The point lies on the list, which spans 50 to 250 inside the sheet. The first notch takes
    // the list to its end; the second finds it unable to move and goes to the ScrollRect around
    // it.
    EXPECT_TRUE(ui.WheelAt(300, 100, -1));
    EXPECT_FLOAT_EQ(inner.position(), 100.0f);
    EXPECT_FLOAT_EQ(outer.position(), 0.0f) << "the list moves first";
    EXPECT_TRUE(ui.WheelAt(300, 100, -1));
    EXPECT_FLOAT_EQ(inner.position(), 100.0f);
    EXPECT_FLOAT_EQ(outer.position(), 100.0f) << "then the sheet";
}

// A canvas never drawn below its floor scale counts as narrow on a screen too small for its
// layout at that scale; a canvas inside it may keep its own scale. On such a short screen a
// centred panel taller than its scroll view shows from its top and scrolls over a dim that
// stays put.
TEST_F(UI, AShortScreenKeepsTheFloorScaleAndCentredPanelsScrollFromTheirTop) {
    GameObject& root = MakeCanvas();
    Canvas& canvas = *root.GetComponent<Canvas>();
    canvas.matchWidthOrHeight = 1.0f;
    // The floor: at 360 high the height alone would give a scale of 0.5, and this raises it to 1.
    canvas.minScale = 1.0f;
    canvas.narrowBelowAspect = 1.7f;
    GameObject& menu = MakeWidget(root, "Menu", {0, 0}, {0, 0}, {0, 0}, {0, 0});
    // Replaces the zero size given to MakeWidget, so the object fills its parent at any screen
    // size.
    menu.GetComponent<RectTransform>()->Stretch();
    menu.AddComponent<ScrollRect>();
    GameObject& dim = MakeWidget(menu, "Dim", {0, 0}, {0, 0}, {0, 0}, {0, 0});
    dim.GetComponent<RectTransform>()->Stretch();
    dim.AddComponent<Image>();
    GameObject& card = MakeWidget(menu, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 500});
    GameObject& display = MakeWidget(root, "Display", {0, 0}, {0, 0}, {0, 0}, {0, 0});
    display.GetComponent<RectTransform>()->Stretch();
    Canvas& own = display.AddComponent<Canvas>();
    own.matchWidthOrHeight = 1.0f;
    // With its own scale this inner canvas doesn't take over the floor of the outer one and goes
    // on following the screen height.
    own.ownScale = true;
    GameObject& button = MakeWidget(display, "Pause", {1, 0}, {1, 0}, {0, 0}, {96, 96});
    const auto rectOf = [](GameObject& o) { return o.GetComponent<RectTransform>()->screenRect(); };
    struct Case {
        int w, h;
        float scale;
        bool narrow;
    };
    // 800x360 and 1024x576 are wider than the limit of 1.7 and count as narrow all the same: their
    // height gives 0.5 and 0.8, below the floor, so the layout no longer fits at scale 1. 480x800
    // is narrow by its aspect, with a scale of 800 / 720.
    for (const Case c : {Case{1280, 720, 1.0f, false}, Case{1920, 1080, 1.5f, false}, Case{800, 360, 1.0f, true},
                         Case{1024, 576, 1.0f, true}, Case{480, 800, 800.0f / 720.0f, true}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_FLOAT_EQ(canvas.ScaleFor(static_cast<float>(c.w), static_cast<float>(c.h)), c.scale);
        EXPECT_EQ(canvas.NarrowFor(static_cast<float>(c.w), static_cast<float>(c.h)), c.narrow);
        ui.SetScreenSize(c.w, c.h);
        ui.Layout();
        // The display keeps following the height: a 96 button is 48 pixels at 800x360.
        const float ownScale = static_cast<float>(c.h) / 720.0f;
        ExpectRect(rectOf(button), c.w - 96 * ownScale, 0, 96 * ownScale, 96 * ownScale);
    }
    ui.SetScreenSize(800, 360);
    ui.Layout();
    ScrollRect& scroll = *menu.GetComponent<ScrollRect>();
    // The card is 500 high on a screen of 360, so 140 has to be scrolled.
    EXPECT_FLOAT_EQ(scroll.maxPosition(), 140.0f);
    // Centred, the card would start at (360 - 500) / 2 = -70, and its top could not be reached by
    // scrolling. It is therefore put at 0.
    ExpectRect(rectOf(card), 200, 0, 400, 500);
    scroll.SetPosition(140.0f);
    ui.Layout();
    // At the far end the card's bottom is at -140 + 500 = 360, level with the bottom of the
    // screen.
    ExpectRect(rectOf(card), 200, -140, 400, 500);
    // The dim is stretched to the scroll view and so stays with the box. If it moved along with
    // the card, a strip of the screen would be left uncovered.
    ExpectRect(rectOf(dim), 0, 0, 800, 360);
    // Where it fits, it stays centred and nothing scrolls.
    ui.SetScreenSize(1280, 720);
    ui.Layout();
    EXPECT_FLOAT_EQ(scroll.maxPosition(), 0.0f);
    // Centred again: (1280 - 400) / 2 = 440 and (720 - 500) / 2 = 110. The position of 140 set
    // earlier no longer has any effect.
    ExpectRect(rectOf(card), 440, 110, 400, 500);
}

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using Dir = UISystem::NavDirection;

namespace {

SDL_Event Key(SDL_Scancode code, bool down = true, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event PadButton(SDL_GameControllerButton b) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(b);
    e.cbutton.state = SDL_PRESSED;
    return e;
}

SDL_Event Stick(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

// Menus laid out on a 1280 x 720 canvas, controls placed by their top-left corner.
class Navigation : public ::testing::Test {
protected:
    Navigation() { ui.SetScreenSize(1280, 720); }

    GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0, bool navigable = true) {
        GameObject& o = scene.CreateGameObject(name);
        Canvas& c = o.AddComponent<Canvas>();
        c.sortingOrder = sortingOrder;
        c.navigable = navigable;
        return o;
    }
    GameObject& MakePanel(GameObject& parent, const std::string& name) {
        GameObject& o = scene.CreateGameObject(name, &parent.transform());
        o.AddComponent<RectTransform>().Stretch();
        return o;
    }
    GameObject& Place(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
        GameObject& o = scene.CreateGameObject(name, &parent.transform());
        o.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {x, y}, {w, h});
        o.AddComponent<Image>();
        return o;
    }
    Button& MakeButton(GameObject& parent, const std::string& name, float x, float y, float w = 200, float h = 60) {
        GameObject& o = Place(parent, name, x, y, w, h);
        Button& b = o.AddComponent<Button>();
        b.onClick.Add([this, name] { clicks.push_back(name); });
        return b;
    }
    std::string Focused() {
        Selectable* s = ui.focused();
        return s ? s->gameObject().name() : "";
    }
    // Where the focus goes on each of `moves` from the current one.
    std::vector<std::string> Walk(const std::vector<Dir>& moves) {
        std::vector<std::string> out;
        for (Dir d : moves) {
            ui.Navigate(d);
            out.push_back(Focused());
        }
        return out;
    }

    Engine engine;
    Scene& scene = engine.scenes().CreateScene("Menus");
    UISystem ui;
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(Navigation, ArrowsMoveToTheNearestControlOnThatSideAndTabGoesInLayoutOrder) {
    // Two rows of three, a wide button under them, one off to the right of the second row
    // slightly lower (it overlaps the row: it counts as in it) and one far along the first
    // row (farther than the one off the row, but in the row).
    GameObject& canvas = MakeCanvas("Canvas");
    const char* top[] = {"A1", "A2", "A3"};
    const char* mid[] = {"B1", "B2", "B3"};
    for (int i = 0; i < 3; ++i) {
        MakeButton(canvas, top[i], 100.0f + 240.0f * static_cast<float>(i), 100);
        MakeButton(canvas, mid[i], 100.0f + 240.0f * static_cast<float>(i), 220);
    }
    MakeButton(canvas, "Wide", 100, 360, 680, 60);
    MakeButton(canvas, "Side", 1000, 240);
    MakeButton(canvas, "Far", 1040, 100);

    EXPECT_EQ(Focused(), "A1") << "the first control in layout order";
    EXPECT_EQ(Walk({Dir::Right, Dir::Right, Dir::Right, Dir::Left, Dir::Down, Dir::Right, Dir::Down, Dir::Up, Dir::Left,
                    Dir::Up}),
              (std::vector<std::string>{"A2", "A3", "Far", "A3", "B3", "Side", "Wide", "B2", "B1", "A1"}));
    // Nothing further that way: the focus stays and the move reports it did nothing.
    EXPECT_FALSE(ui.Navigate(Dir::Left));
    EXPECT_FALSE(ui.Navigate(Dir::Up));
    EXPECT_EQ(Focused(), "A1");

    // Tab and Shift+Tab walk the layout order and wrap.
    ui.HandleSdlEvent(Key(SDL_SCANCODE_TAB, true, false, KMOD_LSHIFT));
    EXPECT_EQ(Focused(), "Far");
    ui.HandleSdlEvent(Key(SDL_SCANCODE_TAB));
    EXPECT_EQ(Focused(), "A1");
    ui.HandleSdlEvent(Key(SDL_SCANCODE_TAB));
    EXPECT_EQ(Focused(), "B1");
    EXPECT_TRUE(clicks.empty()) << "moving the focus clicks nothing";
}

TEST_F(Navigation, KeysAndPadDriveTheFocusAndActivateAsAClickDoes) {
    GameObject& canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "BtnPlay", 100, 100);
    Toggle& sound = Place(canvas, "ToggleSound", 100, 200, 200, 60).AddComponent<Toggle>();
    Slider& volume = Place(canvas, "SliderVolume", 100, 300, 400, 40).AddComponent<Slider>();
    volume.SetValue(0.5f);
    std::vector<bool> soundValues;
    sound.onValueChanged.Add([&](bool on) { soundValues.push_back(on); });

    ui.HandleSdlEvent(Key(SDL_SCANCODE_RETURN));
    ui.HandleSdlEvent(Key(SDL_SCANCODE_RETURN, false));
    EXPECT_EQ(clicks, (std::vector<std::string>{"BtnPlay"}));
    // A held Enter repeats: the repeats do not click again.
    ui.HandleSdlEvent(Key(SDL_SCANCODE_RETURN, true, true));
    ui.HandleSdlEvent(Key(SDL_SCANCODE_KP_ENTER));
    ui.HandleSdlEvent(PadButton(SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(clicks, (std::vector<std::string>{"BtnPlay", "BtnPlay", "BtnPlay"}));

    ui.HandleSdlEvent(PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    EXPECT_EQ(Focused(), "ToggleSound");
    ui.HandleSdlEvent(Key(SDL_SCANCODE_SPACE));
    ui.HandleSdlEvent(PadButton(SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(soundValues, (std::vector<bool>{true, false}));

    // The stick moves once per push; it must come back before it moves again.
    ui.HandleSdlEvent(Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000));
    EXPECT_EQ(Focused(), "SliderVolume");
    ui.HandleSdlEvent(Stick(SDL_CONTROLLER_AXIS_LEFTY, -30000));
    ui.HandleSdlEvent(Stick(SDL_CONTROLLER_AXIS_LEFTY, -32768));
    EXPECT_EQ(Focused(), "ToggleSound") << "one move per push";
    ui.HandleSdlEvent(Stick(SDL_CONTROLLER_AXIS_LEFTY, 0));
    ui.HandleSdlEvent(Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000));
    EXPECT_EQ(Focused(), "SliderVolume");

    // Left and Right step a focused slider (a tenth of its range); Enter does nothing to it.
    ui.HandleSdlEvent(Key(SDL_SCANCODE_RIGHT));
    EXPECT_NEAR(volume.value(), 0.6f, 1e-5f);
    ui.HandleSdlEvent(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    ui.HandleSdlEvent(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    EXPECT_NEAR(volume.value(), 0.4f, 1e-5f);
    EXPECT_FALSE(ui.Submit());
    EXPECT_EQ(Focused(), "SliderVolume");

    // Pointing moves the focus to what was pressed and hides the outline; the next key
    // shows it again.
    ASSERT_TRUE(ui.FocusHighlightRect().has_value());
    const UIRect play = *ui.ScreenRectOf(*ui.FindActiveControl("BtnPlay"));
    ui.ClickAt(play.center().x, play.center().y);
    EXPECT_EQ(Focused(), "BtnPlay");
    EXPECT_EQ(clicks.size(), 4u);
    EXPECT_FALSE(ui.FocusHighlightRect().has_value());
    ui.HandleSdlEvent(Key(SDL_SCANCODE_RETURN));
    EXPECT_EQ(clicks.size(), 5u) << "Enter acts on the focus it shows";
    ASSERT_TRUE(ui.FocusHighlightRect().has_value());
    EXPECT_FLOAT_EQ(ui.FocusHighlightRect()->y, play.y);
}

TEST_F(Navigation, OnlyUsableControlsOfTheFrontmostNavigableCanvasTakeTheFocus) {
    GameObject& menus = MakeCanvas("MenuCanvas");
    GameObject& home = MakePanel(menus, "HomeMainMenu");
    MakeButton(home, "BtnLocked", 100, 60).SetInteractable(false);
    MakeButton(home, "BtnHidden", 100, 140).gameObject().SetActive(false);
    MakeButton(home, "BtnSettings", 100, 220);
    MakeButton(home, "BtnExit", 100, 300);
    // A display over everything with a button of its own but no keyboard: it takes no focus.
    GameObject& hud = MakeCanvas("GameOnCanvas", 5, false);
    MakeButton(hud, "BtnPause", 1100, 20, 100, 60);

    const std::vector<Selectable*> controls = ui.NavigableControls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0]->gameObject().name(), "BtnSettings");
    EXPECT_EQ(controls[1]->gameObject().name(), "BtnExit");
    EXPECT_EQ(Walk({Dir::Down, Dir::Up, Dir::Right}),
              (std::vector<std::string>{"BtnExit", "BtnSettings", "BtnSettings"}))
        << "neither the locked nor the hidden button, nor the display's, is reached";
    EXPECT_FALSE(ui.Navigate(Dir::Up));
    ui.Navigate(Dir::Down);

    // A modal panel drawn over the menu: the controls under it cannot be pointed at, so the
    // keys cannot reach them either.
    GameObject& modal = Place(menus, "ExitMainMenu", 0, 0, 1280, 720);
    modal.GetComponent<Image>()->raycastTarget = true;
    MakeButton(modal, "BtnYes", 400, 400);
    MakeButton(modal, "BtnNo", 700, 400);
    EXPECT_EQ(Focused(), "BtnYes") << "the focused control went under the modal";
    EXPECT_EQ(Walk({Dir::Up, Dir::Left, Dir::Right}), (std::vector<std::string>{"BtnYes", "BtnYes", "BtnNo"}));
    ui.Submit();
    EXPECT_EQ(clicks, (std::vector<std::string>{"BtnNo"}));

    // A navigable canvas in front that shows no control leaves the keys to the one behind.
    modal.SetActive(false);
    GameObject& shell = MakeCanvas("ShellCanvas", 1);
    Place(shell, "PlayImage", 1000, 600, 48, 48);
    EXPECT_TRUE(ui.NavigationActive());
    EXPECT_EQ(Focused(), "BtnSettings");
    // A display over play laid out inside the menus' canvas, as a canvas of its own that
    // is not navigable: its button can be clicked but the keys pass it by, and alone on
    // the screen it leaves the keys to the game (Enter does not press it, Escape finds no
    // back button in it).
    shell.SetActive(false);
    home.SetActive(false);
    GameObject& play = MakePanel(menus, "MatchPlayMenu");
    play.AddComponent<Canvas>().navigable = false;
    Button& pause = MakeButton(play, "BtnPauseMatch", 1100, 200, 100, 60);
    MakeButton(play, "BtnBack", 1100, 300, 100, 60);
    EXPECT_FALSE(ui.NavigationActive());
    EXPECT_FALSE(ui.Submit());
    EXPECT_FALSE(ui.Back());
    EXPECT_EQ(ui.SelectableAt(1150, 230), &pause) << "a pointer still reaches it";
    GameObject& over = MakePanel(menus, "MatchOverMenu");
    MakeButton(over, "BtnRestart", 500, 400);
    ASSERT_EQ(ui.NavigableControls().size(), 1u);
    EXPECT_EQ(ui.NavigableControls()[0]->gameObject().name(), "BtnRestart") << "the menu beside it is navigable";
    over.SetActive(false);
    play.SetActive(false);

    // Nothing navigable at all: the keys do nothing.
    menus.SetActive(false);
    EXPECT_FALSE(ui.NavigationActive());
    EXPECT_EQ(ui.focused(), nullptr);
    EXPECT_FALSE(ui.Submit());
    EXPECT_FALSE(ui.Navigate(Dir::Down));
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Navigation, TheFocusFollowsTheMenusShown) {
    GameObject& canvas = MakeCanvas("MenuCanvas");
    // The back bar comes first in layout order; the focus starts on the content all the same.
    GameObject& utility = MakePanel(canvas, "UtilityMainMenu");
    MakeButton(utility, "_btnBack", 20, 10, 120, 60);
    GameObject& home = MakePanel(canvas, "HomeMainMenu");
    MakeButton(home, "BtnKickOff", 100, 100);
    MakeButton(home, "BtnSettings", 100, 200);
    GameObject& settings = MakePanel(canvas, "SettingsMainMenu");
    MakeButton(settings, "BtnDifficultyEasy", 100, 100);
    MakeButton(settings, "BtnDifficultyHard", 400, 100).preferredFocus = true;
    settings.SetActive(false);
    GameObject& management = MakePanel(canvas, "TeamManagement");
    MakeButton(management, "PlayerItem001", 100, 100);
    MakeButton(management, "PlayerItem002", 100, 200);
    Button& swap = MakeButton(management, "BtnSwap", 400, 150);
    swap.gameObject().SetActive(false);
    management.SetActive(false);

    EXPECT_EQ(Focused(), "BtnKickOff");
    ui.Navigate(Dir::Down);
    EXPECT_EQ(Focused(), "BtnSettings");
    // Another menu: its preferred control.
    home.SetActive(false);
    settings.SetActive(true);
    EXPECT_EQ(Focused(), "BtnDifficultyHard");
    ui.Navigate(Dir::Left);
    EXPECT_EQ(Focused(), "BtnDifficultyEasy");
    // Back home: the first control (the one left there is not remembered).
    settings.SetActive(false);
    home.SetActive(true);
    EXPECT_EQ(Focused(), "BtnKickOff");
    // A control appearing in the same menu (the swap button after two picks) leaves the
    // focus where the player is.
    home.SetActive(false);
    management.SetActive(true);
    ui.Navigate(Dir::Down);
    EXPECT_EQ(Focused(), "PlayerItem002");
    swap.gameObject().SetActive(true);
    EXPECT_EQ(Focused(), "PlayerItem002");
    ui.Navigate(Dir::Right);
    EXPECT_EQ(Focused(), "BtnSwap");
    // The focused control going away in the same menu: back to the first.
    swap.gameObject().SetActive(false);
    EXPECT_EQ(Focused(), "PlayerItem001");
    // A menu may choose its control; one the keys cannot reach is ignored.
    ui.SetFocused(settings.transform().Find("BtnDifficultyEasy")->gameObject().GetComponent<Button>());
    EXPECT_EQ(Focused(), "PlayerItem001");
    ui.SetFocused(management.transform().Find("PlayerItem002")->gameObject().GetComponent<Button>());
    EXPECT_EQ(Focused(), "PlayerItem002");
    // Drawn as the outline's rectangle (the keys were used).
    ASSERT_TRUE(ui.FocusHighlightRect().has_value());
    EXPECT_FLOAT_EQ(ui.FocusHighlightRect()->y, 200.0f);
    // The back button alone: it has the focus, and keeps it while it is shown.
    management.SetActive(false);
    EXPECT_EQ(Focused(), "_btnBack");
    management.SetActive(true);
    EXPECT_EQ(Focused(), "_btnBack");
}

TEST_F(Navigation, PreferredControlsComeFromSceneFiles) {
    ComponentRegistry registry;
    RegisterUIComponents(registry);
    const char* json = R"({"objects": [
        {"name": "MenuCanvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}],
         "children": [
            {"name": "BtnA", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                 "anchoredPosition": [10, 10], "sizeDelta": [100, 40]},
                {"type": "Image"}, {"type": "Button"}]},
            {"name": "BtnB", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                 "anchoredPosition": [10, 60], "sizeDelta": [100, 40]},
                {"type": "Image"}, {"type": "Button", "preferredFocus": true}]}]},
        {"name": "HudCanvas", "components": [{"type": "Canvas", "navigable": false, "sortingOrder": 3}]}]})";
    LoadSceneText(scene, json, "menu.json", registry);
    EXPECT_EQ(Focused(), "BtnB");
    EXPECT_FALSE(scene.Find("HudCanvas")->GetComponent<Canvas>()->navigable);
    EXPECT_TRUE(scene.Find("MenuCanvas")->GetComponent<Canvas>()->navigable) << "menus navigate by default";
}

TEST_F(Navigation, EscapeAndBPressTheScreensBackButton) {
    GameObject& canvas = MakeCanvas("MenuCanvas");
    GameObject& settings = MakePanel(canvas, "SettingsMainMenu");
    MakeButton(settings, "BtnDifficultyEasy", 100, 100);
    GameObject& utility = MakePanel(canvas, "UtilityMainMenu");
    Button& utilityBack = MakeButton(utility, "_btnBack", 20, 620, 120, 60);

    // By name: the utility menu's back button.
    ui.HandleSdlEvent(Key(SDL_SCANCODE_ESCAPE));
    ui.HandleSdlEvent(Key(SDL_SCANCODE_ESCAPE, true, true));  // a held key does not repeat it
    EXPECT_EQ(clicks, (std::vector<std::string>{"_btnBack"}));
    // The other spelling.
    utility.SetActive(false);
    MakeButton(settings, "BtnBack", 20, 620, 120, 60);
    ui.HandleSdlEvent(PadButton(SDL_CONTROLLER_BUTTON_B));
    EXPECT_EQ(clicks.back(), "BtnBack");
    // A listener comes before the names.
    int requests = 0;
    const EventToken token = ui.onBackRequested.Add([&] { ++requests; });
    ui.Back();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(clicks.size(), 2u);
    // The registered control comes first of all, while it can be used.
    Button& cancel = MakeButton(settings, "BtnCancel", 400, 620);
    ui.SetBackButton(&cancel);
    EXPECT_EQ(ui.backButton(), &cancel);
    ui.Back();
    EXPECT_EQ(clicks.back(), "BtnCancel");
    cancel.gameObject().SetActive(false);
    ui.Back();
    EXPECT_EQ(requests, 2) << "an inactive back button is passed over";
    ui.onBackRequested.Remove(token);
    utility.SetActive(true);
    utilityBack.SetInteractable(false);
    ui.Back();
    EXPECT_EQ(clicks.back(), "BtnBack") << "a locked _btnBack is passed over for BtnBack";
    EXPECT_EQ(clicks.size(), 4u);

    // During play (no navigable canvas showing a control) Escape is the pause's, not a back.
    canvas.SetActive(false);
    GameObject& hud = MakeCanvas("GameOnCanvas", 0, false);
    MakeButton(hud, "_btnBack", 20, 20);
    EXPECT_FALSE(ui.Back());
    EXPECT_EQ(clicks.size(), 4u);
}

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputSdl.h"
#include "engine/platform/InputScriptPlayer.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

// A menu canvas built in code: a home menu, two team panels with controls of the same
// names, a utility menu with the back button, and a hidden settings menu.
class ScriptPlayer : public ::testing::Test {
protected:
    ScriptPlayer() {
        ui.SetScreenSize(1280, 720);
        GameObject& canvas = scene.CreateGameObject("MenuCanvas");
        canvas.AddComponent<Canvas>();
        GameObject& home = Panel(canvas, "HomeMainMenu");
        MakeButton(home, "BtnSettings", 100, 100);
        MakeButton(home, "BtnLocked", 100, 200).SetInteractable(false);
        GameObject& prepare = Panel(canvas, "PrepareForMatchMainMenu");
        GameObject& user = Panel(prepare, "UserControlledTeamInfo");
        MakeButton(user, "BtnSelectNextTeam", 400, 100);
        GameObject& cpu = Panel(prepare, "ComputerControlledTeamInfo");
        MakeButton(cpu, "BtnSelectNextTeam", 800, 100);
        GameObject& utility = Panel(canvas, "UtilityMainMenu");
        MakeButton(utility, "_btnBack", 0, 620, 200, 100);
        settings = &Panel(canvas, "SettingsMainMenu");
        MakeButton(*settings, "BtnDifficultyHard", 400, 400);
        settings->SetActive(false);
    }

    GameObject& Panel(GameObject& parent, const std::string& name) {
        GameObject& o = scene.CreateGameObject(name, &parent.transform());
        o.AddComponent<RectTransform>().Stretch();
        return o;
    }
    Button& MakeButton(GameObject& parent, const std::string& name, float x, float y, float w = 200, float h = 60) {
        GameObject& o = scene.CreateGameObject(name, &parent.transform());
        o.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {x, y}, {w, h});
        o.AddComponent<Image>();
        Button& b = o.AddComponent<Button>();
        const std::string path = parent.name() + "/" + name;
        b.onClick.Add([this, path] { clicks.push_back(path); });
        return b;
    }
    InputScriptPlayer Play(const char* script) {
        return InputScriptPlayer(InputScript::Parse(script), ui, InputScriptPlayer::ToListeners(ui, &sdl));
    }
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& l : log.Lines())
            if (l.level == LogLevel::Warning) out.push_back(l.text);
        return out;
    }

    LogCapture log;
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("Menus");
    UISystem ui;
    Input input;
    SdlInputSource& sdl = input.EmplaceSource<SdlInputSource>();
    GameObject* settings = nullptr;
    std::vector<std::string> clicks;
};

}  // namespace

TEST_F(ScriptPlayer, ClicksReachTheNamedControlsAtTheirTimes) {
    InputScriptPlayer player = Play(
        "# the home screen, then both team panels\n"
        "0.5 click BtnSettings\n"
        "1.0 click UserControlledTeamInfo.BtnSelectNextTeam\n"
        "1.0 click PrepareForMatchMainMenu/ComputerControlledTeamInfo/BtnSelectNextTeam\n"
        "2.0 click _btnBack\n");
    player.Update(0.0);
    player.Update(0.49);
    EXPECT_TRUE(clicks.empty()) << "nothing before its time";
    player.Update(0.5);
    EXPECT_TRUE(clicks.empty()) << "pressed now, released (and so clicked) next frame";
    player.Update(0.6);
    EXPECT_EQ(clicks, (std::vector<std::string>{"HomeMainMenu/BtnSettings"}));
    // Both lines of 1.0 are due in the same frame; each is its own press and release, the
    // second a frame later (one mouse cannot press twice at once).
    player.Update(1.2);
    player.Update(1.3);
    EXPECT_EQ(clicks.size(), 2u);
    player.Update(1.4);
    EXPECT_EQ(clicks, (std::vector<std::string>{"HomeMainMenu/BtnSettings", "UserControlledTeamInfo/BtnSelectNextTeam",
                                                "ComputerControlledTeamInfo/BtnSelectNextTeam"}));
    EXPECT_FALSE(player.finished());
    player.Update(5.0);
    player.Update(5.1);
    EXPECT_EQ(clicks.back(), "UtilityMainMenu/_btnBack");
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(player.firedCount(), 4u);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ScriptPlayer, AControlThatIsNotThereGivesOneLogLineAndTheRunGoesOn) {
    InputScriptPlayer player = Play(
        "1 click BtnDifficultyHard\n"
        "2 click BtnSettings\n"
        "3 click BtnLocked\n"
        "4 click BtnSelectNextTeam\n");
    player.Update(1.0);
    player.Update(2.0);
    player.Update(2.1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"HomeMainMenu/BtnSettings"}));
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0], "input script line 1: no active control 'BtnDifficultyHard'");

    // A locked control is clicked as a person would, to no effect, and the log says why.
    player.Update(3.0);
    player.Update(3.1);
    EXPECT_EQ(clicks.size(), 1u);
    ASSERT_EQ(Warnings().size(), 2u);
    EXPECT_NE(Warnings()[1].find("line 3: the control 'BtnLocked' is not interactable"), std::string::npos)
        << Warnings()[1];

    // Two panels hold the name: one of them, the same every time, and the log says so.
    player.Update(4.0);
    player.Update(4.1);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1], "ComputerControlledTeamInfo/BtnSelectNextTeam") << "the topmost (drawn last)";
    ASSERT_EQ(Warnings().size(), 3u);
    EXPECT_NE(Warnings()[2].find("line 4: 2 active controls are named 'BtnSelectNextTeam'"), std::string::npos)
        << Warnings()[2];

    // Once shown, the control the first line missed is found.
    settings->SetActive(true);
    InputScriptPlayer again = Play("0 click SettingsMainMenu.BtnDifficultyHard\n");
    again.Update(0.0);
    again.Update(0.1);
    EXPECT_EQ(clicks.back(), "SettingsMainMenu/BtnDifficultyHard");
}

TEST_F(ScriptPlayer, ACoveredControlIsClickedWhereItIsAndTheLogSaysWhatTookIt) {
    // A modal panel over the whole menu swallows the click, as it would a person's.
    GameObject& modal = scene.CreateGameObject("ExitMainMenu", &scene.Find("MenuCanvas")->transform());
    modal.AddComponent<RectTransform>().Stretch();
    modal.AddComponent<Image>();
    InputScriptPlayer player = Play("0 click BtnSettings\n");
    player.Update(0.0);
    player.Update(0.1);
    EXPECT_TRUE(clicks.empty());
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find("'BtnSettings' is covered at its centre"), std::string::npos) << Warnings()[0];
}

TEST_F(ScriptPlayer, TapsArePointersAtFractionsOfTheScreen) {
    // BtnSettings spans 100..300 x 100..160 of 1280 x 720.
    InputScriptPlayer player = Play(
        "0 tap 0.15 0.18\n"
        "1 tap 0.5 0.5\n");
    player.Update(0.0);
    player.Update(0.1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"HomeMainMenu/BtnSettings"}));
    // The same fractions on a larger window land on the same control.
    ui.SetScreenSize(1920, 1080);
    InputScriptPlayer again = Play("0 tap 0.15 0.18\n");
    again.Update(0.0);
    again.Update(0.1);
    EXPECT_EQ(clicks.size(), 2u);
    // Over nothing: no click.
    player.Update(1.0);
    player.Update(1.1);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(player.finished());
}

TEST_F(ScriptPlayer, KeysReachTheInputLayerAndTheMenus) {
    InputScriptPlayer player = Play(
        "0 key Space\n"  // any key, and Enter-like on the focused control
        "1 key Down\n"
        "2 key Return\n"
        "3 key Escape\n");
    player.Update(0.0);
    input.Collect();
    EXPECT_TRUE(input.anyDown()) << "a key pressed counts as any key";
    EXPECT_EQ(clicks, (std::vector<std::string>{"HomeMainMenu/BtnSettings"}));
    player.Update(0.1);  // released
    input.Collect();
    EXPECT_FALSE(input.anyHeld());

    // Down from BtnSettings skips the locked button and lands on the back button.
    player.Update(1.0);
    player.Update(1.1);
    EXPECT_EQ(ui.focused()->gameObject().name(), "_btnBack");
    player.Update(2.0);
    player.Update(3.0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"HomeMainMenu/BtnSettings", "UtilityMainMenu/_btnBack",
                                                "UtilityMainMenu/_btnBack"}));
}

TEST_F(ScriptPlayer, AsAnEngineModuleItPlaysByTheEnginesClock) {
    engine.EmplaceModule<InputScriptPlayer>(InputScript::Parse("0.05 click BtnSettings\n"), ui,
                                            InputScriptPlayer::ToListeners(ui, nullptr));
    engine.RunFrames(2, 0.02f);
    EXPECT_TRUE(clicks.empty()) << "0.04 s in";
    engine.RunFrames(2, 0.02f);
    EXPECT_EQ(clicks, (std::vector<std::string>{"HomeMainMenu/BtnSettings"}));
}

TEST_F(ScriptPlayer, TheSameKeyTwiceAtOnceIsTwoPresses) {
    // Two Rights due together: pressed in turn, so the focus moves twice.
    InputScriptPlayer player = Play("0 key Right\n0 key Right\n");
    ASSERT_EQ(ui.focused()->gameObject().name(), "BtnSettings");
    player.Update(0.0);
    EXPECT_EQ(ui.focused()->gameObject().name(), "BtnSelectNextTeam");
    player.Update(0.02);
    player.Update(0.04);
    ASSERT_TRUE(player.finished());
    EXPECT_EQ(ui.focused()->transform().parent()->gameObject().name(), "ComputerControlledTeamInfo");
}

// A row below its list's box is clicked as a finger would after scrolling to it.
TEST_F(ScriptPlayer, AClickOnARowOutOfSightScrollsItsListFirst) {
    GameObject& list = scene.CreateGameObject("List", &settings->transform().parent()->gameObject().transform());
    list.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {900, 300}, {200, 120});
    list.AddComponent<VerticalLayoutGroup>();
    ScrollRect& scroll = list.AddComponent<ScrollRect>();
    for (int i = 0; i < 6; ++i) MakeButton(list, "Row" + std::to_string(i), 0, 0);
    InputScriptPlayer player = Play("0 click List.Row4\n");
    player.Update(0.0);
    player.Update(0.1);
    EXPECT_EQ(clicks, std::vector<std::string>{"List/Row4"});
    EXPECT_FLOAT_EQ(scroll.position(), 180.0f) << "row 4 (240 to 300 in the list) at the box's bottom";
    EXPECT_TRUE(Warnings().empty());
}

// The display over a match in play as the menu scene lays it out: the score line and the
// clock in their patterns, the radar only when asked for, the pause button at the top right
// that a finger reaches but the keys do not (during play they steer).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidgets.h"
#include "game/Fixtures/MenuScene.h"
#include "game/Managers/GraphicsManager.h"
#include "game/UI/MenuManager.h"
#include "game/UI/Menus/GameOnMainMenu.h"

TEST(MatchHudText, ClockAndScoreLineFollowTheirPatterns) {
    struct TimeCase {
        int half, minutes, seconds;
        const char* expected;
    };
    for (const TimeCase& c : std::vector<TimeCase>{{1, 5, 7, "1st 05:07"},
                                                   {2, 5, 7, "2nd 05:07"},
                                                   {1, 0, 0, "1st 00:00"},
                                                   {2, 45, 0, "2nd 45:00"},
                                                   {3, 91, 30, "2nd 91:30"},  // extra time reads as the second
                                                   {2, 120, 59, "2nd 120:59"}}) {
        EXPECT_EQ(FormatMatchTime(c.half, c.minutes, c.seconds), c.expected)
            << c.half << " " << c.minutes << " " << c.seconds;
    }
    EXPECT_EQ(FormatScoreLine("AWY", 2, 10, "HOM"), "AWY    2-10    HOM");
}

TEST(MatchHud, InitFillsTheScoreLineAwayFirstAndThePauseButtonTakesFingersNotKeys) {
    menu_test::MenuScene s;
    ASSERT_NE(s.graphics, nullptr);
    GameOnMainMenu* gameOn = s.graphics->GameOnMainMenu();
    ASSERT_NE(gameOn, nullptr);
    s.graphics->MenuManager()->DisableAllMenus();
    s.graphics->MenuManager()->EnableMenu(gameOn->ID);
    gameOn->DisableChildren();
    MatchInPlayMainMenu& display = gameOn->MatchInPlayMainMenu;
    MatchPlayMenu& menu = display.MatchPlayMenu;
    display.Root()->SetActive(true);
    display.DisableChildren();

    menu.Init(false, 3, 1, "Away United", "Home Town", "1st 12:34");
    EXPECT_EQ(menu.TxtScores->text(), "Away United    3-1    Home Town");
    EXPECT_EQ(menu.TxtTime->text(), "1st 12:34");
    EXPECT_FALSE(menu.RadarRoot->activeSelf());
    menu.Init(true, 0, 0, "A", "H", "00:00");
    EXPECT_TRUE(menu.RadarRoot->activeSelf());

    menu.Root()->SetActive(true);
    int clicks = 0;
    menu.BtnPauseMatch->onClick.Add([&] { ++clicks; });
    s.LayOut(1280, 720);
    const engine::UIRect r = menu.BtnPauseMatch->gameObject().GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_GT(r.x, 1280.0f * 0.8f) << "pause sits at the top right";
    EXPECT_LT(r.y, 720.0f * 0.2f);
    EXPECT_FALSE(s.ui.NavigationActive()) << "the keys steer during play";
    EXPECT_FALSE(s.ui.Submit());
    EXPECT_TRUE(s.ui.ClickAt(r.x + r.width * 0.5f, r.y + r.height * 0.5f));
    EXPECT_EQ(clicks, 1);

    // The full-time screens over it are menus again: the keys reach their buttons.
    display.NormalTimeOverMenu.Root()->SetActive(true);
    EXPECT_TRUE(s.ui.NavigationActive());
    const std::vector<engine::Selectable*> keys = s.ui.NavigableControls();
    EXPECT_EQ(keys.size(), 3u);
    for (const engine::Selectable* c : keys) EXPECT_NE(c, menu.BtnPauseMatch);
}

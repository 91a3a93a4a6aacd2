// The in-match display over the match scene built in code: the banner, the match play
// menu, the clock and the score line follow what the match says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/Managers/MatchTestScene.h"
#include "game/UI/MatchInPlayMainMenu.h"

using namespace match_test;

namespace {

class HudTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        ui = &engine.EmplaceModule<engine::UISystem>();
        ui->SetScreenSize(1280, 720);
        GameObject& canvas = scene.CreateGameObject("GameOnCanvas");
        canvas.AddComponent<engine::Canvas>();
        menu = BuildMatchInPlayMainMenu(canvas);
    }

    bool BannerShown() const { return menu.InfoMenu.Root->activeInHierarchy(); }
    bool PlayMenuShown() const { return menu.MatchPlayMenu.Root->activeInHierarchy(); }
    std::string Banner() const { return menu.InfoMenu.TxtInfo->text(); }
    std::string Scores() const { return menu.MatchPlayMenu.TxtScores->text(); }
    std::string Time() const { return menu.MatchPlayMenu.TxtTime->text(); }

    engine::UISystem* ui = nullptr;
    MatchInPlayMainMenu menu;
};

}  // namespace

TEST(MatchHudText, ClockAndScoreLineFollowTheirPatterns) {
    struct TimeCase {
        int half, minutes, seconds;
        const char* expected;
    };
    for (const TimeCase& c : std::vector<TimeCase>{{1, 5, 7, "1st 05:07"},
                                                   {1, 0, 0, "1st 00:00"},
                                                   {2, 45, 0, "2nd 45:00"},
                                                   {3, 91, 30, "2nd 91:30"},  // extra time reads as the second
                                                   {2, 120, 59, "2nd 120:59"}}) {
        EXPECT_EQ(FormatMatchTime(c.half, c.minutes, c.seconds), c.expected)
            << c.half << " " << c.minutes << " " << c.seconds;
    }
    EXPECT_EQ(FormatScoreLine("AWY", 2, 10, "HOM"), "AWY    2-10    HOM");
}

TEST_F(HudTest, InitFillsTheScoreLineAwayFirstAndShowsTheRadarOnlyWhenAsked) {
    menu.MatchPlayMenu.Init(false, 3, 1, "Away United", "Home Town", "1st 12:34");
    EXPECT_EQ(Scores(), "Away United    3-1    Home Town");
    EXPECT_EQ(Time(), "1st 12:34");
    EXPECT_FALSE(menu.MatchPlayMenu.RadarRoot->activeSelf());
    menu.MatchPlayMenu.Init(true, 0, 0, "A", "H", "00:00");
    EXPECT_TRUE(menu.MatchPlayMenu.RadarRoot->activeSelf());
    // The pause button can be pressed once the menu is up.
    menu.MatchPlayMenu.Root->SetActive(true);
    int clicks = 0;
    menu.MatchPlayMenu.BtnPauseMatch->onClick.Add([&] { ++clicks; });
    ui->Layout();
    const engine::UIRect r = menu.MatchPlayMenu.BtnPauseMatch->gameObject().GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_GT(r.x, 1280.0f * 0.8f) << "pause sits at the top right";
    EXPECT_LT(r.y, 720.0f * 0.2f);
    EXPECT_TRUE(ui->ClickAt(r.x + r.width * 0.5f, r.y + r.height * 0.5f));
    EXPECT_EQ(clicks, 1);
}

TEST_F(HudTest, FollowsTheMatchFromTheGoSignalThroughTheClockToAGoal) {
    HandOver();
    MatchInPlayHud hud(menu, *match, true);
    EXPECT_EQ(Scores(), "AWY    0-0    HOM");
    EXPECT_EQ(Time(), "00:00");
    EXPECT_FALSE(BannerShown());
    EXPECT_FALSE(PlayMenuShown());

    TeamsReady();  // the go signal: the match broadcasts its opening banner
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(Banner(), "Normal Time");
    ASSERT_GE(StepUntil([&] { return !BannerShown(); }, 60 * 20), 0) << "the banner never went";

    KickOff();
    ASSERT_GE(StepUntil([&] { return PlayMenuShown(); }, 60 * 5), 0) << "no match play menu in play";

    // The clock's next tick after 05:06 of the first half.
    clock->SetMinutes(5);
    clock->SetSeconds(6);
    ASSERT_GE(StepUntil([&] { return Time() != "00:00" && Time().rfind("1st 05:0", 0) == 0; }, 60 * 3), 0)
        << Time();
    EXPECT_EQ(Time(), "1st 05:07");

    PutBallAt(InGoal(away));  // the home side scores
    EXPECT_EQ(Scores(), "AWY    0-1    HOM");
    EXPECT_FALSE(PlayMenuShown()) << "play stopped for the goal";
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(Banner(), "Goal");
    ASSERT_GE(StepUntil([&] { return !BannerShown(); }, 60 * 20), 0);
    EXPECT_EQ(Scores(), "AWY    0-1    HOM") << "the score line stays until the next goal";
}

TEST_F(HudTest, LetsGoOfTheMatchWhenDestroyed) {
    HandOver();
    {
        MatchInPlayHud hud(menu, *match, true);
    }
    menu.InfoMenu.TxtInfo->SetText("untouched");
    TeamsReady();
    EXPECT_EQ(Banner(), "untouched");
    EXPECT_FALSE(BannerShown());
}

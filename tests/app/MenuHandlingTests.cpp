// The menus as a player meets them, driven by clicks and keys: the preview footballers
// only on the team and kit screens and in the kits their cards show, two sides never in one
// kit, rows of choices that keep their choice, Enter and Space on the focused control, the
// focus each screen starts on and the one it comes back to, and the volume sliders with the
// sound off.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ApplicationDriver.h"
#include "MatchShortcut.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Managers/MatchManager.h"
#include "game/Shell/MyCharacterSystem.h"
#include "game/Shell/MyGameManager.h"
#include "game/Shell/UIHandler.h"
#include "game/StateMachines/GameManagerFSM.h"
#include "game/States/Managers/GameManager/GameManagerState.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnMainState.h"
#include "game/UI/Menus/GameOnMainMenu.h"
#include "game/UI/Menus/MainMenus.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"
#include "game/UI/Widgets/ListRows.h"
#include "game/Utilities/EnumNames.h"

using namespace app_test;

namespace {

class MenuHandling : public ApplicationTest {
protected:
    PrepareForMatchMainMenu& Prepare() { return *Graphics().PrepareForMatchMainMenu(); }
    SettingsMainMenu& Settings() { return *Graphics().SettingsMainMenu(); }
    GameOnMainMenu& GameOnMenu() { return *Graphics().GameOnMainMenu(); }
    const ScriptableTeam& Team(int index) { return *Controller().TeamsData[static_cast<std::size_t>(index)]; }
    static bool PreviewShown() {
        UIHandler* shell = UIHandler::Instance();
        return shell && shell->CharactersMenu && shell->CharactersMenu->activeInHierarchy();
    }
    std::string Focused() {
        engine::Selectable* s = ui_->focused();
        return s ? s->gameObject().name() : "<nothing>";
    }
    void ToPreMatch() {
        Click("BtnKickOff");
        Click("_btnContinue");
        Click("_btnContinue");
        ASSERT_EQ(State(), kPreMatch);
    }
    // Steps a slot's team with its next arrow until it is the team of that short name.
    void StepTeamTo(const char* slot, const std::string& shortName) {
        int& index = std::string(slot) == "Cpu" ? Controller().SelectedCpuTeamId : Controller().SelectedUserTeamId;
        for (int i = 0; i < 40 && Team(index).ShortName() != shortName; ++i)
            Click(std::string(slot) + "ControlledTeamInfo.BtnSelectNextTeam");
        ASSERT_EQ(Team(index).ShortName(), shortName);
    }
    // The kit screen's card of a slot and its preview footballer both show the slot's kit.
    void ExpectSlotWearsItsKit(bool cpuSlot) {
        SCOPED_TRACE(cpuSlot ? "the computer's side" : "the player's side");
        const GameManager& c = Controller();
        const ScriptableTeam& team = Team(cpuSlot ? c.SelectedCpuTeamId : c.SelectedUserTeamId);
        const KitDto& kit =
            team.Kits()[static_cast<std::size_t>(cpuSlot ? c.SelectedCpuTeamKitId : c.SelectedUserTeamKitId)];
        const auto& panel = cpuSlot ? Prepare().SelectKitsSubMenu.CpuControlledTeamInfo
                                    : Prepare().SelectKitsSubMenu.UserControlledTeamInfo;
        EXPECT_EQ(panel.TxtTeamName->text(), kit.Name()) << "the card";
        MyCharacterSystem& preview = *MyCharacterSystem::Instance();
        ASSERT_TRUE(kit.PreviewCharacterKit().has_value());
        EXPECT_EQ((cpuSlot ? preview.playerKitmesh : preview.AIKitmesh)->kit, *kit.PreviewCharacterKit())
            << "the footballer wears " << kit.Name();
    }
};

// Whichever way the team and kit screens are left, the footballers go with them: over the
// home screen they would cover its buttons.
TEST_F(MenuHandling, ThePreviewFootballersShowOnlyOnTheTeamAndKitScreens) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    EXPECT_FALSE(PreviewShown());
    struct Step {
        const char* action;
        const char* state;
        bool shown;
    };
    const Step walk[] = {
        {"click BtnKickOff", kSelectTeams, true},
        {"key Escape", kHome, false},
        {"click BtnKickOff", kSelectTeams, true},
        {"click _btnBack", kHome, false},
        {"click BtnSettings", kSettings, false},
        {"click _btnBack", kHome, false},
        {"click BtnKickOff2", kSelectTeams, true},
        {"click _btnContinue", kSelectKits, true},
        {"key Escape", kSelectTeams, true},
        {"click _btnContinue", kSelectKits, true},
        {"click _btnBack", kSelectTeams, true},
        {"click _btnContinue", kSelectKits, true},
        {"click _btnContinue", kPreMatch, false},
        {"click BtnMatchSettings", kMatchSettings, false},
        {"key Escape", kPreMatch, false},
        {"click _btnBack", kSelectKits, true},
        {"key Escape", kSelectTeams, true},
        {"key Escape", kHome, false},
        {"click BtnTrophy", "TrophyMainState", false},
    };
    for (const Step& step : walk) {
        SCOPED_TRACE(std::string(step.action) + " on the way to " + step.state);
        Press(step.action);
        ASSERT_EQ(State(), step.state);
        EXPECT_EQ(PreviewShown(), step.shown);
    }
}

// Team selection dresses the footballers in their teams' usual kits; the kit screen puts
// on the chosen ones as it opens, the computer's away kit included.
TEST_F(MenuHandling, TheKitScreenDressesEachFootballerInTheKitItsCardShows) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    Click("BtnKickOff");
    Click("CpuControlledTeamInfo.BtnSelectNextTeam");
    Click("_btnContinue");
    ASSERT_EQ(State(), kSelectKits);
    ASSERT_EQ(Controller().SelectedCpuTeamKitId, 1) << "the computer starts in its away kit";
    ExpectSlotWearsItsKit(true);
    ExpectSlotWearsItsKit(false);
    // Back through the pre-match screen and forward again: still as the cards say.
    Click("UserControlledTeamInfo.BtnSelectNextTeam");
    Click("_btnContinue");
    Click("_btnBack");
    Click("_btnBack");
    Click("_btnContinue");
    ASSERT_EQ(State(), kSelectKits);
    ExpectSlotWearsItsKit(true);
    ExpectSlotWearsItsKit(false);
}

// Both slots may name one team; then the computer's kit keeps off the player's: on the
// kit screen as it opens, after either side's arrows, and for a match chosen without the
// screen at all.
TEST_F(MenuHandling, TwoSidesNeverWearTheSameKit) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    Click("BtnKickOff");
    // A team with three kits, so that a step past the player's kit shows where it goes.
    ASSERT_NO_FATAL_FAILURE(StepTeamTo("User", "KMU"));
    ASSERT_NO_FATAL_FAILURE(StepTeamTo("Cpu", "KMU"));
    ASSERT_EQ(Team(Controller().SelectedCpuTeamId).Kits().size(), 3u);
    Controller().SelectedUserTeamKitId = 2;
    Controller().SelectedCpuTeamKitId = 2;
    Click("_btnContinue");
    ASSERT_EQ(State(), kSelectKits);
    EXPECT_EQ(Controller().SelectedUserTeamKitId, 2);
    EXPECT_EQ(Controller().SelectedCpuTeamKitId, 0) << "the computer's kit stepped on, around the list";
    ExpectSlotWearsItsKit(true);
    ExpectSlotWearsItsKit(false);

    struct Step {
        const char* click;
        int userKit, cpuKit;
    };
    const Step steps[] = {
        {"CpuControlledTeamInfo.BtnSelectPrevTeam", 2, 1},   // 0 -> 2 is taken: on to 1
        {"UserControlledTeamInfo.BtnSelectPrevTeam", 1, 2},  // onto the computer's: it moves on
        {"CpuControlledTeamInfo.BtnSelectNextTeam", 1, 0},   // 2 -> 0
        {"CpuControlledTeamInfo.BtnSelectNextTeam", 1, 2},   // 0 -> 1 is taken: on to 2
        {"UserControlledTeamInfo.BtnSelectNextTeam", 2, 0},  // 1 -> 2, the computer's goes on
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.click);
        Click(step.click);
        EXPECT_EQ(Controller().SelectedUserTeamKitId, step.userKit);
        EXPECT_EQ(Controller().SelectedCpuTeamKitId, step.cpuKit);
        ExpectSlotWearsItsKit(true);
        ExpectSlotWearsItsKit(false);
    }
    Click("_btnBack");
    Click("_btnBack");
    ASSERT_EQ(State(), kHome);

    // The same team in the same kit by the command line's shortcut: the match itself keeps
    // them apart too.
    MatchShortcutChoice choice;
    choice.home = choice.away = "HRV";
    choice.homeKit = choice.awayKit = 0;
    MatchShortcut::Choose(Controller(), choice);
    Controller().Fsm->ChangeState<game_manager::GameOnMainState>();
    ASSERT_TRUE(RunUntil(kTapToStart, 60 * 8)) << State();
    const game_manager::GameOnMainState& gameOn = *Controller().Fsm->GetState<game_manager::GameOnMainState>();
    const ScriptableTeam& hrv = *Controller().UserTeamMatchDayTeam;
    ASSERT_TRUE(gameOn.AwayTeamData && gameOn.HomeTeamData);
    EXPECT_EQ(gameOn.HomeTeamData->Kit().InFieldPlayerKit(), hrv.Kits()[0].InFieldPlayerKit());
    EXPECT_EQ(gameOn.AwayTeamData->Kit().InFieldPlayerKit(), hrv.Kits()[1].InFieldPlayerKit())
        << "the visitors play in their other kit";
    EXPECT_EQ(Controller().SelectedCpuTeamKitId, 1);
}

// Clicking the choice that is lit, or pressing Enter on it, leaves it lit and the value as
// it was, on every row of choices: the settings, this match's settings, the team
// management tabs and the formation list.
TEST_F(MenuHandling, ARowOfChoicesKeepsItsChoiceWhenTheLitOneIsPressedAgain) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    auto pressLitTwice = [&](engine::Toggle* lit, const std::function<std::string()>& value) {
        ASSERT_NE(lit, nullptr);
        ASSERT_TRUE(lit->isOn());
        const std::string before = value();
        ClickAtCentreOf(*lit);
        EXPECT_TRUE(lit->isOn()) << "a click switched it off";
        ui_->SetFocused(lit);
        ASSERT_EQ(ui_->focused(), lit);
        Press("key Return");
        EXPECT_TRUE(lit->isOn()) << "Enter switched it off";
        EXPECT_EQ(value(), before);
    };
    Click("BtnSettings");
    MatchSettingsDto& live = Controller().DefaultSettings.MatchSettings();
    const auto half = [&live] { return game_manager::ShortestDecimal(live.HalfLength()); };
    const auto level = [&live] { return std::string(EnumToString(live.MatchDifficulty())); };
    {
        SCOPED_TRACE("settings");
        pressLitTwice(Settings().BtnHalfLengthThreeMins, half);
        pressLitTwice(Settings().BtnDifficultyNormal, level);
    }
    Click("_btnBack");

    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    Click("BtnMatchSettings");
    PreMatchMatchSettingsSubMenu& ms = Prepare().PreMatchSubMenu.PreMatchMatchSettingsSubMenu;
    MatchSettingsDto& matchDay = *Controller().MatchDayMatchSettings;
    {
        SCOPED_TRACE("match settings");
        pressLitTwice(ms.HalfLengthSettings.BtnFirst,
                      [&matchDay] { return game_manager::ShortestDecimal(matchDay.HalfLength()); });
        pressLitTwice(ms.DifficultySettings.BtnSecond,
                      [&matchDay] { return std::string(EnumToString(matchDay.MatchDifficulty())); });
    }
    Click("_btnBack");

    Click("BtnTeamManagement");
    TeamManagementWidget& mine = Prepare().PreMatchSubMenu.PreMatchTeamManagementSubMenu.UserTeamManagementWidget;
    {
        SCOPED_TRACE("the squad tab");
        pressLitTwice(mine.TglSquad, [&mine] { return mine.SquadRoot->activeSelf() ? "squad page" : "no page"; });
    }
    Click("UserTeamManagementWidget.TglFormation");
    ASSERT_TRUE(mine.FormationRoot->activeSelf());
    {
        SCOPED_TRACE("the formation list");
        const FormationManagementWidget& f = mine.FormationManagementWidget;
        engine::Toggle* lit = nullptr;
        for (FormationItem001* item : rows::Rows<FormationItem001>(f._formationsRoot, f._formationItemPrefab))
            if (item->ItemToggle->isOn()) lit = item->ItemToggle;
        const ScriptableTeam& team = *Controller().UserTeamMatchDayTeam;
        pressLitTwice(lit, [&team] { return std::string(EnumToString(team.FormationType())); });
        EXPECT_TRUE(mine.FormationRoot->activeSelf());
    }
}

// Enter and Space press the focused control alike; each screen starts on its continue or
// confirm control, coming back to a screen included.
TEST_F(MenuHandling, EnterAndSpacePressTheFocusedControlAndEachScreenStartsOnItsContinue) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    EXPECT_EQ(Focused(), "BtnKickOff");
    Press("key Space");
    ASSERT_EQ(State(), kSelectTeams);
    EXPECT_EQ(Focused(), "_btnContinue");
    Press("key Return");
    ASSERT_EQ(State(), kSelectKits);
    EXPECT_EQ(Focused(), "_btnContinue");
    Press("key Space");
    ASSERT_EQ(State(), kPreMatch);
    EXPECT_EQ(Focused(), "_btnContinue");
    Click("BtnMatchSettings");
    Press("key Escape");
    ASSERT_EQ(State(), kPreMatch);
    EXPECT_EQ(Focused(), "_btnContinue") << "back on the pre-match screen";
    Press("key Escape");
    Press("key Escape");
    Press("key Escape");
    ASSERT_EQ(State(), kHome);
    EXPECT_EQ(Focused(), "BtnKickOff") << "back on the home screen";
    Click("BtnExit");
    EXPECT_EQ(Focused(), "BtnConfirmQuit");
    Click("BtnCancelQuit");
    Click("BtnTrophy");
    EXPECT_EQ(Focused(), "BtnCancelTrophy");
    Press("key Space");
    EXPECT_EQ(State(), kHome);
}

// In the match: the walk-out's skip takes both keys; the pause and half-time menus start on
// their way back to play, and closing team management brings the focus back to the button
// that opened it.
TEST_F(MenuHandling, TheKeysInTheMatchMenusSkipTheWalkOutAndComeBackFromTeamManagement) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    Click("_btnContinue");
    ASSERT_TRUE(RunUntil(kTapToStart, 60 * 8)) << State();
    Press("tap 0.5 0.5");
    ASSERT_EQ(State(), kInPlay);
    MyGameManager& walkOut = *MyGameManager::Instance();
    for (int i = 0; i < 60 * 6 && walkOut.CurrentShot() < 2; ++i) Frame();
    ASSERT_EQ(walkOut.CurrentShot(), 2) << "the skip button shows from the second shot";
    EXPECT_EQ(Focused(), "SkipButton");
    Press("key Space");
    EXPECT_EQ(walkOut.CurrentShot(), 3) << "Space skipped a shot";
    Press("key Return");
    EXPECT_EQ(walkOut.CurrentShot(), 4) << "Enter skipped a shot";

    auto untilPlayRuns = [&] {
        const BSubMenu& play = GameOnMenu().MatchInPlayMainMenu.MatchPlayMenu;
        for (int i = 0; i < 60 * 40; ++i) {
            if (State() == kInPlay && play.Root()->activeInHierarchy()) return true;
            Frame();
        }
        return false;
    };
    ASSERT_TRUE(untilPlayRuns());
    Press("key Escape");
    ASSERT_EQ(State(), kPaused);
    EXPECT_EQ(Focused(), "BtnResume");
    ui_->SetFocused(GameOnMenu().MatchPausedMenu.MatchPausedInfoMenu.BtnTeamManagement);
    Press("key Return");
    ASSERT_EQ(State(), "GameOnMainState\nMatchPausedState\nMatchTeamManagement");
    Press("key Escape");
    ASSERT_EQ(State(), kPaused);
    EXPECT_EQ(ui_->focused(), GameOnMenu().MatchPausedMenu.MatchPausedInfoMenu.BtnTeamManagement);
    Click("BtnResume");
    ASSERT_EQ(State(), kInPlay);

    ASSERT_TRUE(RunUntil(kHalfTime, 60 * 600)) << State();
    EXPECT_EQ(Focused(), "BtnContinueToSecondHalf");
    HalfTimeInfoMenu& halfTime = GameOnMenu().HalfTimeMainMenu.HalfTimeInfoMenu;
    ui_->SetFocused(halfTime.BtnTeamManagement);
    Press("key Space");
    ASSERT_EQ(State(), "GameOnMainState\nHalfTimeState\nHalfTimeTeamManagementState");
    Press("key Escape");
    ASSERT_EQ(State(), kHalfTime);
    EXPECT_EQ(ui_->focused(), halfTime.BtnTeamManagement);
}

// With the sound off the volumes do nothing: their sliders show disabled until it is on.
TEST_F(MenuHandling, WithTheSoundOffTheVolumeSlidersShowDisabled) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    Click("BtnSettings");
    engine::Slider* music = Settings().SliderMusicVolume;
    engine::Slider* effects = Settings().SliderSoundVolume;
    ASSERT_TRUE(music && effects && Settings().ToggleSounds);
    ASSERT_TRUE(Settings().ToggleSounds->isOn());
    auto expectUsable = [&](bool usable) {
        for (const engine::Slider* s : {music, effects}) {
            EXPECT_EQ(s->IsInteractable(), usable) << s->gameObject().name();
            EXPECT_EQ(s->CurrentTint() == s->disabledColor, !usable) << s->gameObject().name() << " looks so";
        }
    };
    expectUsable(true);
    Click("ToggleSounds");
    ASSERT_FALSE(Settings().ToggleSounds->isOn());
    expectUsable(false);
    Click("_btnBack");
    Click("BtnSettings");
    expectUsable(false);
    Click("ToggleSounds");
    expectUsable(true);
}

}  // namespace

// A player's whole way through the application, by clicking its controls by name: start-up,
// settings, team and kit selection, the pre-match screens, team management, the kick-off
// hand-over, and out through the exit screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "ApplicationDriver.h"
#include "engine/services/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Shell/MyCharacterSystem.h"
#include "game/Shell/Preloading.h"
#include "game/StateMachines/GameManagerFSM.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnMainState.h"
#include "game/States/Managers/GameManager/HomeMainState/HomeMainState.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatch.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PreMatch/PreMatchTeamManagement.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PrepareForMatchMainState.h"
#include "game/UI/Menus/MainMenus.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"
#include "game/UI/Menus/UtilityMainMenu.h"
#include "game/UI/Widgets/ListRows.h"

using namespace app_test;

namespace {

// The helpers fetch their objects from Graphics() or Controller() on each call and keep nothing,
// so a test can use them again after a screen or scene has changed. Team() does not check its
// index, so a result of IndexOf() has to be tested for -1 first.
class ApplicationFlow : public ApplicationTest {
protected:
    PrepareForMatchMainMenu& Prepare() { return *Graphics().PrepareForMatchMainMenu(); }
    SelectTeamsSubMenu::TeamInfo& UserTeamPanel() { return Prepare().SelectTeamSubMenu.UserControlledTeamInfo; }
    SelectTeamsSubMenu::TeamInfo& UserKitPanel() { return Prepare().SelectKitsSubMenu.UserControlledTeamInfo; }
    PreMatchMatchInfoSubMenu& Info() { return Prepare().PreMatchSubMenu.PreMatchMatchInfoSubMenu; }
    TeamManagementWidget& UserWidget() {
        return Prepare().PreMatchSubMenu.PreMatchTeamManagementSubMenu.UserTeamManagementWidget;
    }
    const ScriptableTeam& Team(int index) { return *Controller().TeamsData[static_cast<std::size_t>(index)]; }
    int TeamCount() { return static_cast<int>(Controller().TeamsData.size()); }
    int IndexOf(const std::string& shortName) {
        for (int i = 0; i < TeamCount(); ++i)
            if (Team(i).ShortName() == shortName) return i;
        return -1;
    }
    std::string Heading() { return Graphics().UtilityMainMenu()->_txtHeading->text(); }
    std::vector<PlayerItem002*> Rows(engine::GameObject* root) {
        return rows::Rows<PlayerItem002>(root, UserWidget().SquadManagementWidget._playerItemPrefab);
    }
    // Starters come first and substitutes after them, each in list order. The list is built anew
    // on each call, so a check made after a swap looks at the rows that are shown then.
    std::vector<PlayerItem002*> AllRows() {
        auto rows = Rows(UserWidget().SquadManagementWidget.FirstElevenRoot);
        auto subs = Rows(UserWidget().SquadManagementWidget.SubstitutesRoot);
        rows.insert(rows.end(), subs.begin(), subs.end());
        return rows;
    }
    // A row that has no check mark object counts as unchecked rather than as an error.
    static bool Checked(const PlayerItem002* row) { return row->CheckMark && row->CheckMark->activeSelf(); }
    bool SwapButtonShown() { return UserWidget().SquadManagementWidget.SwapButton->gameObject().activeSelf(); }
    // Walks the nested state machines from the outermost state inwards. No step is checked for
    // null, so all three states must exist in the controller's machine.
    game_manager::prepare::PreMatchTeamManagement& TeamManagementState() {
        return *Controller()
                    .Fsm->GetState<game_manager::PrepareForMatchMainState>()
                    ->GetState<game_manager::prepare::PreMatch>()
                    ->GetState<game_manager::prepare::PreMatchTeamManagement>();
    }
};

// One continuous run: each section starts from the screen and the choices the section before it
// left behind. The state checks are therefore ASSERTs, because clicks made on the wrong screen
// would only bury the real failure under later ones, while most single values are EXPECTs.
TEST_F(ApplicationFlow, FromStartUpThroughEveryScreenToTheKickOffAndOutThroughTheExit) {
    // --- start-up: the first-run keys, the bar up to exactly 100 %, the menu scene ---
    Start();
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    std::string lastCounter;
    // Runs until the first state is entered, for at most 400 frames. The counter's text is copied
    // in each frame in which the start-up screen exists, so the last value survives after that
    // screen is gone.
    for (int i = 0; i < 400 && State().empty(); ++i) {
        Frame();
        if (Preloading* loading = Preloading::Instance(); loading && loading->Counter)
            lastCounter = loading->Counter->text();
    }
    EXPECT_EQ(lastCounter, "100%") << "the bar is full before the menu scene replaces the start-up screen";
    EXPECT_EQ(store.GetInt("firsttime", 0), 1);
    EXPECT_EQ(store.GetInt("cash", 0), 500);
    EXPECT_FALSE(store.GetString("username", "").empty());
    ASSERT_TRUE(RunUntil(kWaiting)) << State();
    // Needed for the check after the settings screen: the file found there can then only have been
    // written during this run.
    ASSERT_FALSE(SettingsFileExists()) << "a first run has no settings file";

    // --- any key: the home screen in the same frame ---
    Press("key Return");
    ASSERT_EQ(State(), kHome);

    // --- settings: difficulty and half length; back saves them ---
    Click("BtnSettings");
    ASSERT_EQ(State(), kSettings);
    EXPECT_EQ(Heading(), "SETTINGS");
    Click("BtnDifficultyHard");
    Click("BtnHalfLengthFiveMins");
    // The click changes the settings in memory at once. The file is looked at only after going
    // back.
    EXPECT_EQ(Controller().DefaultSettings.MatchSettings().MatchDifficulty(), MatchDifficultyEnum::Hard);
    EXPECT_EQ(Controller().DefaultSettings.MatchSettings().HalfLength(), 5.0f);
    Click("_btnBack");
    ASSERT_EQ(State(), kHome);
    ASSERT_TRUE(SettingsFileExists());
    // Kept as raw bytes so that the match-only change further down can be shown to leave the whole
    // file as it was, not just the fields read here.
    const std::string savedBytes = settings_test::ReadBytes(SettingsPath());
    EXPECT_EQ(SavedSettings().MatchSettings().MatchDifficulty(), MatchDifficultyEnum::Hard);
    EXPECT_EQ(SavedSettings().MatchSettings().HalfLength(), 5.0f);

    // --- team selection: back past the first team, forward past the last ---
    Click("BtnKickOff");
    ASSERT_EQ(State(), kSelectTeams);
    EXPECT_EQ(Heading(), "SELECT TEAMS");
    const int teams = TeamCount();
    // The user starts on team 0 and the computer on team 1. With three or more teams, stepping
    // back from 0 lands on index 2 or higher and not on the computer's team.
    ASSERT_GE(teams, 3);
    ASSERT_EQ(Controller().SelectedUserTeamId, 0);
    Click("UserControlledTeamInfo.BtnSelectPrevTeam");
    EXPECT_EQ(Controller().SelectedUserTeamId, teams - 1);
    EXPECT_EQ(UserTeamPanel().TxtTeamName->text(), Team(teams - 1).Name());
    Click("UserControlledTeamInfo.BtnSelectNextTeam");
    EXPECT_EQ(Controller().SelectedUserTeamId, 0);
    EXPECT_EQ(UserTeamPanel().TxtTeamName->text(), Team(0).Name());
    EXPECT_EQ(Controller().SelectedCpuTeamId, 1) << "the other slot is left alone";

    // --- kits: a kit index left over from a team with more kits wraps to 0 ---
    // The team with three kits, its third kit, then a team with two.
    const int threeKits = IndexOf("KMU");
    // A result of -1 must stop the test here: Team() would turn it into a huge index, and the loop
    // below would go on clicking for an id that is never selected.
    ASSERT_GE(threeKits, 0);
    ASSERT_EQ(Team(threeKits).Kits().size(), 3u);
    while (Controller().SelectedUserTeamId != threeKits) Click("UserControlledTeamInfo.BtnSelectNextTeam");
    Click("_btnContinue");
    ASSERT_EQ(State(), kSelectKits);
    EXPECT_EQ(Heading(), "SELECT KITS");
    ASSERT_EQ(Controller().SelectedUserTeamKitId, 0);
    const int cpuKitBefore = Controller().SelectedCpuTeamKitId;
    // The same control name as on the team screen, but here it steps through the kits: with three
    // kits, index 0 goes back to 2. The team name label shows the kit's name on this screen.
    Click("UserControlledTeamInfo.BtnSelectPrevTeam");
    EXPECT_EQ(Controller().SelectedUserTeamKitId, 2) << "back from the first kit to the last";
    EXPECT_EQ(UserKitPanel().TxtTeamName->text(), Team(threeKits).Kits()[2].Name());
    EXPECT_EQ(Controller().SelectedCpuTeamKitId, cpuKitBefore);
    // The user slot's team dresses the AI-side preview character.
    ASSERT_NE(MyCharacterSystem::Instance(), nullptr);
    ASSERT_TRUE(Team(threeKits).Kits()[2].PreviewCharacterKit().has_value());
    EXPECT_EQ(MyCharacterSystem::Instance()->AIKitmesh->kit, *Team(threeKits).Kits()[2].PreviewCharacterKit());
    Click("_btnBack");
    ASSERT_EQ(State(), kSelectTeams);
    Click("UserControlledTeamInfo.BtnSelectNextTeam");
    const int userTeam = Controller().SelectedUserTeamId;
    // This rests on the order of the team data: the team that follows KMU must have two kits.
    // Index 2 is valid among three kits (0 to 2) but out of range among two (0 and 1), which is
    // the case wanted here.
    ASSERT_EQ(Team(userTeam).Kits().size(), 2u);
    EXPECT_EQ(Controller().SelectedUserTeamKitId, 2) << "team selection leaves the kit index alone";
    Click("_btnContinue");
    ASSERT_EQ(State(), kSelectKits);
    // The leftover index is put right on entering the kit screen, not on changing the team: it was
    // still 2 a moment ago and is 0 now.
    EXPECT_EQ(Controller().SelectedUserTeamKitId, 0);
    EXPECT_EQ(UserKitPanel().TxtTeamName->text(), Team(userTeam).Kits()[0].Name());

    // --- pre-match information: the chosen half length and difficulty ---
    Click("_btnContinue");
    ASSERT_EQ(State(), kPreMatch);
    EXPECT_EQ(Heading(), "PRE-MATCH");
    EXPECT_EQ(Info()._txtHalfLength->text(), "5mins");
    EXPECT_EQ(Info()._txtMatchDifficulty->text(), "Hard");
    // Compares addresses: the match-day team is the very object in TeamsData and not a copy, so a
    // swap made in team management shows up in Team(userTeam) as well.
    EXPECT_EQ(Controller().UserTeamMatchDayTeam.get(),
              Controller().TeamsData[static_cast<std::size_t>(userTeam)].get());

    // --- match settings: four minutes for this match only ---
    Click("BtnMatchSettings");
    ASSERT_EQ(State(), kMatchSettings);
    EXPECT_EQ(Heading(), "MATCH SETTINGS");
    Click("HalfLengthSettings.BtnSecond");
    // The match-day settings are an object apart from the defaults: one now says 4 minutes while
    // the other still says 5.
    EXPECT_EQ(Controller().MatchDayMatchSettings->HalfLength(), 4.0f);
    EXPECT_EQ(Controller().DefaultSettings.MatchSettings().HalfLength(), 5.0f);
    EXPECT_EQ(settings_test::ReadBytes(SettingsPath()), savedBytes) << "the persisted file is not changed";
    Click("_btnBack");
    ASSERT_EQ(State(), kPreMatch);
    EXPECT_EQ(Info()._txtHalfLength->text(), "4mins");

    // --- team management: two picks, a third replaces the second, starter for sub ---
    Click("BtnTeamManagement");
    ASSERT_EQ(State(), kTeamManagement);
    EXPECT_EQ(Heading(), "TEAM MANAGEMENT");
    auto starters = Rows(UserWidget().SquadManagementWidget.FirstElevenRoot);
    auto subs = Rows(UserWidget().SquadManagementWidget.SubstitutesRoot);
    ASSERT_EQ(starters.size(), 11u);
    ASSERT_FALSE(subs.empty());
    // A reference to the shared team, so reads made after the swap see the new order. The three
    // ids below are taken by value beforehand for that reason.
    const ScriptableTeam& user = Team(userTeam);
    const int starterId = user.Players()[1].Id();
    const int otherStarterId = user.Players()[2].Id();
    // Players 0 to 10 are the starters, so index 11 is the first substitute and belongs to
    // subs[0], just as index 1 belongs to starters[1].
    const int subId = user.Players()[11].Id();
    EXPECT_FALSE(SwapButtonShown());
    ClickAtCentreOf(*starters[1]->Button);
    ClickAtCentreOf(*starters[2]->Button);
    EXPECT_TRUE(Checked(starters[1]) && Checked(starters[2]));
    EXPECT_TRUE(SwapButtonShown());
    ClickAtCentreOf(*subs[0]->Button);
    EXPECT_TRUE(Checked(starters[1]));
    EXPECT_FALSE(Checked(starters[2])) << "the third pick replaces the second";
    EXPECT_TRUE(Checked(subs[0]));
    // The state's second slot must follow the marks on screen, since the marks alone would not
    // show which pair is about to be swapped.
    EXPECT_EQ(TeamManagementState()._secondSelectedHomeTeamPlayer, subs[0]);
    // Exchanges places 1 and 11. Place 2 must stay as it was, because its pick was replaced before
    // the swap.
    Click("SwapButton");
    EXPECT_EQ(user.Players()[1].Id(), subId) << "the substitute starts";
    EXPECT_EQ(user.Players()[11].Id(), starterId) << "the starter sits on the bench";
    EXPECT_EQ(user.Players()[2].Id(), otherStarterId);
    for (PlayerItem002* row : AllRows()) EXPECT_FALSE(Checked(row));
    // The rows are fetched again instead of using the earlier list, so the check holds whether the
    // swap rewrites the rows or makes new ones.
    EXPECT_EQ(Rows(UserWidget().SquadManagementWidget.FirstElevenRoot)[1]->Id->text(), std::to_string(subId));
    EXPECT_FALSE(SwapButtonShown());
    EXPECT_EQ(TeamManagementState()._firstSelectedHomeTeamPlayer, nullptr);
    EXPECT_EQ(TeamManagementState()._secondSelectedHomeTeamPlayer, nullptr);
    Click("_btnBack");
    ASSERT_EQ(State(), kPreMatch);

    // --- continue: the match gets the choices, the computer's team as the away side ---
    MatchManager* started = nullptr;
    // Added before the click so that the start cannot be missed. The handler keeps a reference to
    // the local pointer, which must therefore outlive any match start.
    app_->onMatchStarted.Add([&started](MatchManager& m) { started = &m; });
    // Noted before continuing, to show that loading the match changes neither the computer's team
    // nor its kit.
    const int cpuTeam = Controller().SelectedCpuTeamId;
    const int cpuKit = Controller().SelectedCpuTeamKitId;
    Click("_btnContinue");
    ASSERT_EQ(State(), kLoading);
    // Waits for at most 360 frames and stops as soon as the handler has been called.
    for (int i = 0; i < 60 * 6 && !started; ++i) Frame();
    ASSERT_NE(started, nullptr) << "the match scene was loaded and handed the match";
    EXPECT_EQ(Controller().SelectedUserTeamId, userTeam);
    EXPECT_EQ(Controller().SelectedUserTeamKitId, 0);
    EXPECT_EQ(Controller().SelectedCpuTeamId, cpuTeam);
    EXPECT_EQ(Controller().SelectedCpuTeamKitId, cpuKit);
    EXPECT_EQ(Controller().CpuTeamMatchDayTeam.get(), Controller().TeamsData[static_cast<std::size_t>(cpuTeam)].get());
    EXPECT_EQ(Controller().UserTeamMatchDayTeam.get(), &user);
    EXPECT_EQ(Controller().MatchDayMatchSettings->HalfLength(), 4.0f);
    EXPECT_EQ(Controller().MatchDayMatchSettings->MatchDifficulty(), MatchDifficultyEnum::Hard);
    ASSERT_NE(started->AwayTeamData(), nullptr);
    ASSERT_NE(started->HomeTeamData(), nullptr);
    EXPECT_EQ(started->AwayTeamData()->ShortName(), Team(cpuTeam).ShortName());
    EXPECT_EQ(started->HomeTeamData()->ShortName(), user.ShortName());
    EXPECT_EQ(started->AwayTeamData()->Kit().Color(), Team(cpuTeam).Kits()[static_cast<std::size_t>(cpuKit)].Color());
    EXPECT_EQ(started->HomeTeamData()->Kit().Color(), user.Kits()[0].Color());
    // Place 1 now belongs to the former substitute, so equal kit names show that the match got the
    // line-up after the swap.
    EXPECT_EQ(started->HomeTeamData()->Players()[1].KitName(), user.Players()[1].KitName()) << "the swap plays";
    EXPECT_EQ(started->ActualHalfLength(), 4.0f);
    // The same difficulty entry is looked up here and compared with what the match uses for the
    // computer's team. The pointer is checked before it is read.
    const MatchDifficultyTeamParam* cpuParams =
        Controller().GetMatchDifficultyTeamParam(false, MatchDifficultyEnum::Hard);
    ASSERT_NE(cpuParams, nullptr);
    EXPECT_EQ(started->CpuTeamParams().AiUpdateFrequency(), cpuParams->AiUpdateFrequency());

    // --- back home (the match screens' quit), exit, confirm: saved and quitting ---
    Controller().Fsm->GetState<game_manager::GameOnMainState>()->Quit();
    // Quit() was called on the state itself and not through a control. One frame is stepped before
    // the new state is read.
    Frame();
    ASSERT_EQ(State(), kHome);
    // Set on the sound manager and not in the settings, so finding it in the file shows that
    // leaving collects it from there. 0.25 is exact in binary, which allows a plain equality
    // check.
    SoundManager::Instance()->SetMusicVolume(0.25f);
    Click("BtnExit");
    ASSERT_EQ(State(), "ExitMainState");
    // Opening the exit screen must not ask the engine to quit; that comes only with the confirming
    // click.
    EXPECT_FALSE(engine_->quitRequested());
    Click("BtnConfirmQuit");
    EXPECT_TRUE(engine_->quitRequested());
    // Read back from the file after confirming. The match was played with 4 minutes, so finding 5
    // shows that the defaults were saved and not the match-day settings.
    const SettingsDto saved = SavedSettings();
    EXPECT_EQ(saved.MatchSettings().HalfLength(), 5.0f) << "the match-day half length is not saved";
    EXPECT_EQ(saved.MatchSettings().MatchDifficulty(), MatchDifficultyEnum::Hard);
    EXPECT_EQ(saved.SoundSettings().MusicVolume(), 0.25f) << "the sound manager's volume is saved";
}

}  // namespace

// The match inside the application, driven by its controls with the authored scenes in
// fixed-step time: the loading screen and its least time, the tap that starts the match,
// the display over play, the pause menu, half time, the full-time screens, restart and
// quit, and the keys during play.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApplicationDriver.h"
#include "MatchShortcut.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/WinRecord.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Shell/MyGameManager.h"
#include "game/StateMachines/GameManagerFSM.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnMainState.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/WaitForContinueToMatchOnInstruction.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchInPlayMainState/MatchInPlayMainState.h"
#include "game/Data/PlayerDto.h"
#include "game/Entities/Player.h"
#include "game/UI/Menus/GameOnMainMenu.h"
#include "game/UI/Widgets/ListRows.h"
#include "game/UI/Widgets/MatchStatisticsWidget.h"

using namespace app_test;
using game_manager::GameOnMainState;
using game_manager::game_on::init::WaitForContinueToMatchOnInstruction;

namespace {

// Drives one application from the home screen into a match and on to its end. The helpers build on
// each other: ToPreMatch, ToTapScreen, StartTheMatch, then UntilPlayRuns or PlayUntil. Those that
// use ASSERT return void, and a failed ASSERT leaves only the helper itself, so the tests wrap
// them in ASSERT_NO_FATAL_FAILURE to stop as well.
class GameOnFlow : public ApplicationTest {
protected:
    GameOnMainMenu& Menu() { return *Graphics().GameOnMainMenu(); }
    MatchPlayMenu& PlayMenu() { return Menu().MatchInPlayMainMenu.MatchPlayMenu; }
    // Asks about the whole chain of parents: a menu that is switched on under a hidden parent does
    // not count as shown, and neither does one without a root.
    static bool Shown(const BSubMenu& m) { return m.Root() && m.Root()->activeInHierarchy(); }
    // Dereferences the instance directly, so call it only once a match scene has come in; the
    // tests assert that the instance is not null where that is itself in question.
    static MatchManager& Match() { return *MatchManager::Instance(); }
    GameOnMainState& GameOn() { return *Controller().Fsm->GetState<GameOnMainState>(); }
    static std::string Text(const engine::Text* t) { return t ? t->text() : "<none>"; }
    engine::AudioSource& Source(int id) {
        auto [found, source] = SoundManager::Instance()->GetAudioSource(id);
        EXPECT_TRUE(found && source) << "sound " << id;
        return *source;
    }

    // Must start on the home screen. It leaves the choices on the two screens in between as they
    // are, so the match is played with whatever was selected there.
    void ToPreMatch() {
        Click("BtnKickOff");
        Click("_btnContinue");
        Click("_btnContinue");
        ASSERT_EQ(State(), kPreMatch);
    }
    // The pre-match screen's continue, then the loading screen until the tap screen.
    void ToTapScreen() {
        Click("_btnContinue");
        ASSERT_EQ(State(), kLoading);
        // 60 * 8 is 480 frames, or eight seconds of game time at 60 frames a second: twice the
        // four seconds the loading screen takes.
        ASSERT_TRUE(RunUntil(kTapToStart, 60 * 8)) << State();
    }
    void StartTheMatch() {
        Press("tap 0.5 0.5");
        ASSERT_EQ(State(), kInPlay);
    }
    // Until a half is being played (the pause button shows); false after `seconds`.
    bool UntilPlayRuns(double seconds = 40.0) {
        // The state alone is not enough: the machine is also in kInPlay during the walk-out and
        // the stop after a goal, when the play menu is hidden. The check comes before the frame,
        // so if play already runs it returns without advancing time. The default 40 seconds allows
        // 2400 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (State() == kInPlay && Shown(PlayMenu())) return true;
            Frame();
        }
        return false;
    }
    // The home side scores: the ball into the away team's goal during play.
    void HomeScores() {
        ASSERT_TRUE(UntilPlayRuns());
        // The count is taken after the wait for play, because a goal scored while waiting must not
        // pass for the one made here.
        const int before = Match().TeamHome()->Goals;
        Goal& goal = *Match().TeamAway()->Goal();
        Ball& ball = *Ball::Instance();
        // The point is given in the goal's own space, half a unit up and one unit along its
        // negative z axis. TransformPoint turns it into world space, so it follows the goal
        // wherever it stands and whichever way it faces.
        ball.SetPosition(goal.transform().TransformPoint(engine::Vec3(0, 0.5f, -1.0f)));
        // The goal is noticed by the match's own update and not by SetPosition, hence up to ten
        // frames. The loop stops at the first change, and the assertion then wants exactly one
        // goal more.
        for (int i = 0; i < 10 && Match().TeamHome()->Goals == before; ++i) Frame();
        ASSERT_EQ(Match().TeamHome()->Goals, before + 1) << "the goal counted";
    }
    // Play on, as fast as frames go, until the machine is in `state`.
    bool PlayUntil(const std::string& state, double seconds = 600.0) {
        // The default of 600 seconds is a limit of 36000 frames, not a wait: it returns as soon as
        // the state is reached.
        return RunUntil(state, static_cast<int>(seconds * 60.0));
    }
    // The away side comes first, as on the display. It is built from the live goals at the moment
    // of the call, so a test that wants to compare across a pause or a half must keep the string.
    std::string ShortScoreLine() {
        return FormatScoreLine(Match().AwayTeamData()->ShortName(), Match().TeamAway()->Goals,
                               Match().TeamHome()->Goals, Match().HomeTeamData()->ShortName());
    }
    std::string FullScoreLine() {
        return FormatScoreLine(Match().AwayTeamData()->Name(), Match().TeamAway()->Goals, Match().TeamHome()->Goals,
                               Match().HomeTeamData()->Name());
    }
};

TEST_F(GameOnFlow, TheLoadingScreenStaysFourSecondsHowEverFastTheSceneLoadsAndTakesNoTaps) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    // Stays negative until the match scene is loaded, which lets the later assertion tell "never
    // came in" from a time of zero.
    double sceneIn = -1.0;
    engine_->scenes().sceneLoaded.Add([&](engine::Scene& s) {
        if (s.name() == GameOnMainState::kMatchSceneName) sceneIn = engine::Time::time();
    });
    // Clicks directly instead of using ToTapScreen, which would run through the loading screen
    // without giving a chance to look at it.
    Click("_btnContinue");
    ASSERT_EQ(State(), kLoading);
    const double start = engine::Time::time();
    GameOnLoadMenu& loading = Menu().InitMenu.LoadMenu;
    EXPECT_TRUE(Shown(loading));
    EXPECT_TRUE(Graphics().BackgroundMainMenu()->gameObject().activeInHierarchy()) << "the backdrop covers the load";
    EXPECT_EQ(Text(loading.MatchUp.TxtHomeName), Controller().UserTeamMatchDayTeam->Name())
        << "the player's side at home";
    EXPECT_EQ(Text(loading.MatchUp.TxtAwayName), Controller().CpuTeamMatchDayTeam->Name());
    float lastFill = -1.0f;
    int frames = 0;
    // Keys, taps and clicks on the loading screen change nothing.
    while (State() == kLoading && frames < 60 * 10) {
        // The input alternates every 20 counted frames: a tap at 0, Return at 20, a tap at 40.
        // Frames in between pass without input.
        if (frames % 20 == 0)
            Press(frames % 40 == 0 ? "tap 0.5 0.5" : "key Return");
        else
            Frame();
        // A press is counted as two frames and a plain frame as one, so the count goes 0, 2, 3 and
        // on up to 20, and still lands on each multiple of 20. The loop's limit of 600 is ten
        // seconds.
        frames += frames % 20 == 0 ? 2 : 1;
        const float fill = loading.ImgProgress->fillAmount();
        EXPECT_GE(fill, lastFill) << "the bar only fills";
        lastFill = fill;
    }
    const double loaded = engine::Time::time() - start;
    ASSERT_GE(sceneIn, 0.0) << "the match scene came in";
    // The 1e-3 absorbs rounding in the summed frame times. The upper bound of 0.1 s is six frames,
    // so a scene that comes in noticeably late fails too.
    EXPECT_GE(sceneIn - start, 3.0 - 1e-3) << "activation is held back for three seconds";
    EXPECT_LT(sceneIn - start, 3.0 + 0.1);
    EXPECT_GE(loaded, 4.0 - 1e-3) << "and the screen stays a second after";
    EXPECT_LT(loaded, 4.0 + 0.1);
    EXPECT_EQ(State(), kTapToStart) << "the match waits for the tap, taps before it did not count";
    EXPECT_FALSE(Shown(loading));
    EXPECT_TRUE(Shown(Menu().InitMenu.WaitForContinueInstructionMenu));
    ASSERT_NE(MatchManager::Instance(), nullptr);
    EXPECT_TRUE(GameOn().IsMatchHandedOver());
}

TEST_F(GameOnFlow, AFingerStillOnTheScreenStartsTheMatchAtOnceAndTheTapRecordsBothSides) {
    engine::TouchControls& touch = input_->EmplaceSource<engine::TouchControls>();
    input_->SetTouchControls(&touch);
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    Click("_btnContinue");
    // A finger put down on the loading screen and kept there.
    Frames(30);
    // The pointer number must be the same here and in the PointerUp below, since it identifies the
    // finger. No second PointerDown follows: the match has to start from the finger already held.
    touch.PointerDown(7, 0.5f, 0.5f);
    std::int64_t tapScreen = -1, started = -1;
    // The match does not exist yet, so its events can only be hooked from inside onMatchStarted.
    // Both handlers store frame numbers, which makes "at once" a difference of at most one frame.
    app_->onMatchStarted.Add([&](MatchManager& match) {
        match.OnEnterWaitForMatchOnInstruction.Add([&] { tapScreen = engine::Time::frameCount(); });
        match.OnExitWaitForMatchOnInstruction.Add([&] { started = engine::Time::frameCount(); });
    });
    for (int i = 0; i < 60 * 8 && State() != kInPlay; ++i) {
        // rfind with position 0 matches only at the start, so this is a "begins with" test. State
        // names are joined with line breaks from the outer state to the inner, so it accepts
        // whatever lies inside InitMainState.
        ASSERT_EQ(State().rfind("GameOnMainState\nInitMainState", 0), 0u) << "nothing starts before the tap screen";
        Frame();
    }
    ASSERT_EQ(State(), kInPlay);
    ASSERT_GE(tapScreen, 0);
    EXPECT_LE(started - tapScreen, 1) << "the first frame of the tap screen took the held finger";
    EXPECT_FALSE(Graphics().BackgroundMainMenu()->gameObject().activeInHierarchy()) << "the match shows";
    touch.PointerUp(7, 0.5f, 0.5f);

    // The last match's sides, each slot under the key that names it.
    const engine::KeyValueStore& store = engine::KeyValueStore::Default();
    // The fallback of -1 shows up as a mismatch if the key was not written.
    EXPECT_EQ(store.GetInt(WaitForContinueToMatchOnInstruction::kUserTeamIndexKey, -1),
              Controller().SelectedUserTeamId);
    EXPECT_EQ(store.GetInt(WaitForContinueToMatchOnInstruction::kUserTeamKitKey, -1),
              Controller().SelectedUserTeamKitId);
    EXPECT_EQ(store.GetInt(WaitForContinueToMatchOnInstruction::kCpuTeamIndexKey, -1), Controller().SelectedCpuTeamId);
    EXPECT_EQ(store.GetInt(WaitForContinueToMatchOnInstruction::kCpuTeamKitKey, -1), Controller().SelectedCpuTeamKitId);
    // If both sides had the same team, the checks above would pass even with the user and computer
    // keys exchanged.
    EXPECT_NE(Controller().SelectedUserTeamId, Controller().SelectedCpuTeamId) << "the check tells the slots apart";
}

TEST_F(GameOnFlow, TheDisplayFollowsThePlayAndTheKeysStayWithTheFootballer) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    ASSERT_NO_FATAL_FAILURE(ToTapScreen());
    ASSERT_NO_FATAL_FAILURE(StartTheMatch());
    // Read right after the tap, while the walk-out is still to come: the line must already be
    // filled in, and the clock shows the bare "00:00" without the half in front.
    EXPECT_EQ(Text(PlayMenu().TxtScores), ShortScoreLine());
    EXPECT_EQ(Text(PlayMenu().TxtTime), "00:00");
    EXPECT_TRUE(Source(2).IsPlaying()) << "the crowd";
    ASSERT_TRUE(UntilPlayRuns());
    EXPECT_TRUE(PlayMenu().RadarRoot->activeInHierarchy()) << "the radar is on by default";
    // The clock's text follows its ticks.
    Frames(120);
    // Once play runs the text gains the half, as in "1st 00:02". Comparing the prefix and the
    // length checks the form without fixing the exact time, which depends on the clock's ticks.
    const std::string clock = Text(PlayMenu().TxtTime);
    EXPECT_EQ(clock.rfind("1st ", 0), 0u) << clock;
    EXPECT_EQ(clock.size(), std::string("1st 00:00").size()) << clock;

    // During play the keys steer: no control takes the focus, Enter does not pause.
    EXPECT_FALSE(ui_->NavigationActive());
    // Return would press a focused button and Down would move the focus, so a menu that still took
    // keys would show here as a changed state or a focused control.
    Press("key Return");
    Press("key Down");
    EXPECT_EQ(State(), kInPlay);
    EXPECT_EQ(ui_->focused(), nullptr);

    ASSERT_NO_FATAL_FAILURE(HomeScores());
    EXPECT_EQ(Text(PlayMenu().TxtScores), ShortScoreLine());
    EXPECT_EQ(Match().TeamHome()->Goals, 1);
    // The machine stays in kInPlay after a goal; only the display changes over, from the play menu
    // to the info menu. UntilPlayRuns relies on this to find the kick-off.
    EXPECT_FALSE(Shown(PlayMenu())) << "play stopped for the goal";
    EXPECT_TRUE(Shown(Menu().MatchInPlayMainMenu.InfoMenu));
    EXPECT_EQ(Text(Menu().MatchInPlayMainMenu.InfoMenu.TxtInfo), "Goal");
    ASSERT_TRUE(UntilPlayRuns()) << "the kick-off after the goal";
    EXPECT_FALSE(Shown(Menu().MatchInPlayMainMenu.InfoMenu));
    EXPECT_EQ(Text(PlayMenu().TxtScores), ShortScoreLine()) << "the score line stays";
}

TEST_F(GameOnFlow, PausingAndResumingKeepTheScoreLineAndTheClockStandsStillInBetween) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    ASSERT_NO_FATAL_FAILURE(ToTapScreen());
    ASSERT_NO_FATAL_FAILURE(StartTheMatch());
    ASSERT_NO_FATAL_FAILURE(HomeScores());
    ASSERT_TRUE(UntilPlayRuns());
    Frames(90);
    // Taken after a goal, so the line is not the 0-0 that a rebuilt display would show. Both
    // rounds of the loop compare with this one string, and the match is paused for most of the
    // time between.
    const std::string line = ShortScoreLine();
    ASSERT_EQ(Text(PlayMenu().TxtScores), line);

    for (const char* how : {"button", "key"}) {
        SCOPED_TRACE(how);
        // Needed for the second round too: the pause is asked for only while play is running and
        // its button is showing.
        ASSERT_TRUE(UntilPlayRuns());
        if (std::string(how) == "button")
            Click("BtnPauseMatch");
        else
            Press("key Escape");
        ASSERT_EQ(State(), kPaused);
        // The text can still be read though its menu is hidden, so this is the clock as it stood
        // when play stopped. It is compared again after the resume.
        const std::string clock = Text(PlayMenu().TxtTime);
        MatchPausedInfoMenu& paused = Menu().MatchPausedMenu.MatchPausedInfoMenu;
        EXPECT_TRUE(Shown(paused));
        EXPECT_EQ(Text(paused.TxtInfo), line);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_FALSE(Shown(Menu().MatchInPlayMainMenu)) << "the display gives way to the menu";
        EXPECT_TRUE(ui_->NavigationActive()) << "the pause menu is for the keys";
        // Time scale 0 stops game time but not the frames. Over 120 of them the ball must keep
        // exactly the same position, and the Escape that opened the menu must not be taken a
        // second time to close it.
        const engine::Vec3 ball = Ball::Instance()->Position();
        Frames(120);
        EXPECT_EQ(Ball::Instance()->Position(), ball) << "nothing moves";
        EXPECT_EQ(State(), kPaused) << "the key that paused did not resume";
        // Escape in the pause's team management goes back to the pause menu, no further.
        Click("BtnTeamManagement");
        ASSERT_EQ(State(), "GameOnMainState\nMatchPausedState\nMatchTeamManagement");
        // The same key means "back" here and "resume" one level up. One press must move one level
        // only, so the state has to be the pause menu and not play.
        Press("key Escape");
        ASSERT_EQ(State(), kPaused);
        EXPECT_EQ(Text(paused.TxtInfo), line);

        if (std::string(how) == "button")
            Click("BtnResume");
        else
            Press("key Escape");
        ASSERT_EQ(State(), kInPlay);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(Text(PlayMenu().TxtScores), line) << "the score line is kept";
        EXPECT_EQ(Text(PlayMenu().TxtTime), clock) << "and the clock as it was";
        EXPECT_TRUE(Shown(PlayMenu())) << "play runs again and its display with it";
        // Two more frames give the Escape that resumed the match time to be handled again, if it
        // were going to be.
        Frames(2);
        EXPECT_EQ(State(), kInPlay) << "the key that resumed did not pause again";
    }
}

TEST_F(GameOnFlow, HalfTimeShowsTheScoreAndTheSecondHalfGoesOnFromIt) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    ASSERT_NO_FATAL_FAILURE(ToTapScreen());
    ASSERT_NO_FATAL_FAILURE(StartTheMatch());
    // With a goal on the board, the score after half time can be told from a display that was
    // reset to 0-0.
    ASSERT_NO_FATAL_FAILURE(HomeScores());
    ASSERT_TRUE(PlayUntil(kHalfTime)) << State();
    HalfTimeInfoMenu& info = Menu().HalfTimeMainMenu.HalfTimeInfoMenu;
    EXPECT_TRUE(Shown(info));
    EXPECT_EQ(Text(info.TxtInfo), FullScoreLine()) << "the score with full names";
    EXPECT_GE(Match().TeamHome()->Goals, 1);
    // Kept before the click, so the check after it compares with the score of the first half and
    // not with whatever the match holds by then.
    const std::string line = ShortScoreLine();
    Frames(120);
    EXPECT_EQ(State(), kHalfTime) << "half time waits for the player";

    Click("BtnContinueToSecondHalf");
    ASSERT_EQ(State(), kInPlay);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Text(PlayMenu().TxtScores), line) << "the score as it stands, not 0-0";
    ASSERT_TRUE(UntilPlayRuns());
    // Two seconds of play let the clock tick, since its text changes only with the ticks and would
    // otherwise still be the one from before.
    Frames(120);
    EXPECT_EQ(Text(PlayMenu().TxtTime).rfind("2nd ", 0), 0u) << Text(PlayMenu().TxtTime);
    EXPECT_EQ(Match().CurrentHalf(), 2);
}

TEST_F(GameOnFlow, RestartFromHalfTimeLoadsAFreshMatchWithTheSameChoices) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    Click("BtnMatchSettings");
    // Picks a difficulty by hand so that the check after the restart rests on a choice made for
    // this match.
    Click("DifficultySettings.BtnThird");
    Click("_btnBack");
    ASSERT_NO_FATAL_FAILURE(ToTapScreen());
    ASSERT_NO_FATAL_FAILURE(StartTheMatch());
    ASSERT_TRUE(PlayUntil(kHalfTime)) << State();
    // These are copies, not references: the restart replaces the match and its team data, and the
    // old values must outlive them.
    const std::string home = Match().HomeTeamData()->ShortName();
    const std::string away = Match().AwayTeamData()->ShortName();
    const Color homeKit = Match().HomeTeamData()->Kit().Color();
    const float userUpdates = Match().UserTeamParams().AiUpdateFrequency();

    Click("BtnRestart");
    ASSERT_EQ(State(), kLoading) << "the whole match again, from the loading screen";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(RunUntil(kTapToStart, 60 * 8)) << State();
    ASSERT_NE(MatchManager::Instance(), nullptr);
    // Passing true also finds inactive objects, so a count of one shows that the old match is gone
    // and not merely switched off behind the new one.
    EXPECT_EQ(engine_->scenes().FindObjectsOfType<MatchManager>(true).size(), 1u) << "a fresh match scene";
    // The state keeps its own pointer to the match. After a reload it has to point to the new
    // manager, or it would go on using the one that was freed.
    EXPECT_EQ(GameOn().Match(), MatchManager::Instance());
    EXPECT_EQ(Match().HomeTeamData()->ShortName(), home);
    EXPECT_EQ(Match().AwayTeamData()->ShortName(), away);
    EXPECT_EQ(Match().HomeTeamData()->Kit().Color(), homeKit);
    EXPECT_EQ(Match().UserTeamParams().AiUpdateFrequency(), userUpdates);
    EXPECT_EQ(Controller().MatchDayMatchSettings->MatchDifficulty(), MatchDifficultyEnum::Hard)
        << "this match's choice";
    EXPECT_EQ(Match().TeamHome()->Goals + Match().TeamAway()->Goals, 0);
    ASSERT_NO_FATAL_FAILURE(StartTheMatch());
    EXPECT_EQ(Text(PlayMenu().TxtTime), "00:00") << "the new match's clock";
    EXPECT_EQ(Match().CurrentHalf(), 1);
}

// Whatever follows the match in play (the events log of a windowed run) must let go of it
// when a restart ends it (from the pause menu, at half time, or play again at full time):
// the next load frees its footballers. The match is left at the click, before the loading
// screen, and each new match is announced once.
TEST_F(GameOnFlow, ARestartEndsTheMatchForWhateverFollowsItBeforeTheNextOneLoads) {
    // One list for both kinds of event, so that their order is tested as well as their number.
    std::vector<std::string> told;
    // The older pointers go stale as matches are replaced. Only the last is compared and none is
    // dereferenced.
    std::vector<MatchManager*> matches;
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    app_->onMatchStarted.Add([&](MatchManager& match) {
        told.push_back("started");
        matches.push_back(&match);
    });
    app_->onMatchLeft.Add([&] { told.push_back("left"); });
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    ASSERT_NO_FATAL_FAILURE(ToTapScreen());
    ASSERT_NO_FATAL_FAILURE(StartTheMatch());
    ASSERT_TRUE(UntilPlayRuns());
    MatchInPlayMainMenu& display = Menu().MatchInPlayMainMenu;
    // Each round starts with a match in play and ends with the next one in play, so the order of
    // the three ways does not matter to the setup.
    for (const std::string how : {"pause menu", "half time", "play again"}) {
        SCOPED_TRACE(how);
        std::string restart = "BtnRestart";
        if (how == "pause menu") {
            Click("BtnPauseMatch");
        } else if (how == "half time") {
            ASSERT_TRUE(PlayUntil(kHalfTime)) << State();
        } else {
            // Plays through whatever comes: half time, the end of normal time, and extra time with
            // its own half time. Each of these screens waits for a click, so without them the loop
            // would sit still until its limit of 54000 frames, 900 seconds.
            for (int i = 0; i < 60 * 900 && !Shown(display.MatchOverMenu); ++i) {
                if (Shown(display.NormalTimeOverMenu)) Click("BtnContinueToNormalTime");
                if (State() == kHalfTime) Click("BtnContinueToSecondHalf");
                Frame();
            }
            ASSERT_TRUE(Shown(display.MatchOverMenu)) << State();
            // The pause and half-time menus use the same button name, so the full-time one is
            // picked out by its parent.
            restart = "MatchOverMenu.BtnRestart";
        }
        // The whole history is copied, then extended by "left" and later by "started". Comparing
        // complete lists also catches an event that is sent twice or too early.
        const std::vector<std::string> before = told;
        Click(restart);
        ASSERT_EQ(State(), kLoading);
        std::vector<std::string> expected = before;
        expected.push_back("left");
        EXPECT_EQ(told, expected) << "the old match ends with the click";
        ASSERT_TRUE(RunUntil(kTapToStart, 60 * 8)) << State();
        expected.push_back("started");
        EXPECT_EQ(told, expected) << "then the new one begins";
        ASSERT_EQ(matches.back(), MatchManager::Instance());
        ASSERT_NO_FATAL_FAILURE(StartTheMatch());
        ASSERT_TRUE(UntilPlayRuns());
    }
    // One match from the tap screen and three from the restarts. The quit below adds the fourth
    // "left", so starts and ends pair up.
    EXPECT_EQ(matches.size(), 4u);
    Click("BtnPauseMatch");
    Click("BtnQuit");
    ASSERT_EQ(State(), kHome);
    EXPECT_EQ(told.back(), "left") << "and quitting ends the last";
    EXPECT_EQ(std::count(told.begin(), told.end(), "left"), 4);
}

// Played out with the player's side idle, the match ends one way or another; a level one
// goes to extra time through its own screen.
TEST_F(GameOnFlow, TheMatchOverScreenShowsTheResultAndItsQuitGoesHomeWithTheTune) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    ASSERT_NO_FATAL_FAILURE(ToTapScreen());
    ASSERT_NO_FATAL_FAILURE(StartTheMatch());
    ASSERT_TRUE(PlayUntil(kHalfTime)) << State();
    Click("BtnContinueToSecondHalf");
    MatchInPlayMainMenu& display = Menu().MatchInPlayMainMenu;
    // The limit is 36000 frames, ten minutes of game time, for the second half and a possible
    // extra time. The loop checks the screens before each frame, so a menu is answered in the
    // frame after it appears.
    for (int i = 0; i < 60 * 600 && !Shown(display.MatchOverMenu); ++i) {
        if (Shown(display.NormalTimeOverMenu)) {
            EXPECT_EQ(Text(display.NormalTimeOverMenu.TxtInfo), FullScoreLine());
            // Normal time ends on this screen only when the goals are equal; otherwise the match
            // goes straight to the match-over screen and the block is skipped.
            EXPECT_EQ(Match().TeamHome()->Goals, Match().TeamAway()->Goals) << "only a level match";
            Click("BtnContinueToNormalTime");
            EXPECT_FALSE(Shown(display.NormalTimeOverMenu));
            EXPECT_EQ(Match().CurrGameTime(), GameTimeEnum::ExtraTime);
        }
        // Extra time has its half time too.
        if (State() == kHalfTime) Click("BtnContinueToSecondHalf");
        Frame();
    }
    ASSERT_TRUE(Shown(display.MatchOverMenu));
    const int home = Match().TeamHome()->Goals, away = Match().TeamAway()->Goals;
    // The player's side is at home, so more home goals mean "You Won".
    const std::string result = home > away ? "You Won" : home < away ? "You Lost" : "Draw";
    EXPECT_EQ(Text(display.MatchOverMenu.TextInfo), result);
    EXPECT_EQ(Text(display.MatchOverMenu.TxtScores), FullScoreLine());
    EXPECT_TRUE(ui_->NavigationActive()) << "the keys reach its buttons";
    Frames(120);
    EXPECT_TRUE(Shown(display.MatchOverMenu)) << "it waits for the player";

    // The capture must exist before the click, because the home screen writes its banner message
    // while it is being entered.
    engine::LogCapture log;
    Click("MatchOverMenu.BtnQuit");
    ASSERT_EQ(State(), kHome);
    EXPECT_TRUE(log.Contains("would show a banner at the top of the screen")) << "the home screen's banner";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Source(GameManager::kMenuMusicSoundId).IsPlaying());
    EXPECT_FALSE(Source(2).IsPlaying()) << "the crowd stays in the stadium";
    EXPECT_FALSE(Menu().gameObject().activeInHierarchy());
    // The match scene stays loaded behind the menus, asleep.
    ASSERT_NE(engine::FindObjectOfType<Ball>(true), nullptr);
    EXPECT_FALSE(engine::FindObjectOfType<Ball>(true)->gameObject().activeInHierarchy());
}

// What the match itself announced, to check the figures against.
struct Announced {
    int shots = 0;
    int corners[2] = {0, 0};  // home, away
    int passes[2] = {0, 0};
};

// Hooks the teams, the footballers and the ball of one match. The handlers keep a reference to
// seen, so it must outlive the match, while side is copied because the loop variable changes. A
// pass is counted when a footballer is told to receive the ball, on the side of that footballer.
// Shots are counted from the ball and so have no side.
void Follow(MatchManager& match, Announced& seen) {
    Team* teams[2] = {match.TeamHome(), match.TeamAway()};
    for (int side = 0; side < 2; ++side) {
        teams[side]->OnTakeCornerKick.Add([&seen, side] { ++seen.corners[side]; });
        for (Player* p : teams[side]->RootPlayers()->gameObject().GetComponentsInChildren<Player>(true))
            p->OnInstructedToReceiveBall.Add([&seen, side](float, engine::Vec3) { ++seen.passes[side]; });
    }
    Ball::Instance()->OnBallShot.Add([&seen](const Shot&) { ++seen.shots; });
}

// --watch and --quick-match: the application as always, its choices made for it and the
// match started at once, through the same screens.
TEST_F(GameOnFlow, TheWatchShortcutPlaysTheChosenMatchThroughTheSameScreens) {
    Start();
    MatchShortcutChoice choice;
    choice.home = "GMV";
    choice.away = "HRV";
    choice.homeKit = 1;
    choice.awayKit = 0;
    choice.halfLength = 4.0f;
    choice.difficulty = MatchDifficultyEnum::Hard;
    choice.watch = true;
    MatchShortcut shortcut(choice, *ui_, engine::InputScriptPlayer::ToListeners(*ui_, sdl_));
    std::vector<std::string> seen;
    // Advance comes before Frame, so what the shortcut clicks is handled within the same round.
    // The limit is 1200 frames, 20 seconds, for the start-up screens and the loading together.
    for (int i = 0; i < 60 * 20 && !shortcut.started(); ++i) {
        shortcut.Advance();
        Frame();
        // Stores a state only when it differs from the last one, which leaves the sequence of
        // screens passed through. A screen skipped by the shortcut would be missing from it.
        if (seen.empty() || seen.back() != State()) seen.push_back(State());
    }
    ASSERT_TRUE(shortcut.started()) << State();
    EXPECT_NE(std::find(seen.begin(), seen.end(), kLoading), seen.end()) << "the loading screen as always";
    EXPECT_NE(std::find(seen.begin(), seen.end(), kTapToStart), seen.end());
    EXPECT_EQ(State(), kInPlay);
    EXPECT_EQ(Match().HomeTeamData()->ShortName(), "GMV");
    EXPECT_EQ(Match().AwayTeamData()->ShortName(), "HRV");
    const ScriptableTeam& home = *Controller().UserTeamMatchDayTeam;
    // Kit choices count from zero, so homeKit = 1 is the second kit in the team's list.
    EXPECT_EQ(Match().HomeTeamData()->Kit().Color(), home.Kits()[1].Color());
    EXPECT_EQ(Match().ActualHalfLength(), 4.0f);
    EXPECT_EQ(Controller().MatchDayMatchSettings->MatchDifficulty(), MatchDifficultyEnum::Hard);
    EXPECT_FALSE(Match().TeamHome()->IsUserControlled()) << "both teams play themselves";
    EXPECT_FALSE(Match().TeamAway()->IsUserControlled());

    // The match's own screens: pause and quit; the next match is the player's.
    ASSERT_TRUE(UntilPlayRuns());
    Click("BtnPauseMatch");
    Click("BtnQuit");
    ASSERT_EQ(State(), kHome);
    // The shortcut needs this one more call after the match has been left: it is here that the
    // home side has to be back in the player's hands.
    shortcut.Advance();
    EXPECT_TRUE(GameOn().IsHomeTeamUserControlled);

    // The fields not set keep their defaults, so each of the two choices is wrong in one respect
    // only: an unknown team name, then a kit number beyond the list.
    MatchShortcutChoice badTeam;
    badTeam.home = "NOPE";
    EXPECT_THROW(MatchShortcut::Choose(Controller(), badTeam), std::invalid_argument);
    MatchShortcutChoice badKit;
    badKit.homeKit = 9;
    EXPECT_THROW(MatchShortcut::Choose(Controller(), badKit), std::invalid_argument);
}

// A match the computer plays on both sides is not the player's: played to its final
// whistle it leaves the player's record as it was.
TEST_F(GameOnFlow, AWatchedMatchPlayedToTheEndStaysOutOfThePlayersRecord) {
    Start();
    MatchShortcutChoice choice;
    choice.watch = true;
    MatchShortcut shortcut(choice, *ui_, engine::InputScriptPlayer::ToListeners(*ui_, sdl_));
    for (int i = 0; i < 60 * 20 && !shortcut.started(); ++i) {
        shortcut.Advance();
        Frame();
    }
    ASSERT_TRUE(shortcut.started()) << State();
    // The record already holds a 2-0 win, so the comparison at the end notices a record that was
    // cleared as well as one that was added to. It is saved once the match is running and before
    // its final whistle, the moment a player's match would be counted.
    WinRecord before;
    ASSERT_TRUE(before.Add(2, 0, "GMV"));
    before.Save(engine::KeyValueStore::Default());
    MatchInPlayMainMenu& display = Menu().MatchInPlayMainMenu;
    for (int i = 0; i < 60 * 900 && !Shown(display.MatchOverMenu); ++i) {
        if (Shown(display.NormalTimeOverMenu)) Click("BtnContinueToNormalTime");
        if (State() == kHalfTime) Click("BtnContinueToSecondHalf");
        Frame();
    }
    ASSERT_TRUE(Shown(display.MatchOverMenu)) << State();
    EXPECT_EQ(WinRecord::Load(engine::KeyValueStore::Default()), before);
}

// A key pressed during the start-up screen passes the waiting screen before the shortcut
// sees it; the match starts from the home screen all the same.
TEST_F(GameOnFlow, TheShortcutStartsItsMatchWhenAKeyHasAlreadyPassedTheWaitingScreen) {
    // StartToHome already passes the waiting screen, so the shortcut is created on the home screen
    // and cannot count on seeing the earlier one.
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    MatchShortcutChoice choice;
    choice.watch = true;
    MatchShortcut shortcut(choice, *ui_, engine::InputScriptPlayer::ToListeners(*ui_, sdl_));
    for (int i = 0; i < 60 * 20 && !shortcut.started(); ++i) {
        shortcut.Advance();
        Frame();
    }
    ASSERT_TRUE(shortcut.started()) << State();
    EXPECT_EQ(State(), kInPlay);
}

// The show of the whole thing, as a player goes: from the home screen through a whole
// match at three-minute halves and back, every step by the application's controls.
TEST_F(GameOnFlow, FromTheHomeScreenThroughAWholeMatchAndBack) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    ASSERT_EQ(Controller().MatchDayMatchSettings->HalfLength(), 3.0f);
    Announced seen;
    // Hooked before loading so that nothing the match announces is missed. The counts start again
    // with each match, as the restart near the end starts a second one and would otherwise add to
    // the first.
    app_->onMatchStarted.Add([&seen](MatchManager& match) {
        seen = Announced{};
        Follow(match, seen);
    });

    // --- loading: at least four seconds of game time ---
    const double loadingFrom = engine::Time::time();
    ASSERT_NO_FATAL_FAILURE(ToTapScreen());
    EXPECT_GE(engine::Time::time() - loadingFrom, 4.0 - 1e-3);

    // --- the tap starts the walk-out; skipped during its first shot, the rest takes 15 s ---
    ASSERT_NO_FATAL_FAILURE(StartTheMatch());
    MyGameManager* walkOut = MyGameManager::Instance();
    ASSERT_NE(walkOut, nullptr) << "the match scene has its walk-out";
    EXPECT_TRUE(walkOut->isSceneplaying);
    EXPECT_EQ(walkOut->CurrentShot(), 1);
    EXPECT_EQ(Source(MyGameManager::kWalkOutThemeSoundId).IsPlaying(), true) << "the walk-out music";
    double kickOffCalled = -1.0;
    // Keeps only the first kick-off. Those after goals and at half time raise the same event and
    // would overwrite the time compared below.
    Match().OnBroadcastTakeKickOff.Add([&kickOffCalled] {
        if (kickOffCalled < 0.0) kickOffCalled = engine::Time::time();
    });
    // The match's opening banners show as it raises them, over the first shot.
    InfoMenu& banner = Menu().MatchInPlayMainMenu.InfoMenu;
    EXPECT_TRUE(Shown(banner)) << "the period banner with the go signal";
    EXPECT_EQ(Text(banner.TxtInfo), "Normal Time");
    // 90 frames are 1.5 seconds and the 60 that follow make 2.5, still within the first shot. In
    // that time the banner goes from "Normal Time" to "First Half" and then disappears.
    Frames(90);
    ASSERT_EQ(walkOut->CurrentShot(), 1);
    EXPECT_TRUE(Shown(banner));
    EXPECT_EQ(Text(banner.TxtInfo), "First Half");
    Frames(60);
    EXPECT_FALSE(Shown(banner)) << "gone after its second, the walk-out going on";
    EXPECT_TRUE(walkOut->isSceneplaying);
    // The skip button shows from the second shot on; during the first its handler is the
    // only way to it.
    walkOut->SkipButtonPressed();
    // Game time at the skip. The three shots left take 3 * 5 = 15 seconds from here, with two
    // frames of tolerance for where the shots change.
    const double skipped = engine::Time::time();
    EXPECT_EQ(walkOut->CurrentShot(), 2);
    for (int i = 0; i < 60 * 30 && walkOut->isSceneplaying; ++i) Frame();
    ASSERT_FALSE(walkOut->isSceneplaying);
    EXPECT_NEAR(engine::Time::time() - skipped, 15.0, 2.0 / 60.0) << "three more shots of five seconds";
    EXPECT_LT(kickOffCalled, 0.0) << "no kick-off during the walk-out";
    // --- the kick-off follows its end ---
    ASSERT_TRUE(UntilPlayRuns(10.0));
    ASSERT_GE(kickOffCalled, 0.0);
    // The kick-off may come up to three frames, 0.05 seconds, after those 15 seconds. A call
    // before the skip ended the walk-out is ruled out by the check above.
    EXPECT_LE(kickOffCalled - skipped - 15.0, 3.0 / 60.0) << "called as the walk-out ended";

    // --- a goal, then pause and resume: the score line stays ---
    ASSERT_NO_FATAL_FAILURE(HomeScores());
    ASSERT_TRUE(UntilPlayRuns());
    const std::string line = ShortScoreLine();
    Click("BtnPauseMatch");
    ASSERT_EQ(State(), kPaused);
    EXPECT_EQ(Text(Menu().MatchPausedMenu.MatchPausedInfoMenu.TxtInfo), line);
    Frames(60);
    Click("BtnResume");
    ASSERT_EQ(State(), kInPlay);
    EXPECT_EQ(Text(PlayMenu().TxtScores), line);

    // --- half time: the score; a substitution in team management ---
    ASSERT_TRUE(PlayUntil(kHalfTime)) << State();
    EXPECT_EQ(Text(Menu().HalfTimeMainMenu.HalfTimeInfoMenu.TxtInfo), FullScoreLine());
    // A copy of the list from before the swap: index 5 is the starter who goes off and index 11,
    // just after the first eleven, is the first substitute. The size check makes sure that there
    // is one.
    const std::vector<PlayerDto> squad = Controller().UserTeamMatchDayTeam->Players();
    ASSERT_GT(squad.size(), 11u);
    Click("BtnTeamManagement");
    ASSERT_EQ(State(), "GameOnMainState\nHalfTimeState\nHalfTimeTeamManagementState");
    TeamManagementWidget& mine = Menu().HalfTimeMainMenu.HalfTimeTeamManagementMenu.UserTeamManagementWidget;
    // Looks the rows up afresh at each call and takes the list's root as its argument, so it
    // serves both the first eleven and the substitutes.
    auto rowsOf = [&mine](engine::GameObject* root) {
        return rows::Rows<PlayerItem002>(root, mine.SquadManagementWidget._playerItemPrefab);
    };
    // The sixth row of the starters, then the first of the substitutes: the two must both be
    // selected before SwapButton can exchange them.
    ClickAtCentreOf(*rowsOf(mine.SquadManagementWidget.FirstElevenRoot)[5]->Button);
    ClickAtCentreOf(*rowsOf(mine.SquadManagementWidget.SubstitutesRoot)[0]->Button);
    Click("SwapButton");
    Click("_btnBack");
    ASSERT_EQ(State(), kHalfTime);
    // Leaving team management brings the change onto the pitch. The footballer in slot 5 stays,
    // but must now carry the name and ratings of squad[11].
    const Player& cameOn = *Match().TeamHome()->Players[5]->Player;
    EXPECT_EQ(cameOn.PlayerName(), squad[11].KitName()) << "the substitute's name on the pitch";
    EXPECT_EQ(cameOn.Speed(), squad[11].Speed()) << "and his ratings";
    EXPECT_EQ(cameOn.Power(), squad[11].Power());

    // --- the second half, from the score as it stands ---
    Click("BtnContinueToSecondHalf");
    ASSERT_EQ(State(), kInPlay);
    EXPECT_EQ(Text(PlayMenu().TxtScores), ShortScoreLine());
    MatchInPlayMainMenu& display = Menu().MatchInPlayMainMenu;
    for (int i = 0; i < 60 * 900 && !Shown(display.MatchOverMenu); ++i) {
        if (Shown(display.NormalTimeOverMenu)) Click("BtnContinueToNormalTime");
        if (State() == kHalfTime) Click("BtnContinueToSecondHalf");
        Frame();
    }
    ASSERT_TRUE(Shown(display.MatchOverMenu)) << State();

    // --- the match over: the result and figures that agree with what the match said ---
    const int home = Match().TeamHome()->Goals, away = Match().TeamAway()->Goals;
    // The player's record counts it at the final whistle.
    WinRecord expected;
    // Builds the record the game should have saved: goals for, goals against, and the opponent's
    // short name. It starts empty, so this must be the only match counted.
    ASSERT_TRUE(expected.Add(home, away, Match().AwayTeamData()->ShortName()));
    EXPECT_EQ(WinRecord::Load(engine::KeyValueStore::Default()), expected);
    EXPECT_EQ(Text(display.MatchOverMenu.TextInfo), home > away ? "You Won" : home < away ? "You Lost" : "Draw");
    EXPECT_EQ(Text(display.MatchOverMenu.TxtScores), FullScoreLine());
    const MatchStatisticsWidget* figures =
        GameOn().GetState<game_manager::game_on::MatchInPlayMainState>()->MatchOverFigures();
    ASSERT_NE(figures, nullptr);
    ASSERT_TRUE(figures->Root && figures->Root->activeInHierarchy()) << "the figures show";
    // The visitors on the left, as in the score line.
    EXPECT_EQ(Text(figures->HomeName), Match().AwayTeamData()->Name());
    EXPECT_EQ(Text(figures->AwayName), Match().HomeTeamData()->Name());
    // The figures put the visitors in the column called Home, so the home side's number is read
    // from AwayValue and the other way round. stoi needs text that begins with a number, as in
    // "55%", which gives 55.
    auto shown = [figures](MatchFigure f, bool homeSide) {
        const auto& row = figures->Figures[static_cast<std::size_t>(f)];
        return std::stoi(Text(homeSide ? row.AwayValue : row.HomeValue));
    };
    EXPECT_EQ(Text(figures->Figures[static_cast<std::size_t>(MatchFigure::Shots)].Caption), "Shots");
    ASSERT_GT(seen.shots, 0) << "a match with shots, or the check proves little";
    EXPECT_EQ(shown(MatchFigure::Shots, true) + shown(MatchFigure::Shots, false), seen.shots) << "every strike counted";
    // side == 0 is the home side for shown, matching index 0 in the announced counts. Shots on
    // target have no announced count to compare with, so they are only held to be no more than the
    // shots.
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "home" : "away");
        EXPECT_EQ(shown(MatchFigure::Passes, side == 0), seen.passes[side]);
        EXPECT_EQ(shown(MatchFigure::Corners, side == 0), seen.corners[side]);
        EXPECT_LE(shown(MatchFigure::ShotsOnTarget, side == 0), shown(MatchFigure::Shots, side == 0));
    }
    const int possession = shown(MatchFigure::Possession, true) + shown(MatchFigure::Possession, false);
    EXPECT_EQ(possession, 100) << "possession in whole percent adds up";

    // --- restart: a new match with the same choices (the substitution too) ---
    const std::string homeTeam = Match().HomeTeamData()->ShortName();
    Click("MatchOverMenu.BtnRestart");
    ASSERT_EQ(State(), kLoading);
    ASSERT_TRUE(RunUntil(kTapToStart, 60 * 8));
    EXPECT_EQ(Match().HomeTeamData()->ShortName(), homeTeam);
    // The swap is kept in the squad itself, so after the reload index 5 still holds the man who
    // began on the bench.
    EXPECT_EQ(Match().HomeTeamData()->Players()[5].KitName(), squad[11].KitName()) << "the substitute starts";
    EXPECT_EQ(Match().TeamHome()->Goals + Match().TeamAway()->Goals, 0);
    ASSERT_NO_FATAL_FAILURE(StartTheMatch());

    // --- quit: home, with the menu tune ---
    ASSERT_TRUE(UntilPlayRuns());
    Click("BtnPauseMatch");
    Click("BtnQuit");
    ASSERT_EQ(State(), kHome);
    EXPECT_TRUE(Source(GameManager::kMenuMusicSoundId).IsPlaying());

    // --- the trophy panel: the one match played to the end, not the restarted one ---
    EXPECT_EQ(WinRecord::Load(engine::KeyValueStore::Default()), expected) << "a restart and a quit do not count";
    Click("BtnTrophy");
    ASSERT_EQ(State(), "TrophyMainState");
    const TrophyPanelMenu& trophy = *Graphics().TrophyPanel();
    EXPECT_EQ(Text(trophy.TxtPlayed), "1");
    // Exactly one of the three results is "1", following the same comparison of goals as the text
    // on the match-over screen.
    EXPECT_EQ(Text(trophy.TxtWon), home > away ? "1" : "0");
    EXPECT_EQ(Text(trophy.TxtDrawn), home == away ? "1" : "0");
    EXPECT_EQ(Text(trophy.TxtLost), home < away ? "1" : "0");
    EXPECT_EQ(Text(trophy.TxtGoalsFor), std::to_string(home));
    EXPECT_EQ(Text(trophy.TxtGoalsAgainst), std::to_string(away));

    // The names the game keeps its values under in the key-value store, as they stand in
    // players' files: a renamed key would lose what those files hold.
    std::ifstream prefs(engine::KeyValueStore::DefaultPath());
    // The last argument turns exceptions off: a missing or broken file gives a discarded value,
    // which fails the is_object check with a clear message.
    const nlohmann::json stored = nlohmann::json::parse(prefs, nullptr, false);
    ASSERT_TRUE(stored.is_object());
    std::set<std::string> keys;
    for (const auto& [key, value] : stored.items()) keys.insert(key);
    // The sets must be equal, so a key that is added fails here just like one that is renamed or
    // dropped. A new stored value needs its name entered in this list.
    EXPECT_EQ(keys, (std::set<std::string>{"firsttime", "username", "cash", "gfxGraphics", "myplayerindex",
                                           "myplayerkits", "myAiIndex", "myAiKits", "winRecord"}));
}

}  // namespace

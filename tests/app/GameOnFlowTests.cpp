// The match inside the application, driven by its controls with the authored scenes in
// fixed-step time: the loading screen and its least time, the tap that starts the match,
// the display over play, the pause menu, half time, the full-time screens, restart and
// quit, and the keys during play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApplicationDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/SoundManager.h"
#include "game/StateMachines/GameManagerFSM.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnMainState.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/WaitForContinueToMatchOnInstruction.h"
#include "game/UI/Menus/GameOnMainMenu.h"

using namespace app_test;
using game_manager::GameOnMainState;
using game_manager::game_on::init::WaitForContinueToMatchOnInstruction;

namespace {

class GameOnFlow : public ApplicationTest {
protected:
    GameOnMainMenu& Menu() { return *Graphics().GameOnMainMenu(); }
    MatchPlayMenu& PlayMenu() { return Menu().MatchInPlayMainMenu.MatchPlayMenu; }
    static bool Shown(const BSubMenu& m) { return m.Root() && m.Root()->activeInHierarchy(); }
    static MatchManager& Match() { return *MatchManager::Instance(); }
    GameOnMainState& GameOn() { return *Controller().Fsm->GetState<GameOnMainState>(); }
    static std::string Text(const engine::Text* t) { return t ? t->text() : "<none>"; }
    engine::AudioSource& Source(int id) {
        auto [found, source] = SoundManager::Instance()->GetAudioSource(id);
        EXPECT_TRUE(found && source) << "sound " << id;
        return *source;
    }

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
        ASSERT_TRUE(RunUntil(kTapToStart, 60 * 8)) << State();
    }
    void StartTheMatch() {
        Press("tap 0.5 0.5");
        ASSERT_EQ(State(), kInPlay);
    }
    // Until a half is being played (the pause button shows); false after `seconds`.
    bool UntilPlayRuns(double seconds = 40.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (State() == kInPlay && Shown(PlayMenu())) return true;
            Frame();
        }
        return false;
    }
    // The home side scores: the ball into the away team's goal during play.
    void HomeScores() {
        ASSERT_TRUE(UntilPlayRuns());
        const int before = Match().TeamHome()->Goals;
        Goal& goal = *Match().TeamAway()->Goal();
        Ball& ball = *Ball::Instance();
        ball.SetPosition(goal.transform().TransformPoint(engine::Vec3(0, 0.5f, -1.0f)));
        for (int i = 0; i < 10 && Match().TeamHome()->Goals == before; ++i) Frame();
        ASSERT_EQ(Match().TeamHome()->Goals, before + 1) << "the goal counted";
    }
    // Play on, as fast as frames go, until the machine is in `state`.
    bool PlayUntil(const std::string& state, double seconds = 600.0) {
        return RunUntil(state, static_cast<int>(seconds * 60.0));
    }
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
    double sceneIn = -1.0;
    engine_->scenes().sceneLoaded.Add([&](engine::Scene& s) {
        if (s.name() == GameOnMainState::kMatchSceneName) sceneIn = engine::Time::time();
    });
    Click("_btnContinue");
    ASSERT_EQ(State(), kLoading);
    const double start = engine::Time::time();
    GameOnLoadMenu& loading = Menu().InitMenu.LoadMenu;
    EXPECT_TRUE(Shown(loading));
    EXPECT_TRUE(Graphics().BackgroundMainMenu()->gameObject().activeInHierarchy()) << "the backdrop covers the load";
    EXPECT_EQ(Text(loading.MatchUp.TxtHomeName), Controller().UserTeamMatchDayTeam->Name()) << "the player's side at home";
    EXPECT_EQ(Text(loading.MatchUp.TxtAwayName), Controller().CpuTeamMatchDayTeam->Name());
    float lastFill = -1.0f;
    int frames = 0;
    // Keys, taps and clicks on the loading screen change nothing.
    while (State() == kLoading && frames < 60 * 10) {
        if (frames % 20 == 0) Press(frames % 40 == 0 ? "tap 0.5 0.5" : "key Return");
        else Frame();
        frames += frames % 20 == 0 ? 2 : 1;
        const float fill = loading.ImgProgress->fillAmount();
        EXPECT_GE(fill, lastFill) << "the bar only fills";
        lastFill = fill;
    }
    const double loaded = engine::Time::time() - start;
    ASSERT_GE(sceneIn, 0.0) << "the match scene came in";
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
    touch.PointerDown(7, 0.5f, 0.5f);
    std::int64_t tapScreen = -1, started = -1;
    app_->onMatchStarted.Add([&](MatchManager& match) {
        match.OnEnterWaitForMatchOnInstruction.Add([&] { tapScreen = engine::Time::frameCount(); });
        match.OnExitWaitForMatchOnInstruction.Add([&] { started = engine::Time::frameCount(); });
    });
    for (int i = 0; i < 60 * 8 && State() != kInPlay; ++i) {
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
    EXPECT_EQ(store.GetInt(WaitForContinueToMatchOnInstruction::kUserTeamIndexKey, -1), Controller().SelectedUserTeamId);
    EXPECT_EQ(store.GetInt(WaitForContinueToMatchOnInstruction::kUserTeamKitKey, -1), Controller().SelectedUserTeamKitId);
    EXPECT_EQ(store.GetInt(WaitForContinueToMatchOnInstruction::kCpuTeamIndexKey, -1), Controller().SelectedCpuTeamId);
    EXPECT_EQ(store.GetInt(WaitForContinueToMatchOnInstruction::kCpuTeamKitKey, -1), Controller().SelectedCpuTeamKitId);
    EXPECT_NE(Controller().SelectedUserTeamId, Controller().SelectedCpuTeamId) << "the check tells the slots apart";
}

TEST_F(GameOnFlow, TheDisplayFollowsThePlayAndTheKeysStayWithTheFootballer) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    ASSERT_NO_FATAL_FAILURE(ToTapScreen());
    ASSERT_NO_FATAL_FAILURE(StartTheMatch());
    EXPECT_EQ(Text(PlayMenu().TxtScores), ShortScoreLine());
    EXPECT_EQ(Text(PlayMenu().TxtTime), "00:00");
    EXPECT_TRUE(Source(2).IsPlaying()) << "the crowd";
    ASSERT_TRUE(UntilPlayRuns());
    EXPECT_TRUE(PlayMenu().RadarRoot->activeInHierarchy()) << "the radar is on by default";
    // The clock's text follows its ticks.
    Frames(120);
    const std::string clock = Text(PlayMenu().TxtTime);
    EXPECT_EQ(clock.rfind("1st ", 0), 0u) << clock;
    EXPECT_EQ(clock.size(), std::string("1st 00:00").size()) << clock;

    // During play the keys steer: no control takes the focus, Enter does not pause.
    EXPECT_FALSE(ui_->NavigationActive());
    Press("key Return");
    Press("key Down");
    EXPECT_EQ(State(), kInPlay);
    EXPECT_EQ(ui_->focused(), nullptr);

    ASSERT_NO_FATAL_FAILURE(HomeScores());
    EXPECT_EQ(Text(PlayMenu().TxtScores), ShortScoreLine());
    EXPECT_EQ(Match().TeamHome()->Goals, 1);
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
    const std::string line = ShortScoreLine();
    ASSERT_EQ(Text(PlayMenu().TxtScores), line);

    for (const char* how : {"button", "key"}) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(UntilPlayRuns());
        if (std::string(how) == "button") Click("BtnPauseMatch");
        else Press("key Escape");
        ASSERT_EQ(State(), kPaused);
        const std::string clock = Text(PlayMenu().TxtTime);
        MatchPausedInfoMenu& paused = Menu().MatchPausedMenu.MatchPausedInfoMenu;
        EXPECT_TRUE(Shown(paused));
        EXPECT_EQ(Text(paused.TxtInfo), line);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_FALSE(Shown(Menu().MatchInPlayMainMenu)) << "the display gives way to the menu";
        EXPECT_TRUE(ui_->NavigationActive()) << "the pause menu is for the keys";
        const engine::Vec3 ball = Ball::Instance()->Position();
        Frames(120);
        EXPECT_EQ(Ball::Instance()->Position(), ball) << "nothing moves";
        EXPECT_EQ(State(), kPaused) << "the key that paused did not resume";

        if (std::string(how) == "button") Click("BtnResume");
        else Press("key Escape");
        ASSERT_EQ(State(), kInPlay);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(Text(PlayMenu().TxtScores), line) << "the score line is kept";
        EXPECT_EQ(Text(PlayMenu().TxtTime), clock) << "and the clock as it was";
        EXPECT_TRUE(Shown(PlayMenu())) << "play runs again and its display with it";
        Frames(2);
        EXPECT_EQ(State(), kInPlay) << "the key that resumed did not pause again";
    }
}

TEST_F(GameOnFlow, HalfTimeShowsTheScoreAndTheSecondHalfGoesOnFromIt) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    ASSERT_NO_FATAL_FAILURE(ToTapScreen());
    ASSERT_NO_FATAL_FAILURE(StartTheMatch());
    ASSERT_NO_FATAL_FAILURE(HomeScores());
    ASSERT_TRUE(PlayUntil(kHalfTime)) << State();
    HalfTimeInfoMenu& info = Menu().HalfTimeMainMenu.HalfTimeInfoMenu;
    EXPECT_TRUE(Shown(info));
    EXPECT_EQ(Text(info.TxtInfo), FullScoreLine()) << "the score with full names";
    EXPECT_GE(Match().TeamHome()->Goals, 1);
    const std::string line = ShortScoreLine();
    Frames(120);
    EXPECT_EQ(State(), kHalfTime) << "half time waits for the player";

    Click("BtnContinueToSecondHalf");
    ASSERT_EQ(State(), kInPlay);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Text(PlayMenu().TxtScores), line) << "the score as it stands, not 0-0";
    ASSERT_TRUE(UntilPlayRuns());
    Frames(120);
    EXPECT_EQ(Text(PlayMenu().TxtTime).rfind("2nd ", 0), 0u) << Text(PlayMenu().TxtTime);
    EXPECT_EQ(Match().CurrentHalf(), 2);
}

TEST_F(GameOnFlow, RestartFromHalfTimeLoadsAFreshMatchWithTheSameChoices) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    Click("BtnMatchSettings");
    Click("DifficultySettings.BtnThird");
    Click("_btnBack");
    ASSERT_NO_FATAL_FAILURE(ToTapScreen());
    ASSERT_NO_FATAL_FAILURE(StartTheMatch());
    ASSERT_TRUE(PlayUntil(kHalfTime)) << State();
    const std::string home = Match().HomeTeamData()->ShortName();
    const std::string away = Match().AwayTeamData()->ShortName();
    const Color homeKit = Match().HomeTeamData()->Kit().Color();
    const float userUpdates = Match().UserTeamParams().AiUpdateFrequency();

    Click("BtnRestart");
    ASSERT_EQ(State(), kLoading) << "the whole match again, from the loading screen";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(RunUntil(kTapToStart, 60 * 8)) << State();
    ASSERT_NE(MatchManager::Instance(), nullptr);
    EXPECT_EQ(engine_->scenes().FindObjectsOfType<MatchManager>(true).size(), 1u) << "a fresh match scene";
    EXPECT_EQ(GameOn().Match(), MatchManager::Instance());
    EXPECT_EQ(Match().HomeTeamData()->ShortName(), home);
    EXPECT_EQ(Match().AwayTeamData()->ShortName(), away);
    EXPECT_EQ(Match().HomeTeamData()->Kit().Color(), homeKit);
    EXPECT_EQ(Match().UserTeamParams().AiUpdateFrequency(), userUpdates);
    EXPECT_EQ(Controller().MatchDayMatchSettings->MatchDifficulty(), MatchDifficultyEnum::Hard) << "this match's choice";
    EXPECT_EQ(Match().TeamHome()->Goals + Match().TeamAway()->Goals, 0);
    ASSERT_NO_FATAL_FAILURE(StartTheMatch());
    EXPECT_EQ(Text(PlayMenu().TxtTime), "00:00") << "the new match's clock";
    EXPECT_EQ(Match().CurrentHalf(), 1);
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
    for (int i = 0; i < 60 * 600 && !Shown(display.MatchOverMenu); ++i) {
        if (Shown(display.NormalTimeOverMenu)) {
            EXPECT_EQ(Text(display.NormalTimeOverMenu.TxtInfo), FullScoreLine());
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
    const std::string result = home > away ? "You Won" : home < away ? "You Lost" : "Draw";
    EXPECT_EQ(Text(display.MatchOverMenu.TextInfo), result);
    EXPECT_EQ(Text(display.MatchOverMenu.TxtScores), FullScoreLine());
    EXPECT_TRUE(ui_->NavigationActive()) << "the keys reach its buttons";
    Frames(120);
    EXPECT_TRUE(Shown(display.MatchOverMenu)) << "it waits for the player";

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

}  // namespace

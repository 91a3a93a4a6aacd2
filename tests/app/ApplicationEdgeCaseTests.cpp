// The application's edge cases a player would run into: the screens' ways back, the menu
// tune across screens, radio groups whose toggles turn off, a stored half length the
// screens do not offer, and the first run's keys.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <atomic>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ApplicationDriver.h"
#include "SpoiltMatchScene.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/Managers/MatchManager.h"
#include "game/StateMachines/GameManagerFSM.h"
#include "game/States/Managers/GameManager/HomeMainState/HomeMainState.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/UIWidgets.h"
#include "game/Managers/SoundManager.h"
#include "game/Shell/Preloading.h"
#include "game/UI/Menus/GameOnMainMenu.h"
#include "game/UI/Menus/MainMenus.h"
#include "game/UI/Menus/PrepareForMatchMainMenu.h"

using namespace app_test;

namespace {

// Takes the application off the straight path and checks what survives each detour: the state
// path, the live settings, the saved file, the menu tune and the match scene. The fixture tests
// first reach the home screen with StartToHome, then click controls by name and compare
// ScreenWalk's state path with what the managers hold. ToPreMatch builds on that and must begin at
// the home screen. A fatal assertion inside a helper leaves just that helper, so calls to
// StartToHome and ToPreMatch are wrapped in ASSERT_NO_FATAL_FAILURE to end the test as well. The
// parameterised walk instead begins at the start-up screen and alternates one ScreenWalk step with
// one frame.
class ApplicationEdgeCases : public ApplicationTest {
protected:
    engine::AudioSource& Source(int id) {
        auto [found, source] = SoundManager::Instance()->GetAudioSource(id);
        EXPECT_TRUE(found && source) << "sound " << id;
        return *source;
    }
    SettingsMainMenu& Settings() { return *Graphics().SettingsMainMenu(); }
    PreMatchMatchSettingsSubMenu& MatchSettings() {
        return Graphics().PrepareForMatchMainMenu()->PreMatchSubMenu.PreMatchMatchSettingsSubMenu;
    }
    // The first continue goes from team selection to kit selection, the second from kit selection
    // to the pre-match information.
    void ToPreMatch() {
        Click("BtnKickOff");
        Click("_btnContinue");
        Click("_btnContinue");
        ASSERT_EQ(State(), kPreMatch);
    }
};

// Restarts of a playing channel: SDL_mixer ends the old play before the new one starts.
std::atomic<int> finishedOnChannel{0};
// SDL_mixer numbers its channels from 0, so -1 matches none and nothing is counted until a test
// picks a channel.
int watchedChannel = -1;
// SDL_mixer takes a plain function pointer with no user data, so the counter and the watched
// channel live at namespace scope. The callback can run on the audio thread, which is why the
// counter is atomic, and SDL_mixer forbids calling its functions from here.
void OnChannelFinished(int channel) {
    if (channel == watchedChannel) ++finishedOnChannel;
}

TEST_F(ApplicationEdgeCases, EveryHomeButtonLeadsToItsScreenAndItsWayBackReturnsHome) {
    struct Case {
        const char* button;
        const char* state;
        const char* back;
    };
    const Case cases[] = {
        {"BtnSettings", kSettings, "_btnBack"},        {"BtnTrophy", "TrophyMainState", "BtnCancelTrophy"},
        {"BtnExit", "ExitMainState", "BtnCancelQuit"}, {"BtnKickOff", kSelectTeams, "_btnBack"},
        {"BtnKickOff2", kSelectTeams, "_btnBack"},
    };
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click(c.button);
        EXPECT_EQ(State(), c.state);
        Click(c.back);
        EXPECT_EQ(State(), kHome);
    }
    EXPECT_FALSE(engine_->quitRequested()) << "cancelling the exit keeps the game running";
}

TEST_F(ApplicationEdgeCases, BackFromThePreMatchInformationGoesToKitsAndTheInformationIsMadeAfresh) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    Click("BtnMatchSettings");
    Click("HalfLengthSettings.BtnThird");
    EXPECT_EQ(Controller().MatchDayMatchSettings->HalfLength(), 5.0f);
    Click("_btnBack");
    Click("_btnBack");
    EXPECT_EQ(State(), kSelectKits) << "back from the information is kit selection, not team selection";
    Click("_btnContinue");
    ASSERT_EQ(State(), kPreMatch);
    EXPECT_EQ(Controller().MatchDayMatchSettings->HalfLength(),
              Controller().DefaultSettings.MatchSettings().HalfLength())
        << "going back discards the match-day settings";
}

TEST_F(ApplicationEdgeCases, EnteringHomeWhileTheMenuTunePlaysDoesNotRestartIt) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    engine::AudioSource& music = Source(GameManager::kMenuMusicSoundId);
    ASSERT_TRUE(music.IsPlaying()) << "the home screen starts the tune";
    // The channel is taken while the tune plays, and the callback goes in after the tune has
    // begun, so its first start is not counted.
    watchedChannel = music.channel();
    finishedOnChannel = 0;
    Mix_ChannelFinished(OnChannelFinished);
    // Two round trips enter the home state twice more. A start on either entry would end the
    // running play and raise the counter above 0.
    Click("BtnSettings");
    Click("_btnBack");
    Click("BtnTrophy");
    Click("BtnCancelTrophy");
    ASSERT_EQ(State(), kHome);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(finishedOnChannel.load(), 0) << "the tune was started again";
    // The probe itself: starting the tune again does end the running play.
    music.Play();
    EXPECT_EQ(finishedOnChannel.load(), 1);
    // The callback is global to SDL_mixer, so it comes out before the engine is torn down and
    // before other tests play sounds.
    Mix_ChannelFinished(nullptr);
}

// Turning a toggle of a radio group off neither clicks nor changes the setting: the live
// value is put out of step with the toggle shown, so a handler that acted would show.
TEST_F(ApplicationEdgeCases, TurningAChoiceToggleOffDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    engine::AudioSource& click = Source(5);
    auto turnOffQuietly = [&](engine::Toggle* toggle, const std::function<void()>& unsync) {
        ASSERT_NE(toggle, nullptr);
        ASSERT_TRUE(toggle->isOn());
        unsync();
        click.Stop();
        toggle->SetIsOn(false);
        EXPECT_FALSE(click.IsPlaying()) << "a toggle turning off clicked";
    };
    Click("BtnSettings");
    MatchSettingsDto& live = Controller().DefaultSettings.MatchSettings();
    ASSERT_EQ(live.MatchDifficulty(), MatchDifficultyEnum::Normal);
    turnOffQuietly(Settings().BtnDifficultyNormal, [&] { live.SetMatchDifficulty(MatchDifficultyEnum::Easy); });
    EXPECT_EQ(live.MatchDifficulty(), MatchDifficultyEnum::Easy);
    ASSERT_EQ(live.HalfLength(), 3.0f);
    turnOffQuietly(Settings().BtnHalfLengthThreeMins, [&] { live.SetHalfLength(5.0f); });
    EXPECT_EQ(live.HalfLength(), 5.0f);
    Click("_btnBack");

    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    Click("BtnMatchSettings");
    ASSERT_EQ(State(), kMatchSettings);
    MatchSettingsDto& matchDay = *Controller().MatchDayMatchSettings;
    turnOffQuietly(MatchSettings().DifficultySettings.BtnFirst,
                   [&] { matchDay.SetMatchDifficulty(MatchDifficultyEnum::Hard); });
    EXPECT_EQ(matchDay.MatchDifficulty(), MatchDifficultyEnum::Hard);
    turnOffQuietly(MatchSettings().HalfLengthSettings.BtnThird, [&] { matchDay.SetHalfLength(4.0f); });
    EXPECT_EQ(matchDay.HalfLength(), 4.0f);
}

TEST_F(ApplicationEdgeCases, AStoredHalfLengthTheScreensDoNotOfferShowsNoToggleOnAndIsKept) {
    // The file has to be in place before start-up, which is when the settings are read.
    std::filesystem::create_directories(SettingsPath().parent_path());
    // 3.5 lies between the offered 3 and 4 minutes, so rounding it either way would turn a toggle
    // on or change the value.
    settings_test::WriteBytes(SettingsPath(), WriteSettingsGraph(settings_test::Record(
                                                  true, 3.5f, MatchDifficultyEnum::Easy, true, 0.5f, 0.5f)));
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_EQ(Controller().DefaultSettings.MatchSettings().HalfLength(), 3.5f);
    Click("BtnSettings");
    EXPECT_FALSE(Settings().BtnHalfLengthThreeMins->isOn());
    EXPECT_FALSE(Settings().BtnHalfLengthFourMins->isOn());
    EXPECT_FALSE(Settings().BtnHalfLengthFiveMins->isOn());
    // Easy is not the default, so this proves the stored record reached the screen and the three
    // toggles above are not off merely because nothing was read.
    EXPECT_TRUE(Settings().BtnDifficultyEasy->isOn());
    Click("_btnBack");
    EXPECT_EQ(SavedSettings().MatchSettings().HalfLength(), 3.5f) << "showing the screen changed nothing";

    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    // The fraction is kept in the text, where a whole value such as 5 reads "5mins".
    EXPECT_EQ(Graphics().PrepareForMatchMainMenu()->PreMatchSubMenu.PreMatchMatchInfoSubMenu._txtHalfLength->text(),
              "3.5mins");
    Click("BtnMatchSettings");
    EXPECT_FALSE(MatchSettings().HalfLengthSettings.BtnFirst->isOn());
    EXPECT_FALSE(MatchSettings().HalfLengthSettings.BtnSecond->isOn());
    EXPECT_FALSE(MatchSettings().HalfLengthSettings.BtnThird->isOn());
    EXPECT_EQ(Controller().MatchDayMatchSettings->HalfLength(), 3.5f);
}

TEST_F(ApplicationEdgeCases, TheFirstRunKeysAreStoredOnceAndTheBarEndsFull) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    EXPECT_EQ(store.GetInt("firsttime"), 1);
    EXPECT_EQ(store.GetInt("cash"), 500);
    EXPECT_EQ(store.GetString("username"), Preloading::kDefaultUserName);
    // The fallback of -1 tells a missing key from a stored 0, which is a valid value here.
    const int graphics = store.GetInt("gfxGraphics", -1);
    EXPECT_TRUE(graphics == 0 || graphics == 1);
    // A later start finds "firsttime" set and adds nothing.
    Preloading::StoreFirstRunValues();
    EXPECT_EQ(store.GetInt("cash"), 500);
}

// A match scene without its clock sends the player back to the home screen with a line
// naming the scene's file, instead of crashing as the match initialises.
TEST_F(ApplicationEdgeCases, AMatchSceneWithoutItsTimeManagerGoesBackHomeNamingTheFile) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_NO_FATAL_FAILURE(RegisterMatchSceneWithout(*engine_, "TimeManager"));
    ASSERT_NO_FATAL_FAILURE(ToPreMatch());
    engine::LogCapture log;
    Click("_btnContinue");
    ASSERT_EQ(State(), kLoading);
    EXPECT_TRUE(RunUntil(kHome, 600)) << State();
    EXPECT_TRUE(
        log.Contains(engine::AssetPath("scenes/GameOnScene.json") + ": at \"\": the match scene has no TimeManager"));
}

// The first run's bonus on top of a balance already stored: at the top of the range it
// stays there (it wrapped to a negative balance).
TEST_F(ApplicationEdgeCases, TheFirstRunBonusStopsAtTheLargestBalance) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        int stored;
        int expected;
    } cases[] = {
        {0, 500},
        {-700, -200},
        {kMax - 500, kMax},
        {kMax - 499, kMax},
        {kMax - 1, kMax},
        {kMax, kMax},
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 500},
    };
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store.DeleteKey("firsttime");
        store.SetInt("cash", c.stored);
        Preloading::StoreFirstRunValues();
        EXPECT_EQ(store.GetInt("cash"), c.expected);
        EXPECT_EQ(engine::KeyValueStore(store.path()).GetInt("cash"), c.expected) << "as saved";
    }
}

// The match started from the menus and, after it, another: each gets a freshly loaded match
// scene and its own display, which goes when the player quits to the home screen.
TEST_F(ApplicationEdgeCases, ASecondMatchFromTheHomeScreenGetsAFreshMatchScene) {
    // The pointers serve for counting and comparing identity. The first match is gone once the
    // second is loaded, so an earlier entry must not be dereferenced.
    std::vector<MatchManager*> matches;
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    // Added after StartToHome because the application object does not exist before it.
    app_->onMatchStarted.Add([&](MatchManager& match) { matches.push_back(&match); });
    GameOnMainMenu& gameOn = *Graphics().GameOnMainMenu();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(ToPreMatch());
        Click("_btnContinue");
        ASSERT_EQ(State(), kLoading);
        ASSERT_TRUE(RunUntil(kTapToStart, 400)) << State();
        // One announcement per round: after the second round the list holds 2, so a match
        // announced twice would fail here.
        ASSERT_EQ(matches.size(), static_cast<std::size_t>(round));
        ASSERT_EQ(MatchManager::Instance(), matches.back());
        EXPECT_EQ(engine_->scenes().FindObjectsOfType<MatchManager>(true).size(), 1u) << "the old match is gone";
        EXPECT_FALSE(Source(GameManager::kMenuMusicSoundId).IsPlaying()) << "the menu tune stops for the match";
        Press("tap 0.5 0.5");
        ASSERT_EQ(State(), kInPlay);
        EXPECT_TRUE(gameOn.MatchInPlayMainMenu.Root()->activeInHierarchy());
        // Once play runs the pause button shows; the pause menu's quit goes home.
        for (int i = 0; i < 60 * 30 && !ui_->FindActiveControl("BtnPauseMatch"); ++i) Frame();
        // If the wait above ran out after 1800 frames, 30 seconds of game time, Click fails here
        // and names the state it was stuck in.
        Click("BtnPauseMatch");
        ASSERT_EQ(State(), kPaused);
        Click("BtnQuit");
        ASSERT_EQ(State(), kHome);
        EXPECT_FALSE(gameOn.gameObject().activeInHierarchy()) << "the display goes with the match";
        // Pausing set the time scale to 0, and quitting from the pause has to put it back or the
        // menus would stand still.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(Source(GameManager::kMenuMusicSoundId).IsPlaying()) << "home starts the tune again";
    }
}

// elevens --screen NAME: the walk reaches each screen through the machine's own
// transitions, pressing and clicking as a player would.
class ScreenWalkTo : public ApplicationTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScreenWalkTo, ReachesTheScreensStateAndStaysThere) {
    // Start rather than StartToHome, so that the walk itself has to get past the start-up and
    // waiting screens.
    Start();
    ScreenWalk walk(GetParam(), *ui_, engine::InputScriptPlayer::ToListeners(*ui_, sdl_));
    // A minute of frames for the menus; for a match's later screens as long as the game
    // itself allows (the level match normal-time-over needs may take dozens of matches).
    const int limit = 60 * 60 * (walk.laterInMatch() ? 12 * 60 : 1);
    // The limit is 3600 frames for a menu screen and 60 * 60 * 720 = 2,592,000 frames, twelve
    // hours of game time, for a later match screen. The loop ends as soon as the walk reports its
    // arrival.
    for (int i = 0; i < limit && !walk.reached(); ++i) {
        walk.Advance();
        Frame();
    }
    ASSERT_TRUE(walk.reached()) << "stuck at " << State();
    EXPECT_EQ(State(), *ScreenWalk::StateOf(GetParam()));
    // The walk is still advanced for half a second after arriving, so a leftover step would show
    // as a changed state.
    for (int i = 0; i < 30; ++i) {
        walk.Advance();
        Frame();
    }
    EXPECT_EQ(State(), *ScreenWalk::StateOf(GetParam())) << "the walk goes no further";
}

INSTANTIATE_TEST_SUITE_P(EveryName, ScreenWalkTo, ::testing::ValuesIn(ScreenWalk::Names()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             // GoogleTest allows letters, digits and underscores in a parameter
                             // name, so "normal-time-over" becomes "normal_time_over". Two screens
                             // differing just in that character would clash.
                             std::string name = param.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// The count pins the list of screens, so adding or removing one means changing the number here
// too.
TEST(ScreenWalkNames, AnUnknownScreenIsRefused) {
    EXPECT_FALSE(ScreenWalk::StateOf("lobby").has_value());
    EXPECT_FALSE(ScreenWalk::StepsTo("").has_value());
    EXPECT_EQ(ScreenWalk::Names().size(), 18u);
}

}  // namespace

namespace {

// The trophy panel reads the record each time it opens: what a store holds, and what an
// unusable one shows (no record at all, never its numbers).
TEST_F(ApplicationEdgeCases, TheTrophyPanelShowsTheStoredRecordAndAnUnusableOneAsNone) {
    struct Case {
        const char* what;
        std::function<void(engine::KeyValueStore&)> store;
        std::vector<std::string> shown;  // played, won, drawn, lost, for, against, best win
        const char* info;
    };
    using S = engine::KeyValueStore;
    const char* none = TrophyPanelMenu::kEmptyRecordInfo;
    const char* some = TrophyPanelMenu::kRecordInfo;
    const std::vector<Case> cases = {
        {"nothing stored", [](S& s) { s.DeleteKey("winRecord"); }, {"0", "0", "0", "0", "0", "0", "None yet"}, none},
        {"a record",
         [](S& s) { s.SetString("winRecord", "1 6 3 2 1 11 6 4 1 GMV"); },
         {"6", "3", "2", "1", "11", "6", "4-1 v GMV"},
         some},
        {"a best win without its opponent",
         [](S& s) { s.SetString("winRecord", "1 1 1 0 0 2 0 2 0 -"); },
         {"1", "1", "0", "0", "2", "0", "2-0"},
         some},
        {"draws only",
         [](S& s) { s.SetString("winRecord", "1 2 0 2 0 3 3 0 0 -"); },
         {"2", "0", "2", "0", "3", "3", "None yet"},
         some},
        {"counts that do not add up",
         [](S& s) { s.SetString("winRecord", "1 6 3 2 9 11 6 4 1 GMV"); },
         {"0", "0", "0", "0", "0", "0", "None yet"},
         none},
        {"a negative count",
         [](S& s) { s.SetString("winRecord", "1 -6 0 0 0 0 0 0 0 -"); },
         {"0", "0", "0", "0", "0", "0", "None yet"},
         none},
        {"a number under the key",
         [](S& s) { s.SetInt("winRecord", 7); },
         {"0", "0", "0", "0", "0", "0", "None yet"},
         none},
    };
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    const TrophyPanelMenu& panel = *Graphics().TrophyPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.store(engine::KeyValueStore::Default());
        Click("BtnTrophy");
        ASSERT_EQ(State(), "TrophyMainState");
        std::vector<std::string> shown;
        for (const engine::Text* t : {panel.TxtPlayed, panel.TxtWon, panel.TxtDrawn, panel.TxtLost, panel.TxtGoalsFor,
                                      panel.TxtGoalsAgainst, panel.TxtBestWin}) {
            ASSERT_NE(t, nullptr) << "the panel has every figure";
            shown.push_back(t->text());
        }
        EXPECT_EQ(shown, c.shown);
        ASSERT_NE(panel.TxtInfo, nullptr);
        EXPECT_EQ(panel.TxtInfo->text(), c.info);
        Click("BtnCancelTrophy");
        ASSERT_EQ(State(), kHome);
    }
}

}  // namespace

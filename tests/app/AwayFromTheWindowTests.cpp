// The match when its window goes out of sight (hidden, minimised, another window or tab in
// front): play pauses through the pause menu, as the player's own pause does, at the first
// moment the pause button shows; coming back leaves the menu up for the player to resume.
// The sound is muted meanwhile and the settings stay as they are. Without a window the
// application is told directly, as the window tells it.
#include <gtest/gtest.h>

#include <string>

#include "ApplicationDriver.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/services/AppServices.h"
#include "game/Entities/Ball.h"
#include "game/Managers/SoundManager.h"
#include "game/UI/Menus/GameOnMainMenu.h"

using namespace app_test;
using engine::AppServices;

namespace {

class AwayFromTheWindow : public ApplicationTest {
protected:
    void TearDown() override {
        AppServices::SetInBackground(false);
        ApplicationTest::TearDown();
    }

    GameOnMainMenu& Menu() { return *Graphics().GameOnMainMenu(); }
    static bool Shown(const BSubMenu& m) { return m.Root() && m.Root()->activeInHierarchy(); }
    bool PauseButtonShows() { return State() == kInPlay && Shown(Menu().MatchInPlayMainMenu.MatchPlayMenu); }

    // Home screen, the choices' defaults, the loading screen, the tap: the walk-out starts.
    void StartAMatch() {
        ASSERT_NO_FATAL_FAILURE(StartToHome());
        Click("BtnKickOff");
        Click("_btnContinue");
        Click("_btnContinue");
        Click("_btnContinue");
        ASSERT_TRUE(RunUntil(kTapToStart, 60 * 8)) << State();
        Press("tap 0.5 0.5");
        ASSERT_EQ(State(), kInPlay);
    }
    // Until a half is being played; false after `seconds` of game time.
    bool UntilPlayRuns(double seconds = 40.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (PauseButtonShows()) return true;
            Frame();
        }
        return false;
    }
    // Away from a second into the walk-out, back (or not) two seconds later; returns once
    // play has started or the match has paused.
    void AwayDuringTheWalkOut(bool backBeforeTheKickOff) {
        ASSERT_NO_FATAL_FAILURE(StartAMatch());
        Frames(60);
        ASSERT_FALSE(PauseButtonShows()) << "the walk-out runs";
        AppServices::SetInBackground(true);
        Frames(120);
        EXPECT_EQ(State(), kInPlay) << "the walk-out is not cut short";
        if (backBeforeTheKickOff) AppServices::SetInBackground(false);
        for (int i = 0; i < 60 * 40 && State() == kInPlay && !PauseButtonShows(); ++i) Frame();
        ASSERT_TRUE(PauseButtonShows() || State() == kPaused) << "play never started: " << State();
        // The frame in which the pause button comes up is the last one played.
        if (State() != kPaused) Frame();
    }
    void ExpectPausedAsByThePlayer() {
        EXPECT_EQ(State(), kPaused);
        EXPECT_TRUE(Shown(Menu().MatchPausedMenu.MatchPausedInfoMenu));
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the match stands still";
    }
};

TEST_F(AwayFromTheWindow, PlayPausesWhileAwayAndWaitsForThePlayerToResume) {
    ASSERT_NO_FATAL_FAILURE(StartAMatch());
    ASSERT_TRUE(UntilPlayRuns());
    Frames(60);
    SoundManager& sound = *SoundManager::Instance();
    const float music = sound.MusicVolume(), effects = sound.SoundVolume();
    const bool soundOn = sound.IsSoundEnabled();

    AppServices::SetInBackground(true);
    Frame();
    ExpectPausedAsByThePlayer();
    EXPECT_TRUE(engine::AudioDevice::Get().muted());
    const engine::Vec3 ball = Ball::Instance()->Position();
    Frames(300);
    EXPECT_EQ(State(), kPaused) << "away, the menu stays";
    EXPECT_EQ(Ball::Instance()->Position(), ball) << "nothing moves";

    AppServices::SetInBackground(false);
    Frames(120);
    ExpectPausedAsByThePlayer();
    EXPECT_FALSE(engine::AudioDevice::Get().muted());
    EXPECT_EQ(sound.MusicVolume(), music) << "the user's volumes are untouched";
    EXPECT_EQ(sound.SoundVolume(), effects);
    EXPECT_EQ(sound.IsSoundEnabled(), soundOn);

    Click("BtnResume");
    ASSERT_EQ(State(), kInPlay);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Frames(120);
    EXPECT_EQ(State(), kInPlay) << "back and resumed, play goes on";
    EXPECT_TRUE(PauseButtonShows());
}

// Away during the walk-out, the match goes on to its kick-off and pauses the moment play
// starts; back before then, nothing happens.
TEST_F(AwayFromTheWindow, AwayDuringTheWalkOutPausesOncePlayStarts) {
    ASSERT_NO_FATAL_FAILURE(AwayDuringTheWalkOut(false));
    ExpectPausedAsByThePlayer();
}

TEST_F(AwayFromTheWindow, BackBeforeTheKickOffThePlayStartsAsUsual) {
    ASSERT_NO_FATAL_FAILURE(AwayDuringTheWalkOut(true));
    Frames(120);
    EXPECT_EQ(State(), kInPlay);
    EXPECT_TRUE(PauseButtonShows());
}

TEST_F(AwayFromTheWindow, APauseThePlayerMadeIsLeftAsItIsAndItsKeyStillResumes) {
    ASSERT_NO_FATAL_FAILURE(StartAMatch());
    ASSERT_TRUE(UntilPlayRuns());
    Press("key Escape");
    ASSERT_EQ(State(), kPaused);
    AppServices::SetInBackground(true);
    Frames(60);
    AppServices::SetInBackground(false);
    Frames(60);
    ExpectPausedAsByThePlayer();
    Press("key Escape");
    EXPECT_EQ(State(), kInPlay) << "one press of the key resumes";
    Frames(60);
    EXPECT_EQ(State(), kInPlay);
}

// Coming back to the menus or the tap screen changes nothing there, and a match started
// after coming back plays.
TEST_F(AwayFromTheWindow, AwayInTheMenusOnlyMutesAndTheNextMatchPlays) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    AppServices::SetInBackground(true);
    Frames(30);
    EXPECT_EQ(State(), kHome);
    EXPECT_TRUE(engine::AudioDevice::Get().muted());
    AppServices::SetInBackground(false);
    EXPECT_FALSE(engine::AudioDevice::Get().muted());
    Click("BtnKickOff");
    Click("_btnContinue");
    Click("_btnContinue");
    Click("_btnContinue");
    ASSERT_TRUE(RunUntil(kTapToStart, 60 * 8)) << State();
    AppServices::SetInBackground(true);
    Frames(60);
    EXPECT_EQ(State(), kTapToStart) << "the tap screen waits as it does anyway";
    AppServices::SetInBackground(false);
    Press("tap 0.5 0.5");
    ASSERT_EQ(State(), kInPlay);
    ASSERT_TRUE(UntilPlayRuns());
    Frames(60);
    EXPECT_EQ(State(), kInPlay);
}

}  // namespace

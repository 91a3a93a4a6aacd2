#pragma once
// The whole application without a window, driven as a player drives it: the start-up
// screen, the menu scene and its machine, fed key presses and clicks on controls by name
// through the input-script player. Each test gets its own data directory (the settings file
// and the key-value store live there).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "Application.h"
#include "ScreenWalk.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputSdl.h"
#include "engine/platform/InputScriptPlayer.h"
#include "engine/ui/UISystem.h"
#include "game/Data/SettingsFile.h"
#include "game/Data/SettingsTestSupport.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/GraphicsManager.h"

namespace app_test {

inline constexpr const char* kWaiting = "InitMainState\nWaitForContinueInstruction";
inline constexpr const char* kHome = "HomeMainState";
inline constexpr const char* kSettings = "SettingsMainState";
inline constexpr const char* kSelectTeams = "PrepareForMatchMainState\nSelectTeams";
inline constexpr const char* kSelectKits = "PrepareForMatchMainState\nSelectTeamsKits";
inline constexpr const char* kPreMatch = "PrepareForMatchMainState\nPreMatch\nPreMatchMatchInfo";
inline constexpr const char* kMatchSettings = "PrepareForMatchMainState\nPreMatch\nPreMatchMatchSettings";
inline constexpr const char* kTeamManagement = "PrepareForMatchMainState\nPreMatch\nPreMatchTeamManagement";
inline constexpr const char* kLoading = "GameOnMainState\nInitMainState\nLoadGameOnScene";
inline constexpr const char* kTapToStart = "GameOnMainState\nInitMainState\nWaitForContinueToMatchOnInstruction";
inline constexpr const char* kInPlay = "GameOnMainState\nMatchInPlayMainState";
inline constexpr const char* kPaused = "GameOnMainState\nMatchPausedState\nMatchPausedInfoState";
inline constexpr const char* kHalfTime = "GameOnMainState\nHalfTimeState\nShowHalfTimeMenuState";

class ApplicationTest : public settings_test::DataDirTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        DataDirTest::SetUp();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine_ = std::make_unique<engine::Engine>();
        engine::Random::InitState(11);
        input_ = &engine_->EmplaceModule<engine::Input>();
        sdl_ = &input_->EmplaceSource<engine::SdlInputSource>();
        ui_ = &engine_->EmplaceModule<engine::UISystem>();
        ui_->SetScreenSize(1280, 720);
    }
    void TearDown() override {
        app_.reset();
        engine_.reset();
        DataDirTest::TearDown();
    }

    // Starts the game: the start-up screen comes up.
    void Start() { app_ = std::make_unique<Application>(*engine_); }

    void Frame() {
        engine_->StepFrame(kFrame);
        app_->AfterFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static std::string State() { return ScreenWalk::CurrentStatePath(); }
    // Frames until the machine is in `state`; false when it is not within `limit` frames.
    bool RunUntil(const std::string& state, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (State() == state) return true;
            Frame();
        }
        return State() == state;
    }

    // One input-script action ("key Return", "click BtnSettings"): pressed before a frame,
    // released before the next.
    void Press(const std::string& action) {
        engine::InputScriptPlayer player(engine::InputScript::Parse("0 " + action, "test"), *ui_,
                                         engine::InputScriptPlayer::ToListeners(*ui_, sdl_));
        player.Update(0.0);
        Frame();
        player.Update(0.0);
        Frame();
    }
    // Clicks the active control of that name; fails the test when there is none.
    void Click(const std::string& control) {
        ASSERT_NE(ui_->FindActiveControl(control), nullptr) << "no active control " << control << " in " << State();
        Press("click " + control);
    }
    // A click at the centre of a control found by reference (rows share their names).
    void ClickAtCentreOf(const engine::Selectable& control) {
        ui_->Layout();
        const std::optional<engine::UIRect> rect = ui_->ScreenRectOf(control);
        ASSERT_TRUE(rect.has_value());
        const engine::UIVec2 c = rect->center();
        ASSERT_TRUE(c.y > 0 && c.y < static_cast<float>(ui_->screenHeight())) << "the control is off the screen";
        ASSERT_TRUE(ui_->ClickAt(c.x, c.y));
        Frame();
    }

    // Start-up to the home screen: the loading bar, the waiting screen, any key.
    void StartToHome() {
        Start();
        ASSERT_TRUE(RunUntil(kWaiting, 400)) << State();
        Press("key Return");
        ASSERT_EQ(State(), kHome);
    }

    static GameManager& Controller() { return *GameManager::Instance(); }
    static GraphicsManager& Graphics() { return *GraphicsManager::Instance(); }

    // The settings file as the reader sees it.
    SettingsDto SavedSettings() const {
        SettingsReadResult read = ReadSettingsGraph(settings_test::ReadBytes(SettingsPath()));
        EXPECT_TRUE(read.settings.has_value()) << read.reason;
        return read.settings.value_or(SettingsDto());
    }
    bool SettingsFileExists() const { return std::filesystem::exists(SettingsPath()); }

    std::unique_ptr<engine::Engine> engine_;
    engine::Input* input_ = nullptr;
    engine::SdlInputSource* sdl_ = nullptr;
    engine::UISystem* ui_ = nullptr;
    std::unique_ptr<Application> app_;
};

}  // namespace app_test

// Restart from the pause menu with the keyboard alone, the way a player meets it after a
// long session: the team screen left and opened again several times, the teams picked by
// keys, the walk-out skipped with Space, Escape to pause and Enter on RESTART. Every step
// goes through the focus of the menus (no clicks), and the match scene is replaced while
// the focus last sat on controls of the match being left.
#include <gtest/gtest.h>

#include <string>

#include "ApplicationDriver.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Managers/MatchManager.h"
#include "game/Shell/MyGameManager.h"
#include "game/StateMachines/GameManagerFSM.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnMainState.h"

using namespace app_test;

namespace {

class KeyboardRestart : public ApplicationTest {
protected:
    std::string Focus() {
        engine::Selectable* s = ui_->focused();
        return s ? s->gameObject().name() : "<none>";
    }
    // Tab until the focus is on `name`; false when it never gets there.
    bool TabTo(const std::string& name, const char* key = "key Tab") {
        for (int i = 0; i < 12 && Focus() != name; ++i) Press(key);
        return Focus() == name;
    }
    game_manager::GameOnMainState& GameOn() { return *Controller().Fsm->GetState<game_manager::GameOnMainState>(); }
};

TEST_F(KeyboardRestart, EnterOnRestartAfterAWalkOutSkippedWithSpaceLoadsAFreshMatch) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(Focus(), "BtnKickOff");
        Press("key Return");
        ASSERT_EQ(State(), kSelectTeams);
        Press("key Escape");
        ASSERT_EQ(State(), kHome) << "back " << i;
    }
    Press("key Return");
    ASSERT_EQ(State(), kSelectTeams);
    // The CPU side's next team once (GMV to NGA), the user's once (HRV to GMV).
    ASSERT_TRUE(TabTo("BtnSelectNextTeam"));
    Press("key Return");
    Press("key Tab");
    ASSERT_TRUE(TabTo("BtnSelectNextTeam"));
    Press("key Return");
    const GameManager& controller = Controller();
    ASSERT_EQ(controller.TeamsData[static_cast<std::size_t>(controller.SelectedCpuTeamId)]->ShortName(), "NGA");
    ASSERT_EQ(controller.TeamsData[static_cast<std::size_t>(controller.SelectedUserTeamId)]->ShortName(), "GMV");
    ASSERT_TRUE(TabTo("_btnContinue"));
    Press("key Return");
    ASSERT_EQ(State(), kSelectKits);
    Press("key Return");
    ASSERT_EQ(State(), kPreMatch);
    Press("key Return");
    ASSERT_EQ(State(), kLoading);
    ASSERT_TRUE(RunUntil(kTapToStart, 60 * 8)) << State();
    Press("key Return");
    ASSERT_EQ(State(), kInPlay);

    // The walk-out: Space on its skip button from the second shot to the end.
    MyGameManager* cutScene = MyGameManager::Instance();
    ASSERT_NE(cutScene, nullptr);
    for (int i = 0; i < 60 * 8 && cutScene->CurrentShot() < 2; ++i) Frame();
    for (int shot = 2; shot <= MyGameManager::kShots; ++shot) {
        ASSERT_EQ(cutScene->CurrentShot(), shot);
        ASSERT_EQ(Focus(), "SkipButton") << "shot " << shot;
        Press("key space");
        Frames(10);
    }
    EXPECT_FALSE(cutScene->isSceneplaying) << "the last Space ended the walk-out";
    MatchManager* first = MatchManager::Instance();
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 60 * 20 && !ui_->FindActiveControl("BtnPauseMatch"); ++i) Frame();
    Frames(30);
    Press("key Escape");
    ASSERT_EQ(State(), kPaused);
    ASSERT_TRUE(TabTo("BtnRestart", "key Down"));
    Press("key Return");
    ASSERT_EQ(State(), kLoading) << "the whole match again";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Focus(), "<none>") << "the loading screen has nothing for the keys";

    ASSERT_TRUE(RunUntil(kTapToStart, 60 * 8)) << State();
    MatchManager* second = MatchManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(engine_->scenes().FindObjectsOfType<MatchManager>(true).size(), 1u) << "one match scene";
    EXPECT_EQ(GameOn().Match(), second);
    EXPECT_EQ(second->AwayTeamData()->ShortName(), "NGA");
    EXPECT_EQ(second->HomeTeamData()->ShortName(), "GMV");
    Press("key Return");
    ASSERT_EQ(State(), kInPlay);
    cutScene = MyGameManager::Instance();
    ASSERT_NE(cutScene, nullptr);
    EXPECT_EQ(cutScene->CurrentShot(), 1) << "the new match's walk-out from its start";
    // The new match plays on to its kick-off and can be paused by the keys again.
    for (int i = 0; i < 60 * 40 && !ui_->FindActiveControl("BtnPauseMatch"); ++i) Frame();
    ASSERT_NE(ui_->FindActiveControl("BtnPauseMatch"), nullptr) << State();
    Frames(30);
    Press("key Escape");
    EXPECT_EQ(State(), kPaused);
}

}  // namespace

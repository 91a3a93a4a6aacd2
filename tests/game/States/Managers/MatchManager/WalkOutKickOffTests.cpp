// The first kick-off waits for the walk-out cut-scene the shell really plays: started at
// the go signal as the tap-to-start screen does, skipped or not. A match scene built in
// code, fixed 60 Hz steps.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Rendering.h"
#include "game/States/Managers/MatchManager/MatchTestScene.h"
#include "game/Shell/MyGameManager.h"

using namespace match_test;

namespace {

struct WalkOutCase {
    const char* name;
    float skipAt;     // seconds after the go signal; < 0: no skip
    int skips;        // how many presses then
    float kickOffAt;  // seconds after the go signal
};
void PrintTo(const WalkOutCase& c, std::ostream* os) { *os << c.name; }

class WalkOutKickOffTest : public MatchTest, public ::testing::WithParamInterface<WalkOutCase> {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        GameObject& set = scene.CreateGameObject("MainScene");
        set.SetActive(false);
        GameObject& manager = scene.CreateGameObject("MyGameManager");
        cutScene = &manager.AddComponent<MyGameManager>();
        cutScene->MainScene = &set;
        GameObject* shots[4];
        for (int i = 0; i < 4; ++i) {
            shots[i] = &scene.CreateGameObject("Scene" + std::to_string(i + 1), &set.transform());
            shots[i]->SetActive(false);
        }
        cutScene->Scene1 = shots[0];
        cutScene->Scene2 = shots[1];
        cutScene->Scene3 = shots[2];
        cutScene->Scene4 = shots[3];
        cutScene->MainCam = &camera->gameObject().AddComponent<engine::Camera>();
    }

    // The tap: the go signal, then the cut-scene from its first shot.
    void Tap() {
        TeamsReady();
        cutScene->StratCutscenefrom1();
    }

    MyGameManager* cutScene = nullptr;
};

TEST_P(WalkOutKickOffTest, TheKickOffIsCalledWhenTheCutSceneEnds) {
    const WalkOutCase& c = GetParam();
    HandOver();
    Tap();
    const std::int64_t go = engine::Time::frameCount();
    const int skipFrame = c.skipAt < 0.0f ? -1 : static_cast<int>(c.skipAt * 60.0f + 0.5f);
    const fixtures::Stepped call = StepUntil(
        [&] {
            if (engine::Time::frameCount() - go == skipFrame)
                for (int i = 0; i < c.skips; ++i) cutScene->SkipButtonPressed();
            return Count("call:kickoff") > 0;
        },
        30.0f);
    ASSERT_TRUE(call) << "no kick-off call";
    EXPECT_FALSE(cutScene->isSceneplaying);
    EXPECT_NEAR(static_cast<float>(FrameOf("call:kickoff") - go), c.kickOffAt * 60.0f, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Skips, WalkOutKickOffTest,
                         ::testing::Values(
                             // Twenty seconds of walk-out: the wait begins two seconds after the go, so it ends
                             // before the 19 s limit.
                             WalkOutCase{"WholeCutScene", -1.0f, 0, 20.0f},
                             // Skipping during shot 1 leaves 15 s, wherever in the shot it came.
                             WalkOutCase{"SkipDuringShot1", 3.0f, 1, 18.0f},
                             WalkOutCase{"SkipBeforeTheWaitBegins", 0.5f, 1, 15.5f},
                             // Skipping during the last shot ends it at once, and the kick-off follows.
                             WalkOutCase{"SkipDuringShot4", 16.0f, 1, 16.0f},
                             WalkOutCase{"SkipEveryShot", 4.0f, 4, 4.0f}),
                         [](const ::testing::TestParamInfo<WalkOutCase>& p) { return p.param.name; });

TEST_F(WalkOutKickOffTest, ACutSceneNeverStartedHoldsEveryKickOffForNineteenSeconds) {
    // The flag is up from the scene's creation: a match driven without the tap's call to
    // start it waits the longest each time.
    HandOver();
    TeamsReady();
    ASSERT_TRUE(StepUntil([&] { return Count("bannerEnd") == 2; }, 200 * kFrame));
    const std::int64_t waitStart = engine::Time::frameCount();
    ASSERT_TRUE(StepUntil([&] { return Count("call:kickoff") > 0; }, 25.0f));
    EXPECT_NEAR(static_cast<float>(FrameOf("call:kickoff") - waitStart), 19.0f * 60.0f, 2.0f);
    EXPECT_TRUE(cutScene->isSceneplaying);
}

}  // namespace

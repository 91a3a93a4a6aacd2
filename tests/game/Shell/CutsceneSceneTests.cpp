// The walk-out of the authored match scene, freshly loaded as a match loads it: what the
// cut-scene is wired to, the tap's calls on it, each shot's camera and set, the kits and
// flags of both slots, the kick-off after it, and the scene scripts placed round the pitch.
// Fixed 60 Hz steps, no window.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rendering.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/Shell/CutsceneShot.h"
#include "game/Shell/CutsceneStage.h"
#include "game/Shell/FigureRenderer.h"
#include "game/Shell/FlagRenderer.h"
#include "game/Shell/MyGameManager.h"
#include "game/Shell/SceneScripts/AdsMover.h"
#include "game/Shell/SceneScripts/followball.h"
#include "game/Shell/SceneScripts/walkforward.h"
#include "game/Shell/SceneScripts/WheelRotator.h"
#include "game/Shell/SceneScripts/checkingNet.h"
#include "game/Shell/SceneScripts/Randomshow.h"
#include "game/Shell/SceneScripts/OpponentTeamPrematchInformation.h"
#include "game/Entities/Ball.h"

namespace {

// One simulated step is a sixtieth of a second, so frame counts below convert directly: 60 frames
// are one second and 300 are five.
constexpr float kFrame = 1.0f / 60.0f;

// Each test gets its own engine and its own launched match, so nothing a test moves or steps
// reaches the next one through the scene. SetUp stops short of the tap; tests about the walk-out
// itself call Tap() first, while the wiring and boards tests look at the scene as loaded.
class MatchSceneCutscene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        // Seeded before the match is launched, so random draws made while the scene loads repeat
        // from run to run.
        engine::Random::InitState(5);
        launcher = std::make_unique<MatchLauncher>(engine);
        MatchChoice choice;
        choice.homeShortName = "HRV";
        // The kit test looks these two indices up again as Kits()[0] for HRV and Kits()[1] for
        // GMV, so change both places together.
        choice.homeKit = 0;
        choice.awayShortName = "GMV";
        choice.awayKit = 1;
        choice.homeUserControlled = false;
        match = &launcher->StartMatch(choice);
        match->OnEnterWaitForMatchOnInstruction.Add([this] { waitingForGo = true; });
        // Only the first broadcast is recorded. A later kick-off in the same match would otherwise
        // overwrite the frame that the timing check compares with the tap.
        match->OnBroadcastTakeKickOff.Add([this] {
            if (kickOffCalledAt < 0) kickOffCalledAt = engine::Time::frameCount();
        });
        cutScene = MyGameManager::Instance();
    }
    // The level is set through a static call and outlives the fixture, so it is put back for
    // whatever test runs next.
    void TearDown() override { engine::Log::SetMinimumLevel(engine::LogLevel::Info); }

    // Steps up to the tap screen, then taps: the go signal and the walk-out, as the tap
    // state calls them.
    void Tap() {
        // The loop ends on the first frame after which the match has asked for the go signal, with
        // five simulated seconds as the upper limit. A match that never asks fails on the next
        // line instead of looping forever.
        for (int i = 0; i < 300 && !waitingForGo; ++i) engine.StepFrame(kFrame);
        ASSERT_TRUE(waitingForGo);
        match->Instance_OnMessagedSwitchToMatchOn();
        cutScene->StratCutscenefrom1();
        cutScene->ShowkitMenuPlayer();
        cutScene->ShowkitMenuAI();
        // No frame is stepped between the go signal and this reading, so tappedAt is the frame of
        // the tap itself and frame differences measure from there.
        tappedAt = engine::Time::frameCount();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.StepFrame(kFrame);
    }
    // Finds the team by short name in the loaded data, so expectations come from the authored
    // kits, flag and name and not from copies in the test. An unknown name throws, which fails the
    // test.
    const ScriptableTeam& Authored(const std::string& shortName) const {
        for (const auto& t : DataManager::Instance()->Teams())
            if (t->ShortName() == shortName) return *t;
        throw std::runtime_error("no team " + shortName);
    }

    // Declared before the launcher, which is built from it: members are destroyed in reverse
    // order, so the launcher goes first while the engine still exists.
    engine::Engine engine;
    std::unique_ptr<MatchLauncher> launcher;
    // Both pointers only observe objects owned elsewhere; SetUp fills them in and the tests must
    // not delete them.
    MatchManager* match = nullptr;
    MyGameManager* cutScene = nullptr;
    bool waitingForGo = false;
    // Frame numbers, with -1 meaning that the event has not happened yet.
    std::int64_t tappedAt = -1, kickOffCalledAt = -1;
};

TEST_F(MatchSceneCutscene, TheCutSceneIsWiredToItsShotsPanelsCamerasAndTheControls) {
    ASSERT_NE(cutScene, nullptr);
    EXPECT_TRUE(cutScene->isSceneplaying) << "from the scene's creation";
    EXPECT_EQ(cutScene->stepscount, 0.0f);
    for (engine::GameObject* o : {cutScene->SkipButton, cutScene->MainController, cutScene->StartscenePanel,
                                  cutScene->RandomTeamDetails, cutScene->MainScene})
        ASSERT_NE(o, nullptr);
    ASSERT_NE(cutScene->MainCam, nullptr);
    EXPECT_EQ(engine::Camera::Current(), cutScene->MainCam) << "the broadcast camera until the walk-out";
    EXPECT_NE(cutScene->SkipButton->GetComponent<engine::Button>(), nullptr);
    EXPECT_TRUE(cutScene->SkipButton->transform().IsChildOf(cutScene->StartscenePanel->transform()))
        << "the skip button goes with the panel at the end";
    for (engine::GameObject* o : {cutScene->StartscenePanel, cutScene->RandomTeamDetails, cutScene->MainScene,
                                  cutScene->MainController, cutScene->SkipButton})
        EXPECT_FALSE(o->activeSelf()) << o->name() << " hidden until the walk-out shows it";
    EXPECT_NE(cutScene->MainScene->GetComponent<CutsceneStage>(), nullptr);

    engine::GameObject* shots[4] = {cutScene->Scene1, cutScene->Scene2, cutScene->Scene3, cutScene->Scene4};
    for (engine::GameObject* shot : shots) {
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(shot->transform().IsChildOf(cutScene->MainScene->transform()));
        const CutsceneShot* move = shot->GetComponent<CutsceneShot>();
        ASSERT_NE(move, nullptr) << shot->name();
        ASSERT_NE(move->camera, nullptr);
        // The shot holds its camera as a transform, so the component has to be fetched through
        // that transform's game object.
        const engine::Camera* camera = move->camera->gameObject().GetComponent<engine::Camera>();
        ASSERT_NE(camera, nullptr);
        EXPECT_GT(camera->depth, cutScene->MainCam->depth) << "a shot's camera draws over the broadcast one";
        EXPECT_FLOAT_EQ(move->duration, MyGameManager::kShotSeconds);
    }
    // Three shots show the teams, eleven a side; the flags by the tunnel and in the stands.
    EXPECT_EQ(cutScene->playerKitmesh.size(), 33u);
    EXPECT_EQ(cutScene->AIKitmesh.size(), 33u);
    EXPECT_GE(cutScene->PlayerFlagsMeshes.size(), 3u);
    EXPECT_GE(cutScene->AIFlagsMeshes.size(), 3u);
    // Pooling both lists in a set exposes any repeat. One figure shared by the two slots, or
    // listed twice in one, would leave 65 entries instead of 66.
    std::set<const FigureRenderer*> distinct(cutScene->playerKitmesh.begin(), cutScene->playerKitmesh.end());
    for (const FigureRenderer* f : cutScene->AIKitmesh) distinct.insert(f);
    EXPECT_EQ(distinct.size(), 66u) << "no figure in both slots";
}

TEST_F(MatchSceneCutscene, EachShotShowsThroughItsOwnCameraAndTheKickOffFollowsTheEnd) {
    Tap();
    engine::GameObject* shots[4] = {cutScene->Scene1, cutScene->Scene2, cutScene->Scene3, cutScene->Scene4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("shot " + std::to_string(i + 1));
        // Each shot is sampled in its middle: frames 150, 450, 750 and 1050 after the tap, for
        // shots that change every 300 frames. A cut landing a frame early or late does not disturb
        // these checks.
        Step(150);
        EXPECT_EQ(cutScene->CurrentShot(), i + 1);
        const engine::Camera* current = engine::Camera::Current();
        ASSERT_NE(current, nullptr);
        // Compares addresses, so the current camera must be the very one this shot refers to, not
        // just one placed alike.
        EXPECT_EQ(&current->transform(), shots[i]->GetComponent<CutsceneShot>()->camera);
        EXPECT_FALSE(cutScene->MainCam->enabled());
        EXPECT_TRUE(CutsceneStage::HidesMatchFootballers());
        EXPECT_LT(kickOffCalledAt, 0) << "the kick-off waits";
        Step(150);
    }
    EXPECT_FALSE(cutScene->isSceneplaying);
    EXPECT_EQ(engine::Camera::Current(), cutScene->MainCam);
    EXPECT_FALSE(CutsceneStage::HidesMatchFootballers());
    // The kick-off may come slightly after the last shot ends, so a few frames are allowed before
    // it is looked for.
    Step(3);
    ASSERT_GE(kickOffCalledAt, 0);
    // Four shots of 300 frames make 1200, and the kick-off must fall between 1198 and 1202 frames
    // after the tap.
    EXPECT_NEAR(static_cast<double>(kickOffCalledAt - tappedAt), 20.0 * 60.0, 2.0);
}

TEST_F(MatchSceneCutscene, WithoutTheApplicationTheFiguresAndFlagsWearTheMatchsKits) {
    // A match started by the launcher has no application controller: the walk-out dresses
    // its slots from the teams the match was handed (the computer's side is the away team).
    Tap();
    const ScriptableTeam& away = Authored("GMV");
    const ScriptableTeam& home = Authored("HRV");
    // The optional is dereferenced for every figure below, so a missing preview kit has to stop
    // the test here.
    ASSERT_TRUE(away.Kits()[1].PreviewCharacterKit().has_value());
    // The player lists are expected to carry the away side and the AI lists the home side, for
    // figures and flags alike.
    for (const FigureRenderer* f : cutScene->playerKitmesh) EXPECT_EQ(f->kit, *away.Kits()[1].PreviewCharacterKit());
    for (const FigureRenderer* f : cutScene->AIKitmesh) EXPECT_EQ(f->kit, *home.Kits()[0].PreviewCharacterKit());
    for (const FlagRenderer* f : cutScene->PlayerFlagsMeshes) EXPECT_EQ(f->flag, away.Flag());
    for (const FlagRenderer* f : cutScene->AIFlagsMeshes) EXPECT_EQ(f->flag, home.Flag());
    // The match-up card in the last shot names both.
    Step(60 * 16);
    ASSERT_TRUE(cutScene->RandomTeamDetails->activeSelf());
    // A set ignores order and repeats, so the card may show a name more than once, but a third
    // name or a missing one fails. Entries without a name label are skipped.
    std::set<std::string> names;
    for (const auto* info : cutScene->RandomTeamDetails->GetComponentsInChildren<OpponentTeamPrematchInformation>())
        if (info->name) names.insert(info->name->text());
    EXPECT_EQ(names, (std::set<std::string>{away.Name(), home.Name()}));
}

TEST_F(MatchSceneCutscene, TheWalkersWalkTheCartRollsAndTheRigKeepsOverTheBall) {
    Tap();
    // Shot 1: the leaders come out of the tunnel at a walk.
    const walkforward* leader = nullptr;
    // Keeps the first walker found and passes over the rest.
    for (auto* w : cutScene->Scene1->GetComponentsInChildren<walkforward>()) leader = leader ? leader : w;
    ASSERT_NE(leader, nullptr);
    const engine::Vec3 start = leader->transform().position();
    Step(120);
    // 120 frames are two seconds, so a walker with a speed of 1.5 should be 3 units from its
    // start.
    EXPECT_NEAR((leader->transform().position() - start).magnitude(), leader->speed * 2.0f, 0.05f);
    // Shot 2: the cart's wheels turn as it rolls.
    Step(60 * 4);
    const WheelRotator* wheels = cutScene->Scene2->GetComponentInChildren<WheelRotator>();
    ASSERT_NE(wheels, nullptr);
    ASSERT_FALSE(wheels->wheels.empty());
    const engine::Quat before = wheels->wheels[0]->localRotation();
    Step(5);
    EXPECT_GT(engine::Quat::Angle(before, wheels->wheels[0]->localRotation()), 1.0f);
    // The rig over the pitch follows the ball at its own height.
    const followball* rig = engine::FindObjectOfType<followball>(false);
    ASSERT_NE(rig, nullptr);
    Ball::Instance()->SetPosition({7.0f, 0.0f, -12.0f});
    Step(1);
    // The ball was put at height 0, so matching x and z while y stays above 20 shows that the rig
    // follows across the pitch without taking the ball's height.
    EXPECT_NEAR(rig->transform().position().x, 7.0f, 1e-3f);
    EXPECT_NEAR(rig->transform().position().z, -12.0f, 1e-3f);
    EXPECT_GT(rig->transform().position().y, 20.0f);
}

TEST_F(MatchSceneCutscene, TheScenesBoardsScrollAndItsOnlineAdvertIsHiddenOffline) {
    const std::vector<AdsMover*> boards = engine.scenes().FindObjectsOfType<AdsMover>(false);
    ASSERT_GE(boards.size(), 4u) << "the boards round the pitch";
    Step(60);
    for (const AdsMover* b : boards) {
        ASSERT_NE(b->rend, nullptr);
        EXPECT_EQ(b->rend->material.mainTexture, "adverts");
        // The expected offset is the engine's running time multiplied by the board's speed, read
        // from the clock because the 60 frames stepped here need not be all the time that has
        // passed.
        EXPECT_NEAR(b->rend->material.GetTextureOffset(engine::Material::kMainTexture).x,
                    static_cast<float>(engine::Time::time()) * b->scrollSpeed, 1e-5f);
    }
    const checkingNet* net = engine::FindObjectOfType<checkingNet>(false);
    ASSERT_NE(net, nullptr);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(net->Ads.empty());
    for (const engine::GameObject* ad : net->Ads) EXPECT_FALSE(ad->activeSelf());
    // One banner of the stand is up, and the grass is mown in stripes.
    int shownSets = 0;
    for (const Randomshow* r : engine.scenes().FindObjectsOfType<Randomshow>(false)) {
        if (r->isGround) {
            ASSERT_NE(r->Ground, nullptr);
            EXPECT_EQ(r->Ground->material.mainTexture, "grass-bands");
            continue;
        }
        int shown = 0;
        // Each active object adds one, so a set with none or two showing fails the check for
        // exactly one.
        for (const engine::GameObject* o : r->objecttoshow) shown += o->activeSelf();
        EXPECT_EQ(shown, 1);
        ++shownSets;
    }
    // Ground entries skip the count, so this proves that at least one banner set was really
    // checked.
    EXPECT_GE(shownSets, 1);
}

}  // namespace

// The walk-out cut-scene in a small scene built in code: the step table shot by shot, the
// skip button's rules, the camera and the touch controls, the walk-out music, dressing the
// figures and flags in the two slots' kits, and the shots' camera moves. Fixed 60 Hz steps;
// no window, no sound card.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rendering.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/SoundTableLoader.h"
#include "game/Fixtures/PreviewCharacters.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Shell/CutsceneShot.h"
#include "game/Shell/FigureRenderer.h"
#include "game/Shell/FlagRenderer.h"
#include "game/Shell/MyGameManager.h"
#include "game/Shell/OnScreenControls.h"
#include "game/Shell/SceneScripts/walkforward.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
// Five seconds at 60 frames a second, the length of one shot.
constexpr int kShotFrames = 300;

// What the cut-scene shows at a moment.
struct Showing {
    // 0 before the start, 1 to 4 during the shots and 5 once the cut-scene is over.
    int stepscount;
    // Already true before the start, so it tells "not over yet" rather than "running";
    // IsSequenceRunning tells whether the shots are advancing.
    bool playing;
    int shot;  // the one active shot, 0 when none, -1 when several
    bool mainCamera, mainScene, panel, details, skip, controls;
    // Compares field by field, so a single EXPECT_EQ on Now() checks the whole visible state and a
    // stray panel or button fails it too.
    bool operator==(const Showing&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. Flags that
// are off are left out.
void PrintTo(const Showing& s, std::ostream* os) {
    *os << "{steps " << s.stepscount << (s.playing ? " playing" : " over") << ", shot " << s.shot
        << (s.mainCamera ? ", main camera" : "") << (s.mainScene ? ", set" : "") << (s.panel ? ", panel" : "")
        << (s.details ? ", team details" : "") << (s.skip ? ", skip" : "") << (s.controls ? ", controls" : "") << "}";
}

// Before, during shots 1 to 4, and after.
const Showing kBefore{0, true, 0, true, false, false, false, false, false};
// The skip button is still hidden in the first shot and shows from the second on; the team details
// show in the fourth alone.
const Showing kShot1{1, true, 1, false, true, true, false, false, false};
const Showing kShot2{2, true, 2, false, true, true, false, true, false};
const Showing kShot3{3, true, 3, false, true, true, false, true, false};
const Showing kShot4{4, true, 4, false, true, true, true, true, false};
// The skip button lives on the panel, so it goes with it.
const Showing kOver{5, false, 0, true, false, false, false, false, true};

// Builds the set, the shots, the interface and a MyGameManager wired to them, afresh for each
// test. Tests drive it with StratCutscenefrom1, SkipButtonPressed and Step, then compare Now()
// with the expected states above.
class CutsceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL's dummy driver needs no sound card. It is chosen before the SoundManager is created,
        // and the tests can still ask whether a sound is playing.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        input = &engine.EmplaceModule<engine::Input>();
        touch = &input->EmplaceSource<engine::TouchControls>();
        input->SetTouchControls(touch);
        // Switched on here so that finding them off before the cut-scene ends means something: the
        // scene must have turned them off.
        touch->SetEnabled(true);

        scene = &engine.scenes().CreateScene("GameOnScene");
        scene->BeginBuild();
        sound = &scene->CreateGameObject("SoundManager")
                     .AddComponent<SoundManager>(LoadSoundTable(engine::AssetPath("data/sounds.json")));
        GameObject& cameraObject = scene->CreateGameObject("Main Camera");
        mainCam = &cameraObject.AddComponent<engine::Camera>();

        mainScene = &Hidden("MainScene");
        for (int i = 0; i < 4; ++i) {
            shots[i] = &scene->CreateGameObject("Scene" + std::to_string(i + 1), &mainScene->transform());
            // Each shot is inactive itself and also sits under the inactive MainScene, so both
            // must be activated before it shows.
            shots[i]->SetActive(false);
        }
        // Shot 1: a camera that pulls back along z in front of a walker.
        GameObject& shotCamera = scene->CreateGameObject("Camera", &shots[0]->transform());
        shotCamera.AddComponent<engine::Camera>().depth = 1;
        walker = &scene->CreateGameObject("Walker", &shots[0]->transform());
        walker->transform().SetLocalPosition({0, 0, -10});
        // At 1.2 m/s from z -10 the walker covers 3 m in half a shot and reaches z -7.
        walker->AddComponent<walkforward>().speed = 1.2f;
        // The camera and the point it looks at both travel 6 m along z. Without easing the
        // progress is linear, so half the time gives exactly half the way, which the camera test
        // relies on.
        CutsceneShot& move = shots[0]->AddComponent<CutsceneShot>();
        move.camera = &shotCamera.transform();
        move.fromPosition = {0, 1.5f, 0};
        move.toPosition = {0, 1.5f, 6};
        move.fromLookAt = {0, 1.5f, -10};
        move.toLookAt = {0, 1.5f, -4};
        move.ease = false;
        shotMove = &move;

        panel = &Hidden("StartscenePanel");
        // A child of the panel: its own active flag may stay on while a hidden panel hides it.
        skip = &scene->CreateGameObject("SkipButton", &panel->transform());
        skipButton = &skip->AddComponent<engine::Button>();
        skip->SetActive(false);
        details = &Hidden("RandomTeamDetails");
        controls = &Hidden("MainController");
        controls->AddComponent<OnScreenControls>();

        // Index 0 is the player side and index 1 the AI side, with two figures and two flags each,
        // so a loop that dressed just the first one would be caught.
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 2; ++i) {
                GameObject& f = scene->CreateGameObject("Figure", &mainScene->transform());
                figures[side].push_back(&f.AddComponent<FigureRenderer>());
                GameObject& flag = scene->CreateGameObject("Flag", &mainScene->transform());
                flags[side].push_back(&flag.AddComponent<FlagRenderer>());
            }

        GameObject& manager = scene->CreateGameObject("MyGameManager");
        cutScene = &manager.AddComponent<MyGameManager>();
        cutScene->SkipButton = skip;
        cutScene->MainController = controls;
        cutScene->StartscenePanel = panel;
        cutScene->RandomTeamDetails = details;
        cutScene->MainScene = mainScene;
        cutScene->Scene1 = shots[0];
        cutScene->Scene2 = shots[1];
        cutScene->Scene3 = shots[2];
        cutScene->Scene4 = shots[3];
        cutScene->MainCam = mainCam;
        cutScene->playerKitmesh = figures[0];
        cutScene->AIKitmesh = figures[1];
        cutScene->PlayerFlagsMeshes = flags[0];
        cutScene->AIFlagsMeshes = flags[1];
        scene->EndBuild();
        // One frame passes before a test begins. It comes before StratCutscenefrom1, so it does
        // not count towards the first shot.
        Step(1);
    }

    GameObject& Hidden(const std::string& name) {
        GameObject& o = scene->CreateGameObject(name);
        o.SetActive(false);
        return o;
    }

    void Step(int frames) { engine.RunFrames(frames, kFrame); }

    Showing Now() const {
        int shot = 0;
        // The first active shot gives its number and a further one turns the result into -1. Shots
        // 2 and 4 together, for example, give 2 and then -1.
        for (int i = 0; i < 4; ++i)
            if (shots[i]->activeInHierarchy()) shot = shot == 0 ? i + 1 : -1;
        // The skip button is read with activeInHierarchy, because it counts as hidden when its
        // panel is. The other objects are read by their own flag.
        return {static_cast<int>(cutScene->stepscount),
                cutScene->isSceneplaying,
                shot,
                mainCam->enabled(),
                mainScene->activeSelf(),
                panel->activeSelf(),
                details->activeSelf(),
                skip->activeInHierarchy(),
                controls->activeSelf()};
    }

    // Frames from now until the cut-scene has ended (or -1 within `limit`).
    int FramesToEnd(int limit = 60 * 30) {
        // The state is checked before stepping, so a cut-scene that is already over gives 0. The
        // default limit of 30 s leaves 10 s beyond the full length of four shots.
        for (int f = 0; f <= limit; ++f) {
            if (!cutScene->isSceneplaying) return f;
            Step(1);
        }
        return -1;
    }

    bool Playing(int id) const { return sound->GetAudioSource(id).second->IsPlaying(); }

    // Holds the modules and the scene that the raw pointers below refer to, so those are valid
    // only as long as the fixture lives.
    engine::Engine engine;
    engine::Input* input = nullptr;
    engine::TouchControls* touch = nullptr;
    engine::Scene* scene = nullptr;
    SoundManager* sound = nullptr;
    engine::Camera* mainCam = nullptr;
    GameObject* mainScene = nullptr;
    std::array<GameObject*, 4> shots{};
    GameObject* walker = nullptr;
    CutsceneShot* shotMove = nullptr;
    GameObject* panel = nullptr;
    GameObject* skip = nullptr;
    engine::Button* skipButton = nullptr;
    GameObject* details = nullptr;
    GameObject* controls = nullptr;
    std::vector<FigureRenderer*> figures[2];
    std::vector<FlagRenderer*> flags[2];
    MyGameManager* cutScene = nullptr;
};

// ---------------------------------------------------------------- the step table

TEST_F(CutsceneTest, EachShotLastsFiveSecondsAndShowsWhatItsStepSays) {
    EXPECT_EQ(Now(), kBefore);
    EXPECT_EQ(MyGameManager::Instance(), cutScene);
    EXPECT_FALSE(touch->enabled()) << "the touch controls wait for the end of the cut-scene";
    EXPECT_FALSE(Playing(MyGameManager::kWalkOutThemeSoundId));

    // The start takes effect within the call: the state, the music and the current camera are
    // checked with no frame in between.
    cutScene->StratCutscenefrom1();
    EXPECT_EQ(Now(), kShot1) << "the first shot shows at once";
    EXPECT_TRUE(Playing(MyGameManager::kWalkOutThemeSoundId)) << "the walk-out music";
    EXPECT_EQ(engine::Camera::Current(), shots[0]->GetComponentInChildren<engine::Camera>());

    // Frame by frame at the edges: one frame short of 5 s the shot still shows.
    const std::array<Showing, 4> next{kShot2, kShot3, kShot4, kOver};
    const std::array<Showing, 4> current{kShot1, kShot2, kShot3, kShot4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("shot " + std::to_string(i + 1));
        // 299 frames leave the shot showing and the 300th brings the next, so a change one frame
        // early or late fails.
        Step(kShotFrames - 1);
        EXPECT_EQ(Now(), current[static_cast<std::size_t>(i)]);
        Step(1);
        EXPECT_EQ(Now(), next[static_cast<std::size_t>(i)]);
    }
    EXPECT_TRUE(touch->enabled()) << "the touch controls come with the end";
    EXPECT_EQ(engine::Camera::Current(), mainCam);
    EXPECT_FALSE(cutScene->IsSequenceRunning());
    Step(kShotFrames);
    EXPECT_EQ(Now(), kOver) << "and it stays over";
}

TEST_F(CutsceneTest, StartingAgainPlaysFromTheFirstShotForTheWholeTwentySeconds) {
    cutScene->StratCutscenefrom1();
    // 630 frames are two whole shots plus 30 frames of the third.
    Step(kShotFrames * 2 + 30);
    ASSERT_EQ(Now(), kShot3);
    cutScene->StratCutscenefrom1();
    EXPECT_EQ(Now(), kShot1);
    // The full 1200 frames must follow. If the first run were still counting, its third shot would
    // end after another 270 frames and cut this one short.
    EXPECT_EQ(FramesToEnd(), 4 * kShotFrames);
}

// ---------------------------------------------------------------- skipping

struct SkipCase {
    // Also becomes part of the test's name, where GoogleTest accepts letters and digits but no
    // spaces.
    const char* name;
    int skipAtFrame;  // after the start
    Showing afterSkip;
    // Counted after the skip, so it covers whole shots only: what was left of the skipped shot is
    // dropped, not added to the next.
    int framesToEnd;  // from the skip
};
void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class CutsceneSkipTest : public CutsceneTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(CutsceneSkipTest, SkippingGoesOnWithTheNextShotForItsWholeFiveSeconds) {
    const SkipCase& c = GetParam();
    cutScene->StratCutscenefrom1();
    Step(c.skipAtFrame);
    cutScene->SkipButtonPressed();
    EXPECT_EQ(Now(), c.afterSkip);
    EXPECT_EQ(FramesToEnd(), c.framesToEnd);
    EXPECT_EQ(Now(), kOver);
}

// The frames fall inside the named shots: 360 is 60 frames into the second, 610 is 10 into the
// third and 1100 is 200 into the fourth. LateInShot1 skips one frame before the change was due;
// the second shot must still get its full 300 frames, untouched by the change that was pending.
INSTANTIATE_TEST_SUITE_P(Shots, CutsceneSkipTest,
                         ::testing::Values(
                             // The rest of the cut-scene still takes 15 s.
                             SkipCase{"DuringShot1", 120, kShot2, 3 * kShotFrames},
                             SkipCase{"LateInShot1", kShotFrames - 1, kShot2, 3 * kShotFrames},
                             SkipCase{"DuringShot2", kShotFrames + 60, kShot3, 2 * kShotFrames},
                             SkipCase{"DuringShot3", 2 * kShotFrames + 10, kShot4, kShotFrames},
                             // The last shot ends at once.
                             SkipCase{"DuringShot4", 3 * kShotFrames + 200, kOver, 0}),
                         [](const ::testing::TestParamInfo<SkipCase>& p) { return p.param.name; });

TEST_F(CutsceneTest, SkippingTwiceInARowSkipsTwoShots) {
    cutScene->StratCutscenefrom1();
    Step(30);
    cutScene->SkipButtonPressed();
    // No frame runs between the two presses, so the second one must already act on shot 2. Shots 3
    // and 4 remain, 600 frames.
    cutScene->SkipButtonPressed();
    EXPECT_EQ(Now(), kShot3);
    EXPECT_EQ(FramesToEnd(), 2 * kShotFrames);
}

TEST_F(CutsceneTest, SkippingBeforeTheStartOrAfterTheEndDoesNothing) {
    cutScene->SkipButtonPressed();
    EXPECT_EQ(Now(), kBefore);
    EXPECT_FALSE(cutScene->IsSequenceRunning());
    // 1500 frames are longer than the whole cut-scene, so a sequence started by mistake would have
    // reached its end and shown up in Now().
    Step(kShotFrames * 5);
    EXPECT_EQ(Now(), kBefore) << "nothing was started";

    cutScene->StratCutscenefrom1();
    ASSERT_EQ(FramesToEnd(), 4 * kShotFrames);
    cutScene->SkipButtonPressed();
    EXPECT_EQ(Now(), kOver);
    EXPECT_FALSE(cutScene->IsSequenceRunning());
    Step(kShotFrames * 2);
    EXPECT_EQ(Now(), kOver);
}

TEST_F(CutsceneTest, TheScenesSkipButtonSkipsOnceItShows) {
    cutScene->StratCutscenefrom1();
    // Click reports whether the press was taken; a hidden button refuses it and the shot goes on.
    EXPECT_FALSE(skipButton->Click()) << "hidden during the first shot";
    EXPECT_EQ(Now(), kShot1);
    Step(kShotFrames + 10);
    ASSERT_EQ(Now(), kShot2);
    // The test attaches no handler to the button itself, so reaching shot 3 shows that the scene's
    // own wiring leads the press to the cut-scene.
    EXPECT_TRUE(skipButton->Click());
    EXPECT_EQ(Now(), kShot3);
}

// ---------------------------------------------------------------- the controls

TEST_F(CutsceneTest, TheTouchControlsFollowTheirObjectOnceTheCutSceneHasShownThem) {
    cutScene->StratCutscenefrom1();
    Step(kShotFrames);
    EXPECT_FALSE(touch->enabled());
    // From shot 2, three presses lead through shots 3 and 4 to the end.
    cutScene->SkipButtonPressed();
    cutScene->SkipButtonPressed();
    cutScene->SkipButtonPressed();
    ASSERT_EQ(Now(), kOver);
    EXPECT_TRUE(touch->enabled());
    // A menu over the match hides them, play shows them again.
    controls->SetActive(false);
    // Checked without a step, so the touch controls must change together with their object and not
    // on the next frame.
    EXPECT_FALSE(touch->enabled());
    controls->SetActive(true);
    EXPECT_TRUE(touch->enabled());
}

// ---------------------------------------------------------------- the shots

TEST_F(CutsceneTest, AShotsCameraMovesByGameTimeAndStartsOverEachTimeTheShotShows) {
    engine::Transform& camera = *shotMove->camera;
    cutScene->StratCutscenefrom1();
    EXPECT_NEAR(camera.position().z, 0.0f, 1e-4f);
    // 150 frames are 2.5 s, half of the shot.
    Step(150);
    // Half way: half way along, still looking at the walker's line.
    EXPECT_NEAR(camera.position().z, 3.0f, 1e-3f);
    EXPECT_NEAR(camera.position().y, 1.5f, 1e-4f);
    // Half way, the camera is at z 3 and looks at z -7 at the same height, so its forward points
    // straight along -z.
    EXPECT_LT(camera.forward().z, -0.99f) << "looking back at the walkers";
    // The tolerance of 0.05 m allows for about two frames of walking at 0.02 m each.
    EXPECT_NEAR(walker->transform().localPosition().z, -10.0f + 1.2f * 2.5f, 0.05f);

    // Nothing moves while the game time stands still.
    engine::Time::SetTimeScale(0.0f);
    const Vec3 held = camera.position();
    Step(60);
    EXPECT_NEAR((camera.position() - held).magnitude(), 0.0f, 1e-5f);
    // The scale is set through a static call and not through this fixture's engine, so it goes
    // back to 1 before the test moves on.
    engine::Time::SetTimeScale(1.0f);

    // Shown again, the shot starts over: the camera and the walker where the scene put them.
    cutScene->StratCutscenefrom1();
    // The restart comes while shot 1 is still showing, with the camera at z 3 and the walker near
    // -7. Both must be back at once, before any frame runs.
    EXPECT_NEAR(camera.position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(walker->transform().localPosition().z, -10.0f, 1e-4f);
}

// ---------------------------------------------------------------- the kits

class CutsceneDressTest : public CutsceneTest {
protected:
    void SetUp() override {
        // Must run first: the lines below use the scene and the cut-scene it creates.
        CutsceneTest::SetUp();
        GameObject& app = scene->CreateGameObject("GameManager");
        controller = &app.AddComponent<GameManager>();
        teams = preview_test::TwoTeams();
        teams[0]->SetFlag({"flag_RED", "flag", preview_test::Rgb(200, 30, 40), preview_test::Rgb(255, 255, 255), ""});
        teams[1]->SetFlag({"flag_BLU", "flag", preview_test::Rgb(25, 70, 200), preview_test::Rgb(250, 220, 40), ""});
        controller->TeamsData = teams;
        // As the selection screens leave it: Blue Town in its second kit for the computer,
        // Red Rovers in their first for the player.
        controller->SelectedCpuTeamId = 1;
        // Kit ids are indices into the team's kits, so 1 is the second kit and 0 the first.
        controller->SelectedCpuTeamKitId = 1;
        controller->SelectedUserTeamId = 0;
        controller->SelectedUserTeamKitId = 0;
        controller->CpuTeamMatchDayTeam = teams[1];
        controller->UserTeamMatchDayTeam = teams[0];
        // The GameManager is created after the scene was built, so the cut-scene is handed it
        // directly.
        cutScene->_gameManager = controller;
    }
    GameManager* controller = nullptr;
    std::vector<std::shared_ptr<ScriptableTeam>> teams;
};

// The sides are crossed: ShowkitMenuPlayer dresses playerKitmesh from the computer's slot, here
// team 1 in kit 1, and ShowkitMenuAI dresses AIKitmesh from the user's slot, team 0 in kit 0.
// Swapping the slots would put the wrong team on both sides.
TEST_F(CutsceneDressTest, TheCpuSlotsKitAndFlagGoOnThePlayerSideAndTheUsersOnTheAISide) {
    cutScene->ShowkitMenuPlayer();
    cutScene->ShowkitMenuAI();
    const ScriptableTeam& cpu = *teams[1];
    const ScriptableTeam& user = *teams[0];
    for (FigureRenderer* f : figures[0]) EXPECT_EQ(f->kit, *cpu.Kits()[1].PreviewCharacterKit());
    for (FigureRenderer* f : figures[1]) EXPECT_EQ(f->kit, *user.Kits()[0].PreviewCharacterKit());
    for (FlagRenderer* f : flags[0]) EXPECT_EQ(f->flag, cpu.Flag());
    for (FlagRenderer* f : flags[1]) EXPECT_EQ(f->flag, user.Flag());
}

TEST_F(CutsceneDressTest, AKitWithoutAPreviewLookIsLoggedAndLeavesTheFiguresKitsButNotTheFlags) {
    // Red Rovers' second kit has no look for the preview characters.
    controller->SelectedUserTeamKitId = 1;
    // A copy taken before the call. One is enough for both figures, as neither has been dressed
    // yet.
    const KitLook before = figures[1][0]->kit;
    // Has to exist before ShowkitMenuAI runs in order to catch its message, which names the kit by
    // index and the team by its short code.
    engine::LogCapture capture;
    cutScene->ShowkitMenuAI();
    EXPECT_TRUE(capture.Contains("The Kits[1].PreviewPlayerKit for the RED team is missing."));
    for (FigureRenderer* f : figures[1]) EXPECT_EQ(f->kit, before);
    // The flag does not depend on the kit's look, so it is still put up after the kit was found
    // missing.
    for (FlagRenderer* f : flags[1]) EXPECT_EQ(f->flag, teams[0]->Flag());
}

}  // namespace

// The decorative scene scripts (the billboard among them) and the advertising gateway, each in a small scene built in
// code: scrolling adverts, a rig over the ball, walkers, wheels, the random scenery, the
// team panel, the online-only placeholders and overlay, the interstitials. Fixed 60 Hz
// steps; the network is unreachable unless a test stands in for a device that is online.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/services/AppServices.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rendering.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UIRectTransform.h"
#include "engine/ui/UIWidgets.h"
#include "game/Fixtures/PreviewCharacters.h"
#include "game/Managers/GameManager.h"
#include "game/Scene/GameComponents.h"
#include "game/Shell/AdsManager.h"
#include "game/Shell/BillBoard.h"
#include "game/Shell/CameraController.h"
#include "game/Shell/SceneScripts/AdsMover.h"
#include "game/Shell/SceneScripts/OpponentTeamPrematchInformation.h"
#include "game/Shell/SceneScripts/Randomshow.h"
#include "game/Shell/SceneScripts/ShowInterstialNow.h"
#include "game/Shell/SceneScripts/WheelRotator.h"
#include "game/Shell/SceneScripts/checkingNet.h"
#include "game/Shell/SceneScripts/followball.h"
#include "game/Shell/SceneScripts/walkforward.h"
#include "game/Shell/UIHandler.h"
#include "game/UI/ImageLookView.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// One step is a sixtieth of a second, so durations below are written as step counts: 60 steps are
// 1 s, and 119 steps stop one frame short of 2 s.
constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest builds a new fixture object for each test, so every test starts with its own engine
// and a scene holding only what it makes. State set through static calls, such as the network
// override and the time scale, is not part of the fixture and has to be put back by hand.
class SceneScriptsTest : public ::testing::Test {
protected:
    // The override is set through a static call and would otherwise carry over into whichever test
    // runs next. Passing nullopt takes it away, even after a failed assertion.
    void TearDown() override { engine::AppServices::OverrideNetworkReachable(std::nullopt); }

    // Without a parent the object is created at the top of the scene. The scene hands back a
    // reference, so callers keep no ownership.
    GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
        return scene.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    }
    void Step(int frames, float dt = kFrame) { engine.RunFrames(frames, dt); }
    // How many lines of the log, written while `act` runs, contain `fragment`.
    static int Logged(const engine::LogCapture& capture, const std::string& fragment) {
        int n = 0;
        // The comparison gives 0 or 1, so a line that holds the fragment twice still counts once.
        for (const auto& line : capture.Lines()) n += line.text.find(fragment) != std::string::npos;
        return n;
    }

    // The engine must stay declared before the scene: members are initialised in declaration
    // order, and the scene reference is obtained from this engine.
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("GameOnScene");
};

// ---------------------------------------------------------------- moving things

TEST_F(SceneScriptsTest, AdvertsScrollTheirMainTextureByGameTimeAndStopWithIt) {
    GameObject& board = Make("Board");
    auto& rend = board.AddComponent<engine::MeshRenderer>();
    auto& mover = board.AddComponent<AdsMover>();
    EXPECT_FLOAT_EQ(mover.scrollSpeed, 0.5f);
    mover.scrollSpeed = 0.25f;
    // One step is enough for the mover to find the renderer on its own object; the test never
    // assigns `rend`.
    Step(1);
    EXPECT_EQ(mover.rend, &rend) << "found at start";
    // With the first step this makes 120 frames, or 2 s, and 2 s at 0.25 per second gives an
    // offset of 0.5.
    Step(119);
    const engine::TextureOffset at2 = rend.material.GetTextureOffset(engine::Material::kMainTexture);
    // The offset is compared closely with the engine's own clock, and more loosely with the
    // nominal 0.5, because the clock is a sum of 120 rounded steps.
    EXPECT_NEAR(at2.x, static_cast<float>(engine::Time::time()) * 0.25f, 1e-5f);
    EXPECT_NEAR(at2.x, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(at2.y, 0.0f);
    EXPECT_EQ(rend.material.GetTextureOffset("_BumpMap"), (engine::TextureOffset{})) << "only the main texture";

    // With a scale of zero the frames still run but game time stands still, so a mover that
    // counted frames or real time would drift here.
    engine::Time::SetTimeScale(0.0f);
    Step(60);
    EXPECT_NEAR(rend.material.GetTextureOffset(engine::Material::kMainTexture).x, at2.x, 1e-6f) << "paused";
    // TearDown does not touch the time scale, so the test restores it itself.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SceneScriptsTest, TheRigOverTheBallFollowsItOnTheGroundPlaneAtItsOwnHeight) {
    GameObject& ball = Make("Ball");
    GameObject& rig = Make("SpiderCam");
    // The starting x and z match none of the ball positions below, so a rig that never moved would
    // fail. The height of 27 is set only here and has to survive every step.
    rig.transform().SetPosition({3, 27, -4});
    rig.AddComponent<followball>().Football = &ball;
    for (const Vec3& at : {Vec3(0, 0, 0), Vec3(12.5f, 3.2f, -30), Vec3(-28, 0.11f, 44)}) {
        ball.transform().SetPosition(at);
        // A single step has to bring the rig exactly over the ball, which rules out any smoothing
        // or lag.
        Step(1);
        const Vec3 p = rig.transform().position();
        EXPECT_FLOAT_EQ(p.x, at.x);
        EXPECT_FLOAT_EQ(p.z, at.z);
        EXPECT_FLOAT_EQ(p.y, 27.0f) << "a ball in the air does not lift it";
    }
}

// A billboard faces the match camera each frame wherever the camera goes: the camera
// controller's object when there is one, else the object tagged as the main camera.
TEST_F(SceneScriptsTest, ABillboardFacesTheMatchCameraEveryFrameAndOnlyWhileActive) {
    // The dot product of two unit vectors is the cosine of the angle between them: 1 means the
    // board points straight at the camera. The bound of 0.9999 used below allows about 0.8
    // degrees.
    auto facing = [](const GameObject& board, const GameObject& camera) {
        const Vec3 toCamera = (camera.transform().position() - board.transform().position()).normalized();
        return Vec3::Dot(board.transform().forward(), toCamera);
    };
    GameObject& mainCamera = Make("Main Camera");
    mainCamera.SetTag("MainCamera");
    mainCamera.transform().SetPosition({26, 20, 0});
    GameObject& footballer = Make("Footballer");
    footballer.transform().SetPosition({-3, 0, 12});
    // The parent is turned away from the world axes, so the plate can only face the camera if its
    // world rotation is set and not merely its local one.
    footballer.transform().SetRotation(engine::Quat::Euler(0, 200, 0));
    GameObject& plate = Make("NamePlate", &footballer);
    plate.transform().SetLocalPosition({0, 2.3f, 0});
    plate.AddComponent<BillBoard>();
    GameObject& asleep = Make("Asleep", &footballer);
    asleep.AddComponent<BillBoard>();
    // Switched off before the first step, so its billboard never gets an active frame.
    asleep.SetActive(false);
    // The local rotation is kept because the footballer turns later, which would change the world
    // rotation of an untouched child as well.
    const engine::Quat asleepWas = asleep.transform().localRotation();

    // The plate hangs at (-3, 2.3, 12). The third camera position is close and almost level with
    // it, the last is nearly overhead, so the board has to pitch as well as turn.
    for (const Vec3& at : {Vec3(26, 20, 0), Vec3(26, 20, -30), Vec3(-8, 3, 12), Vec3(0, 40, 12.5f)}) {
        mainCamera.transform().SetPosition(at);
        Step(1);
        EXPECT_GT(facing(plate, mainCamera), 0.9999f) << at.x << " " << at.y << " " << at.z;
    }
    // The footballer turns and runs; the plate keeps facing the camera.
    footballer.transform().SetRotation(engine::Quat::Euler(0, 35, 0));
    // Moving and turning the parent carries the plate along, so the rotation from the previous
    // frame no longer fits and must be worked out again.
    footballer.transform().SetPosition({10, 0, -20});
    Step(1);
    EXPECT_GT(facing(plate, mainCamera), 0.9999f);
    EXPECT_EQ(asleep.transform().localRotation(), asleepWas) << "an inactive widget is left alone";

    // The camera controller's object is the match camera.
    GameObject& broadcast = Make("Broadcast");
    broadcast.transform().SetPosition({30, 15, 40});
    broadcast.AddComponent<CameraController>()._canAutoFollowTarget = false;
    Step(1);
    EXPECT_GT(facing(plate, broadcast), 0.9999f);
}

TEST_F(SceneScriptsTest, WalkersWalkAlongTheirOwnFacingAtTheirSpeed) {
    GameObject& walker = Make("Walker");
    walker.transform().SetPosition({1, 0, 2});
    walker.transform().SetRotation(engine::Quat::Euler(0, 90, 0));  // facing +x
    walker.AddComponent<walkforward>().speed = 1.4f;
    // 120 frames are 2 s, so the walker covers 1.4 * 2 = 2.8 and ends at x = 3.8. The z and y
    // checks make sure that none of the movement goes along the world's forward axis or upwards.
    Step(120);
    const Vec3 p = walker.transform().position();
    EXPECT_NEAR(p.x, 1.0f + 1.4f * 2.0f, 1e-3f);
    EXPECT_NEAR(p.z, 2.0f, 1e-4f);
    EXPECT_NEAR(p.y, 0.0f, 1e-6f);
    // Half the frame time, half the way per frame.
    Step(120, kFrame / 2);
    EXPECT_NEAR(walker.transform().position().x, 1.0f + 1.4f * 3.0f, 1e-3f);
}

TEST_F(SceneScriptsTest, WheelsTurnByTheSameAngleEveryFrameWhateverTheFrameTime) {
    GameObject& cart = Make("Cart");
    GameObject& front = Make("Front", &cart);
    GameObject& back = Make("Back", &cart);
    auto& rotator = cart.AddComponent<WheelRotator>();
    // The script sits on the cart and turns other objects' transforms, so the wheels have to be
    // listed here; being children of the cart is not what selects them.
    rotator.wheels = {&front.transform(), &back.transform()};
    rotator.speed = 3.0f;
    rotator.direction = {1, 0, 0};
    auto angle = [](const GameObject& wheel) {
        // Degrees about x from the wheel's up axis.
        const Vec3 up = wheel.transform().localRotation() * Vec3::up();
        // A turn by an angle t about x takes the up axis to (0, cos t, sin t), so atan2 of z and y
        // gives t back. The result wraps past 180 degrees, which the angles in this test stay well
        // below.
        return std::atan2(up.z, up.y) * engine::Mathf::Rad2Deg;
    };
    // 10 frames at 3 degrees per frame make 30 degrees; the speed is an angle per frame, not per
    // second.
    Step(10);
    EXPECT_NEAR(angle(front), 30.0f, 1e-3f);
    EXPECT_NEAR(angle(back), 30.0f, 1e-3f);
    // The frames are three times as long but add the same 30 degrees, for 60 in all. Scaling by
    // frame time would have added 90.
    Step(10, kFrame * 3);
    EXPECT_NEAR(angle(front), 60.0f, 1e-3f);
    // The two wheels are also compared as whole rotations, since the angle above looks only at the
    // turn about x.
    EXPECT_NEAR(engine::Quat::Angle(front.transform().localRotation(), back.transform().localRotation()), 0.0f, 1e-3f);
}

// ---------------------------------------------------------------- random scenery

TEST_F(SceneScriptsTest, RandomSceneryShowsExactlyOneOfItsObjectsEachTimeItIsEnabled) {
    GameObject& holder = Make("Banners");
    // The holder stays off until its list is filled, because the choice is made at the moment it
    // is enabled.
    holder.SetActive(false);
    std::vector<GameObject*> banners;
    for (int i = 0; i < 3; ++i) banners.push_back(&Make("Banner" + std::to_string(i), &holder));
    holder.AddComponent<Randomshow>().objecttoshow = banners;

    std::set<std::string> seen;
    // No seed is set, so the count of rounds carries the test: if the three are equally likely,
    // the chance that one of them never appears in 40 rounds is about 3 * (2/3)^40, less than one
    // in a million.
    for (int round = 0; round < 40; ++round) {
        holder.SetActive(true);
        int shown = 0;
        // Counting the banners that are on catches both failures: none chosen, and one left over
        // from the round before.
        for (GameObject* b : banners)
            if (b->activeSelf()) {
                ++shown;
                seen.insert(b->name());
            }
        EXPECT_EQ(shown, 1) << "round " << round;
        // Switching the holder off lets the next round enable it again and so trigger a new
        // choice.
        holder.SetActive(false);
    }
    EXPECT_EQ(seen.size(), 3u) << "each of them comes up";
}

TEST_F(SceneScriptsTest, RandomGroundTakesTheFirstMaterialOfItsList) {
    GameObject& pitch = Make("Ground");
    auto& ground = pitch.AddComponent<engine::MeshRenderer>();
    ground.mesh = "Quad";
    engine::Material bands, checks;
    bands.name = "Bands";
    bands.mainTexture = "grass-bands";
    checks.name = "Checks";
    checks.mainTexture = "grass-checks";
    GameObject& holder = Make("GroundVariation");
    // As with the banners, the fields are set while the holder is off, so the first enabling
    // already sees them.
    holder.SetActive(false);
    auto& show = holder.AddComponent<Randomshow>();
    show.isGround = true;
    show.Ground = &ground;
    show.groundMat = {bands, checks};
    // The generator is seeded differently each round to show that the ground material does not
    // depend on it.
    for (unsigned seed : {1u, 2u, 3u, 99u}) {
        engine::Random::InitState(seed);
        // The ground is put back to the second material each round, so finding the first one
        // afterwards proves that this enabling applied it.
        ground.material = checks;
        holder.SetActive(true);
        EXPECT_EQ(ground.material.name, "Bands") << "seed " << seed;
        holder.SetActive(false);
    }
}

// ---------------------------------------------------------------- the team panel

class TeamPanelTest : public SceneScriptsTest {
protected:
    // Puts a game manager into the scene with the first team in the user's slot and the second in
    // the opponent's. The two flags differ in colours, so a panel that read the wrong slot would
    // show it.
    void SetUp() override {
        GameObject& app = Make("GameManager");
        controller = &app.AddComponent<GameManager>();
        teams = preview_test::TwoTeams();
        teams[0]->SetFlagSprite(
            {"flag_RED", "flag", preview_test::Rgb(200, 30, 40), preview_test::Rgb(255, 255, 255), ""});
        teams[1]->SetFlagSprite(
            {"flag_BLU", "flag", preview_test::Rgb(25, 70, 200), preview_test::Rgb(250, 220, 40), ""});
        controller->UserTeamMatchDayTeam = teams[0];
        controller->CpuTeamMatchDayTeam = teams[1];
    }
    // Builds a panel for one of the two slots and leaves it switched off, so that its text, image
    // and slot are wired before it is first shown. The caller decides when to activate it.
    OpponentTeamPrematchInformation& Panel(bool cpu) {
        GameObject& panel = Make(cpu ? "CpuTeam" : "UserTeam");
        panel.SetActive(false);
        GameObject& name = Make("Name", &panel);
        GameObject& flag = Make("Flag", &panel);
        flag.AddComponent<engine::RectTransform>();
        auto& info = panel.AddComponent<OpponentTeamPrematchInformation>();
        info.name = &name.AddComponent<engine::Text>();
        info.flag = &flag.AddComponent<engine::Image>();
        info.showCpuTeam = cpu;
        return info;
    }
    // Points at a component that belongs to the scene; it is set in SetUp and valid only for the
    // running test.
    GameManager* controller = nullptr;
    // Kept so that tests can compare against a team or move one into another slot.
    std::vector<std::shared_ptr<ScriptableTeam>> teams;
};

TEST_F(TeamPanelTest, ThePanelShowsTheUserSlotTeamsNameAndFlagWhenFirstShown) {
    OpponentTeamPrematchInformation& user = Panel(false);
    OpponentTeamPrematchInformation& cpu = Panel(true);
    EXPECT_EQ(user.name->text(), "") << "nothing before it is shown";
    user.gameObject().SetActive(true);
    cpu.gameObject().SetActive(true);
    // No step runs between the activation and this check, so the panel has to fill itself in as it
    // is switched on.
    EXPECT_EQ(user.name->text(), "Red Rovers");
    EXPECT_EQ(cpu.name->text(), "Blue Town");
    // The flag picture: the team's flag sprite's colours.
    GameObject& probe = Make("Probe");
    probe.AddComponent<engine::RectTransform>();
    engine::Image& expected = probe.AddComponent<engine::Image>();
    // The expected picture is drawn by the same ShowImageLook helper on a separate image, so the
    // test does not have to know how a flag is composed.
    ShowImageLook(&expected, teams[0]->FlagSprite());
    // A look may be spread over several child images, so the colours of all the parts are gathered
    // in order and compared as a list.
    auto colours = [](const engine::Image& image) {
        std::vector<std::string> out;
        for (const engine::Image* part : image.gameObject().GetComponentsInChildren<engine::Image>(true)) {
            const engine::UIColor c = part->color();
            out.push_back(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
        }
        return out;
    };
    EXPECT_EQ(colours(*user.flag), colours(expected));

    // Only the first time: a later change of team does not reach it.
    controller->UserTeamMatchDayTeam = teams[1];
    // Switching the panel off and on again gives it a chance to refresh; it must still show the
    // first name although the slot now holds the other team.
    user.gameObject().SetActive(false);
    user.gameObject().SetActive(true);
    EXPECT_EQ(user.name->text(), "Red Rovers");
}

// ---------------------------------------------------------------- online only

TEST_F(SceneScriptsTest, AdvertPlaceholdersShowOnlyOnADeviceThatIsOnline) {
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        // Set before the holder is switched on, because that is when the answer is read.
        engine::AppServices::OverrideNetworkReachable(online);
        GameObject& holder = Make("Ads");
        holder.SetActive(false);
        GameObject& a = Make("ScreenAd", &holder);
        GameObject& b = Make("RoofAd", &holder);
        // One placeholder starts on and the other off, so both directions are tested: offline has
        // to switch the first off, and online has to switch the second on.
        b.SetActive(false);
        holder.AddComponent<checkingNet>().Ads = {&a, &b};
        holder.SetActive(true);
        EXPECT_EQ(a.activeSelf(), online);
        EXPECT_EQ(b.activeSelf(), online);
        // Only when first enabled: the answer then holds.
        engine::AppServices::OverrideNetworkReachable(!online);
        holder.SetActive(false);
        holder.SetActive(true);
        EXPECT_EQ(a.activeSelf(), online);
    }
}

TEST_F(SceneScriptsTest, TheAdvertGatewayLogsEveryRequestAndKeepsTheFirstInstance) {
    // The capture has to exist before the gateway is added, because the initialising line is
    // written during AddComponent, with no step run.
    engine::LogCapture capture;
    GameObject& first = Make("Ads");
    AdsManager& ads = first.AddComponent<AdsManager>();
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(Logged(capture, "would initialise the advertising service"), 1);
    ads.ShowTopBanner();
    ads.HideBanner();
    // This one request is expected to leave two different lines, which are counted separately
    // below.
    ads.ShowInterstitial();
    EXPECT_EQ(Logged(capture, "would show a banner at the top of the screen"), 1);
    EXPECT_EQ(Logged(capture, "would hide the banner"), 1);
    EXPECT_EQ(Logged(capture, "Showing Interstitial Ad..."), 1);
    EXPECT_EQ(Logged(capture, "would show an interstitial"), 1);

    GameObject& second = Make("MoreAds");
    // The object is marked destroyed at once but leaves the scene only with the next step, so
    // `second` is read before that step and looked up by name after it.
    second.AddComponent<AdsManager>();
    EXPECT_TRUE(second.IsDestroyed()) << "a later gateway takes its own object away";
    Step(1);
    EXPECT_EQ(scene.Find("MoreAds"), nullptr);
    EXPECT_EQ(AdsManager::Instance(), &ads);
    // Still one: the later gateway gave way before initialising anything.
    EXPECT_EQ(Logged(capture, "would initialise the advertising service"), 1);
}

TEST_F(SceneScriptsTest, AnInterstitialIsAskedForEachTimeTheObjectIsShown) {
    // The request goes through the gateway, which writes the line counted at the end, so one has
    // to be in the scene.
    Make("Ads").AddComponent<AdsManager>();
    GameObject& panel = Make("MatchOver");
    panel.SetActive(false);
    panel.AddComponent<ShowInterstialNow>();
    engine::LogCapture capture;
    // Each activation makes one request and switching off makes none, so on, off, on gives two. No
    // frames are run: the request belongs to the activation itself.
    panel.SetActive(true);
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(Logged(capture, "Showing Interstitial Ad..."), 2);
}

TEST_F(SceneScriptsTest, TheLoadingAdvertOverlayIsSkippedOfflineAndShownForTwoSecondsOnline) {
    Make("Ads").AddComponent<AdsManager>();
    GameObject& shell = Make("ShellCanvas");
    UIHandler& handler = shell.AddComponent<UIHandler>();
    GameObject& overlay = Make("LoadingAd", &shell);
    overlay.SetActive(false);
    handler.LoadingAd = {&overlay};

    engine::LogCapture capture;
    // No override is in place yet, so this call is the offline case.
    handler.ShowloadingAd();
    EXPECT_FALSE(overlay.activeSelf());
    // Three seconds outlast the whole online sequence of about 2.1 s, so an overlay or request
    // that was merely delayed would be noticed.
    Step(60 * 3);
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_EQ(Logged(capture, "Showing Interstitial Ad..."), 0) << "offline: skipped";

    engine::AppServices::OverrideNetworkReachable(true);
    handler.ShowloadingAd();
    EXPECT_TRUE(overlay.activeSelf());
    // 119 frames come to about 1.98 s, so the overlay is up and nothing has been requested yet.
    // The next frame is the 120th and completes the 2 s.
    Step(119);
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_EQ(Logged(capture, "Showing Interstitial Ad..."), 0);
    Step(1);
    EXPECT_EQ(Logged(capture, "Showing Interstitial Ad..."), 1) << "after 2 s";
    EXPECT_TRUE(overlay.activeSelf());
    // Six frames make the remaining 0.1 s, so the overlay covers the request and goes at frame
    // 126.
    Step(6);
    EXPECT_FALSE(overlay.activeSelf()) << "0.1 s later it goes";
}

// ---------------------------------------------------------------- scene files

TEST(SceneScriptsContent, TheScriptsReadTheirFieldsFromASceneFile) {
    engine::Engine engine;
    engine::ComponentRegistry registry;
    // The loader creates components by the type names in the text, so the game's types have to be
    // registered before loading.
    RegisterGameComponents(registry);
    // Fields that refer to objects give a name, or a path such as "Cart/W" for a child; vectors
    // and colours are written as arrays of numbers.
    const std::string json = R"({"objects": [
      {"name": "Ball"},
      {"name": "Rig", "components": [{"type": "followball", "Football": "Ball"}]},
      {"name": "Board", "components": [
        {"type": "MeshRenderer", "mesh": "Quad", "size": [30, 0.9, 1],
         "material": {"name": "Boards", "mainTexture": "adverts", "mainTextureScale": [5, 1]}},
        {"type": "AdsMover", "scrollSpeed": 0.1}]},
      {"name": "Walker", "components": [{"type": "walkforward", "speed": 1.3}]},
      {"name": "Cart", "components": [{"type": "WheelRotator", "wheels": ["Cart/W"], "speed": 4,
                                       "direction": [0, 0, 1]}], "children": [{"name": "W"}]},
      {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": "Quad"}]},
      {"name": "Vary", "components": [{"type": "Randomshow", "isGround": true, "Ground": "Ground",
                                       "groundMat": [{"name": "A", "mainTexture": "grass-bands"},
                                                     {"name": "B", "color": [0.9, 1, 0.9]}]}]},
      {"name": "Net", "components": [{"type": "checkingNet", "Ads": ["Ball"]}]},
      {"name": "Later", "components": [{"type": "ShowInterstialNow"}]}
    ]})";
    engine::Scene& scene = engine.scenes().CreateScene("Scripts");
    engine::LoadSceneText(scene, json, "scripts.json", registry);
    // Find returns the ball even though loading has already switched it off, as the last check on
    // this scene shows.
    EXPECT_EQ(scene.Find("Rig")->GetComponent<followball>()->Football, scene.Find("Ball"));
    const auto* board = scene.Find("Board")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(board->mesh, "Quad");
    EXPECT_EQ(board->material.mainTexture, "adverts");
    EXPECT_FLOAT_EQ(board->material.mainTextureScale.x, 5.0f);
    EXPECT_FLOAT_EQ(scene.Find("Board")->GetComponent<AdsMover>()->scrollSpeed, 0.1f);
    EXPECT_FLOAT_EQ(scene.Find("Walker")->GetComponent<walkforward>()->speed, 1.3f);
    const auto* wheels = scene.Find("Cart")->GetComponent<WheelRotator>();
    // A fatal assertion, because the next line reads the first element and must not run on an
    // empty list.
    ASSERT_EQ(wheels->wheels.size(), 1u);
    EXPECT_EQ(wheels->wheels[0], &scene.Find("Cart/W")->transform());
    const auto* vary = scene.Find("Vary")->GetComponent<Randomshow>();
    ASSERT_EQ(vary->groundMat.size(), 2u);
    // The second material has a colour but no texture, so both ways of describing a material are
    // read.
    EXPECT_EQ(vary->groundMat[1].name, "B");
    EXPECT_FLOAT_EQ(vary->groundMat[1].color.r, 0.9f);
    // The "Net" object lists the ball as its placeholder, so its check, made while the device
    // counts as offline, switches the ball off without any frame being run.
    EXPECT_FALSE(scene.Find("Ball")->activeSelf()) << "the offline check ran on load";

    // The component type is known here and only the mesh name is not, so the error has to come
    // from reading the field and must name the value.
    const std::string bad =
        R"({"objects": [{"name": "X", "components": [{"type": "MeshRenderer", "mesh": "Teapot"}]}]})";
    engine::Scene& other = engine.scenes().CreateScene("Bad");
    try {
        engine::LoadSceneText(other, bad, "bad.json", registry);
        // FAIL records the failure and returns from the test, so a load that succeeds does not
        // slip past the handler.
        FAIL() << "an unknown mesh loads";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(e.reason().find("Teapot"), std::string::npos) << e.reason();
    }
}

}  // namespace

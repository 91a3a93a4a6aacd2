// The scenery the renderer draws from the scene's own components: what a small scene built
// in code gives (textured quads that follow their materials' offsets, figures, flags,
// cables, the ground's material, the cut-scene stage), the grass's mowing, the pictures the
// materials name; then the authored match scene in an offscreen window through the
// walk-out: each shot through its own camera with the teams in their kits, the match's
// footballers kept off the set, and back to the broadcast camera for the kick-off.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rendering.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/Player.h"
#include "game/Entities/Team.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/MatchLauncher.h"
#include "game/Managers/MatchManager.h"
#include "game/Shell/CableRenderer.h"
#include "game/Shell/CameraController.h"
#include "game/Shell/CutsceneShot.h"
#include "game/Shell/CutsceneStage.h"
#include "game/Shell/FigureRenderer.h"
#include "game/Shell/FlagRenderer.h"
#include "game/Shell/MyGameManager.h"
#include "game/Shell/SceneScripts/AdsMover.h"
#include "render/MatchRenderer.h"
#include "render/PitchGeometry.h"
#include "render/Scenery.h"
#include "render/SceneryTextures.h"

using namespace render;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// ---------------------------------------------------------------- gathering, no window

class SceneryGather : public ::testing::Test {
protected:
    // Empties all three outputs before filling them, so a test can gather several times and
    // compare one result with the next. The eye position is fixed at (0, 2, 10); the time is the
    // engine's own, so two calls with no frame run between them see the same moment.
    void Gather() {
        shapes.Clear();
        shadows.clear();
        draw.Clear();
        GatherScenery(scene, engine::Time::time(), glm::vec3(0, 2, 10), shapes, shadows, draw);
    }
    // Must be declared before the scene reference, which is initialised from it: members are
    // constructed in the order they are declared.
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("GameOnScene");
    InstanceBatches shapes;
    std::vector<Instance> shadows;
    SceneryDraw draw;
};

TEST_F(SceneryGather, ABoardsPictureFollowsItsMaterialsOffsetAsTheAdvertScrolls) {
    engine::GameObject& board = scene.CreateGameObject("Board");
    board.transform().SetPosition({0, 0.45f, -34});
    auto& rend = board.AddComponent<engine::MeshRenderer>();
    rend.mesh = "Quad";
    rend.size = {12, 0.9f, 1};
    rend.material.mainTexture = "adverts";
    rend.material.mainTextureScale = {0.25f, 1.0f};
    board.AddComponent<AdsMover>().scrollSpeed = 0.1f;
    // Each call gathers afresh, so the quad has to be looked up again every time; a reference kept
    // from an earlier call would point into cleared data.
    auto UAt = [&](int corner) {
        Gather();
        const TexMeshData& quad = draw.panels.at("adverts");
        EXPECT_EQ(quad.vertices.size(), 4u);
        return quad.vertices[static_cast<std::size_t>(corner)].u;
    };
    engine.RunFrames(1, kFrame);
    // No frame runs between these two gatherings, so both corners are read at the same scroll
    // offset. Corners 0 and 2 lie at opposite ends of the quad's width.
    const float left0 = UAt(0), right0 = UAt(2);
    EXPECT_NEAR(right0 - left0, 0.25f, 1e-5f) << "the texture scale across the quad";
    // 180 frames of 1/60 s are three seconds. Only the difference from left0 is checked, so
    // whatever the first frame scrolled does not matter.
    engine.RunFrames(180, kFrame);
    EXPECT_NEAR(UAt(0) - left0, 0.1f * 3.0f, 1e-3f) << "three seconds at 0.1 pictures a second";
    EXPECT_NEAR(UAt(2) - UAt(0), 0.25f, 1e-5f);
    // Its corners stand where the quad is: 12 m along, 0.9 m high about its centre.
    const TexMeshData& quad = draw.panels.at("adverts");
    // The limits start far outside any real coordinate, so the first vertex replaces all of them.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const TexVertex& v : quad.vertices) {
        minX = std::min(minX, v.px), maxX = std::max(maxX, v.px);
        minY = std::min(minY, v.py), maxY = std::max(maxY, v.py);
        EXPECT_NEAR(v.pz, -34.0f, 1e-4f);
    }
    EXPECT_NEAR(maxX - minX, 12.0f, 1e-4f);
    // The board's centre is at 0.45 and its half height is 0.45, so it reaches from 0 to 0.9.
    EXPECT_NEAR(minY, 0.0f, 1e-4f);
    EXPECT_NEAR(maxY, 0.9f, 1e-4f);
}

// Every part but the anchor is a child of Set, so switching that one object off must make them all
// disappear from the next gathering.
TEST_F(SceneryGather, FiguresFlagsCablesAndShapesAreGatheredOnlyWhileActive) {
    engine::GameObject& set = scene.CreateGameObject("Set");
    engine::GameObject& walker = scene.CreateGameObject("Walker", &set.transform());
    // The 0.9 of blue is the marker by which the torso is recognised below.
    walker.AddComponent<FigureRenderer>().kit.Base = {0.1f, 0.2f, 0.9f, 1.0f};
    engine::GameObject& flag = scene.CreateGameObject("Flag", &set.transform());
    auto& cloth = flag.AddComponent<FlagRenderer>();
    cloth.poleHeight = 3.0f;
    cloth.wave = 0.3f;
    // Stands at the scene's root, outside Set, and stays active when the set is switched off. The
    // cable must go because its own rig is inactive, not because it lost its anchor.
    engine::GameObject& anchor = scene.CreateGameObject("Anchor");
    anchor.transform().SetPosition({20, 20, 0});
    engine::GameObject& rig = scene.CreateGameObject("Rig", &set.transform());
    rig.transform().SetPosition({0, 25, 0});
    rig.AddComponent<CableRenderer>().anchors = {&anchor.transform()};
    engine::GameObject& box = scene.CreateGameObject("Box", &set.transform());
    box.AddComponent<engine::MeshRenderer>();
    set.AddComponent<CutsceneStage>();

    Gather();
    EXPECT_EQ(draw.figures, 1);
    EXPECT_TRUE(draw.hidesMatchFootballers);
    EXPECT_EQ(shadows.size(), 1u) << "a shadow under the figure";
    // A grid of 12 by 6 quads with two triangles each, 144 in all.
    EXPECT_EQ(draw.cloth.triangleCount(), 12u * 6u * 2u) << "the cloth's quads";
    // The torso in the shirt's colour, the pole and the cable as limbs, the box as a box.
    bool shirt = false;
    for (const Instance& i : shapes.of(Shape::Torso)) shirt = shirt || std::fabs(i.colourA.b - 0.9f) < 1e-4f;
    EXPECT_TRUE(shirt);
    EXPECT_GE(shapes.of(Shape::Box).size(), 1u);
    // Noted now because the next gathering clears the batches; the count is compared once the set
    // is off.
    const std::size_t limbs = shapes.of(Shape::Limb).size();

    // The cloth ripples with time.
    const MeshData before = draw.cloth;
    // A third of a second, enough for the wave to shift the cloth by more than the 0.01 asked for
    // below.
    engine.RunFrames(20, kFrame);
    Gather();
    float moved = 0.0f;
    // Vertices are paired by index, which relies on both gatherings building the cloth with the
    // same number of vertices in the same order.
    for (std::size_t v = 0; v < before.vertices.size(); ++v)
        moved = std::max(moved, std::fabs(before.vertices[v].pz - draw.cloth.vertices[v].pz));
    EXPECT_GT(moved, 0.01f);

    // No frame runs before the next gathering, so the inactive state has to take effect at once.
    set.SetActive(false);
    Gather();
    EXPECT_EQ(draw.figures, 0);
    EXPECT_FALSE(draw.hidesMatchFootballers);
    EXPECT_TRUE(draw.cloth.empty());
    EXPECT_LT(shapes.of(Shape::Limb).size(), limbs);
}

TEST_F(SceneryGather, TheGroundRenderersMaterialDecidesHowTheGrassIsMown) {
    engine::GameObject& ground = scene.CreateGameObject("Ground");
    auto& rend = ground.AddComponent<engine::MeshRenderer>();
    rend.mesh = "Ground";
    rend.material.mainTexture = "grass-checks";
    Gather();
    ASSERT_TRUE(draw.ground.has_value());
    EXPECT_EQ(draw.ground->mainTexture, "grass-checks");
    EXPECT_TRUE(draw.panels.empty()) << "the ground is not a quad of its own";

    // Chequered mowing: along one band the shade flips across the pitch; striped it does not.
    auto Shades = [](PitchLayout::Mowing mowing) {
        PitchLayout layout;
        layout.mowing = mowing;
        const MeshData grass = BuildGrass(layout);
        std::vector<int> greens;
        // Four points 6 m apart along one band. Each adds at most one shade, because the search
        // stops at its first matching triangle.
        for (float x : {-20.0f, -14.0f, -8.0f, -2.0f}) {
            for (std::size_t t = 0; t + 2 < grass.indices.size(); t += 3) {
                const Vertex& a = grass.vertices[grass.indices[t]];
                const Vertex& c = grass.vertices[grass.indices[t + 1]];
                const float x0 = std::min(a.px, c.px), x1 = std::max(a.px, c.px) + 3.0f;
                // The span tested runs from the smaller x of two corners to 3 m past the larger.
                // With both corners at -21 it is -21 to -18, which takes in the sample at -20. The
                // limit of 7 leaves out triangles whose two corners are 4 m or more apart in x,
                // and the z test keeps to the one band around -42.5.
                if (x > x0 + 0.1f && x < x1 - 0.1f && std::fabs(a.pz - (-42.5f)) < 2.6f && x1 - x0 < 7.0f) {
                    greens.push_back(a.g);
                    break;
                }
            }
        }
        return greens;
    };
    const std::vector<int> stripes = Shades(PitchLayout::Mowing::Bands);
    const std::vector<int> checks = Shades(PitchLayout::Mowing::Checks);
    // Stops the test here if a sample found no triangle, since the loop below indexes all four
    // entries.
    ASSERT_EQ(stripes.size(), 4u);
    ASSERT_EQ(checks.size(), 4u);
    int stripeSpread = 0, checkSpread = 0;
    // Spread is measured against the first sample only. That is enough to show a flip, as a single
    // differing shade raises the maximum.
    for (std::size_t i = 1; i < 4; ++i) {
        stripeSpread = std::max(stripeSpread, std::abs(stripes[i] - stripes[0]));
        checkSpread = std::max(checkSpread, std::abs(checks[i] - checks[0]));
    }
    EXPECT_LT(stripeSpread, 10);
    EXPECT_GT(checkSpread, 10);
}

TEST(SceneryPictures, TheNamedPicturesArePaintedAndTheBlockLettersFit) {
    for (const char* name : {"adverts", "screen", "banner-welcome", "banner-elevens", "banner-matchday"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(IsSceneryTexture(name));
        const Image img = SceneryTexture(name);
        ASSERT_GT(img.width, 1);
        ASSERT_GT(img.height, 1);
        // Four bytes a pixel. The colour loop below depends on this size when it reads p + 1 and p
        // + 2.
        ASSERT_EQ(img.rgba.size(), static_cast<std::size_t>(img.width * img.height * 4));
        // More than a plain fill: lettering on a ground.
        std::vector<std::uint32_t> colours;
        // Looks at every seventh pixel, a step of 28 bytes, which keeps the linear search for
        // known colours short.
        for (std::size_t p = 0; p < img.rgba.size(); p += 4 * 7) {
            // Packs red, green and blue into one number for comparison. Alpha is left out, so a
            // change in transparency alone does not count as a second colour.
            const std::uint32_t c = img.rgba[p] << 16 | img.rgba[p + 1] << 8 | img.rgba[p + 2];
            if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
        }
        EXPECT_GE(colours.size(), 2u);
    }
    // The advert strip is a whole number of panels, each as long as its board stretch.
    EXPECT_EQ(SceneryTexture("adverts").width % kAdvertPanels, 0);
    // An unknown name is not an error: it gives a picture one pixel wide, which the named pictures
    // above are required to exceed.
    EXPECT_FALSE(IsSceneryTexture("teapot"));
    EXPECT_EQ(SceneryTexture("teapot").width, 1);
    // Two letters advance six cells each at two pixels a cell, 24 in all, less the one-cell gap
    // after the last letter: 22.
    EXPECT_EQ(BlockTextWidth("AB", 2), 2 * 6 * 2 - 2);
    Image img{40, 10, std::vector<std::uint8_t>(40 * 10 * 4, 0)};
    DrawBlockText(img, 1, 1, 1, "I", Rgb{1, 1, 1});
    EXPECT_EQ(img.rgba[(1 * 40 + 1) * 4], 255) << "the top of the I";
    // The index is (row * width + column) * 4, the pixel's red byte. The letter starts at column 1
    // and is five wide, so on row 4 column 1 is blank and column 3 carries the stem.
    EXPECT_EQ(img.rgba[(4 * 40 + 1) * 4], 0) << "its stem is in the middle";
    EXPECT_EQ(img.rgba[(4 * 40 + 3) * 4], 255);
}

// ---------------------------------------------------------------- the match scene drawn

struct Rgb8 {
    int r, g, b;
};
// Tells whether a pixel is the colour c under more or less light. k is the brightness that brings
// c closest to the pixel, and what remains is the difference in hue. For c = (0, 0, 200) and a
// pixel (10, 10, 120), k is 0.6 and the remainder about 14, so it matches. The lower limit on k
// keeps out near-black pixels, which lie close to every colour. A black c gives 0/0 and never
// matches.
bool IsShadeOf(const engine::Picture::Pixel& p, const Rgb8& c, float tolerance = 30.0f) {
    const float cc = static_cast<float>(c.r * c.r + c.g * c.g + c.b * c.b);
    const float k = static_cast<float>(p.r * c.r + p.g * c.g + p.b * c.b) / cc;
    if (k < 0.4f || k > 1.25f) return false;
    const float dr = p.r - k * c.r, dg = p.g - k * c.g, db = p.b - k * c.b;
    return std::sqrt(dr * dr + dg * dg + db * db) < tolerance;
}
Rgb8 ToRgb8(const Color& c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}
// Samples every second pixel both ways, a quarter of the picture. A count of 150 therefore stands
// for roughly 600 pixels.
int Count(const engine::Picture& pic, const std::function<bool(const engine::Picture::Pixel&)>& f) {
    int n = 0;
    for (int y = 0; y < pic.height; y += 2)
        for (int x = 0; x < pic.width; x += 2) n += f(pic.At(x, y));
    return n;
}

class WalkOutPicture : public ::testing::Test {
protected:
    // Runs once before the first SetUp, so the variable is in place before SDL opens a window.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    void SetUp() override {
        engine = std::make_unique<engine::Engine>();
        // A fixed seed makes the random choices repeat from run to run.
        engine::Random::InitState(21);
        engine::WindowSettings ws;
        ws.width = 640;
        ws.height = 360;
        ws.hidden = true;
        ws.vsync = false;
        window = std::make_unique<engine::Window>(ws);
        launcher = std::make_unique<MatchLauncher>(*engine);
        MatchChoice choice;
        choice.homeShortName = "HRV";  // blue shirts
        choice.awayShortName = "NGA";  // red and black
        // Both sides wear kit 0, and Shirt() reads the colour from Kits()[0]; the two must be
        // changed together.
        choice.homeKit = 0;
        choice.awayKit = 0;
        choice.homeUserControlled = false;
        match = &launcher->StartMatch(choice);
        // Only raises a flag. Step() acts on it after the frame has returned, so the match is not
        // switched on from inside its own event.
        match->OnEnterWaitForMatchOnInstruction.Add([this] { go = true; });
        renderer = std::make_unique<MatchRenderer>(*window);
    }
    // The renderer was built on the window and the launcher on the engine, so each goes before
    // what it refers to.
    void TearDown() override {
        renderer.reset();
        launcher.reset();
        window.reset();
        engine.reset();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine->StepFrame(kFrame);
            if (go) {
                // Lowered before the switch, so one event starts one walk-out. A failed assertion
                // below leaves only Step(); the test itself carries on.
                go = false;
                match->Instance_OnMessagedSwitchToMatchOn();
                ASSERT_TRUE(MyGameManager::StartWalkOut());
            }
        }
    }
    // The renderer's stats and camera position describe the last frame drawn, so the tests read
    // them after calling this.
    engine::Picture Draw() {
        window->DrawFrame();
        return window->Capture();
    }
    Rgb8 Shirt(bool cpuSlot) const {
        const std::string team = cpuSlot ? "NGA" : "HRV";
        for (const auto& t : DataManager::Instance()->Teams())
            if (t->ShortName() == team) return ToRgb8(t->Kits()[0].PreviewCharacterKit()->Base);
        // Black matches no pixel in IsShadeOf(), so a team that is not found makes the kit counts
        // fail instead of passing by chance.
        return {0, 0, 0};
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<MatchLauncher> launcher;
    MatchManager* match = nullptr;
    std::unique_ptr<MatchRenderer> renderer;
    bool go = false;
};

TEST_F(WalkOutPicture, EachShotIsSeenThroughItsCameraWithBothKitsAndTheMatchsFootballersKeptOff) {
    Step(30);
    MyGameManager* cutScene = MyGameManager::Instance();
    ASSERT_NE(cutScene, nullptr);
    ASSERT_EQ(cutScene->CurrentShot(), 1);
    engine::GameObject* shots[4] = {cutScene->Scene1, cutScene->Scene2, cutScene->Scene3, cutScene->Scene4};
    const Rgb8 cpu = Shirt(true), user = Shirt(false);
    for (int shot = 1; shot <= 4; ++shot) {
        SCOPED_TRACE("shot " + std::to_string(shot));
        // Each shot is checked 150 frames into its 300-frame turn. After the opening 30 frames the
        // checks fall at frames 180, 480, 780 and 1080, well away from the expected cuts.
        Step(150);
        ASSERT_EQ(cutScene->CurrentShot(), shot);
        const engine::Picture pic = Draw();
        const engine::Transform* camera = shots[shot - 1]->GetComponent<CutsceneShot>()->camera;
        const engine::Vec3 eye = camera->position();
        EXPECT_NEAR(glm::length(renderer->cameraPosition() - glm::vec3(eye.x, eye.y, eye.z)), 0.0f, 1e-3f);
        EXPECT_EQ(renderer->stats().footballers, 0) << "the match's own footballers wait off the picture";
        // The teams in their kits, but for the shot of the crowd and the stands.
        if (shot != 2) {
            // At least 22, as a set may hold other figures besides the two elevens.
            EXPECT_GE(renderer->stats().sceneryFigures, 22);
            EXPECT_GT(Count(pic, [&](const auto& p) { return IsShadeOf(p, cpu); }), 150) << "the computer's kit";
            EXPECT_GT(Count(pic, [&](const auto& p) { return IsShadeOf(p, user); }), 150) << "the player's kit";
        }
        Step(150);
    }
    Step(150);
    ASSERT_FALSE(cutScene->isSceneplaying);
    // One more second after the cut-scene ends, before the broadcast picture is judged.
    Step(60);
    Draw();
    // Read after drawing with no step between, so the controller and the renderer are compared on
    // the same frame.
    const engine::Vec3 broadcast = CameraController::Instance()->Position();
    EXPECT_NEAR(glm::length(renderer->cameraPosition() - glm::vec3(broadcast.x, broadcast.y, broadcast.z)), 0.0f,
                1e-3f);
    EXPECT_EQ(renderer->stats().footballers, 22);
    EXPECT_EQ(renderer->stats().sceneryFigures, 0) << "the set is struck";
    EXPECT_GT(renderer->stats().panels, 3) << "the boards' adverts";
}

}  // namespace

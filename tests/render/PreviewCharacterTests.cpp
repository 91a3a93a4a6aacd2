// The menus' preview characters drawn into their sprite textures in an offscreen GL window
// (the test sets SDL_VIDEODRIVER=offscreen itself).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/Window.h"
#include "engine/ui/UISystem.h"
#include "game/Fixtures/PreviewCharacters.h"
#include "render/PreviewCharacterRenderer.h"

using namespace preview_test;
using render::PreviewCharacterRenderer;

namespace {

// A lit pixel of colour `c`: a multiple of it (0.45 to 1.25) within a tolerance.
bool IsShadeOf(const engine::Picture::Pixel& p, const Color& c) {
    if (p.a < 250) return false;
    const float r = c.r * 255, g = c.g * 255, b = c.b * 255;
    const float k = (p.r * r + p.g * g + p.b * b) / (r * r + g * g + b * b);
    if (k < 0.45f || k > 1.25f) return false;
    const float dr = p.r - k * r, dg = p.g - k * g, db = p.b - k * b;
    return std::sqrt(dr * dr + dg * dg + db * db) < 24.0f;
}

int Count(const engine::Picture& pic, const Color& c) {
    int n = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) n += IsShadeOf(pic.At(x, y), c);
    return n;
}

int Opaque(const engine::Picture& pic) {
    int n = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) n += pic.At(x, y).a > 0;
    return n;
}

// The highest row (from the top) with a solid pixel, or -1.
int TopRow(const engine::Picture& pic) {
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x)
            if (pic.At(x, y).a > 200) return y;
    return -1;
}

class PreviewCharacterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("LP_NUM_THREADS", "4", 0);
    }
    void SetUp() override {
        engine::WindowSettings ws;
        ws.width = 320;
        ws.height = 240;
        ws.hidden = true;
        ws.vsync = false;
        window = std::make_unique<engine::Window>(ws);
        ui = &engine.EmplaceModule<engine::UISystem>();
        s = BuildPreviewScene(engine, true);
        render::PreviewSettings settings;
        settings.width = 256;
        settings.height = 384;
        settings.supersample = 1;
        previews = std::make_unique<PreviewCharacterRenderer>(*window, settings);
        engine.RunFrames(30, 1.0f / 60.0f);  // the animators idle
    }
    void TearDown() override {
        previews.reset();
        window.reset();
    }
    void Draw() { window->DrawFrame(); }

    const ScriptableTeam& Team(int i) const { return *s.data->Teams()[static_cast<std::size_t>(i)]; }
    Color Shirt(int team, int kit) const {
        return Team(team).Kits()[static_cast<std::size_t>(kit)].PreviewCharacterKit()->Base;
    }

    engine::Engine engine;
    std::unique_ptr<engine::Window> window;
    engine::UISystem* ui = nullptr;
    PreviewScene s;
    std::unique_ptr<PreviewCharacterRenderer> previews;
};

}  // namespace

TEST_F(PreviewCharacterTest, EachSpriteShowsItsSidesKitOnATransparentBackground) {
    // As the selection screens dress them: Red Rovers on the player side, Blue Town in its
    // green change kit on the AI side.
    s.system->SetCharacter("RED", true);
    s.system->SetCharacter("BLU", false);
    s.system->SetKit("BLU", 1, false);
    Draw();
    EXPECT_EQ(previews->stats().charactersDrawn, 2);
    EXPECT_TRUE(ui->HasSprite(PreviewCharacterRenderer::kPlayerSprite));
    EXPECT_TRUE(ui->HasSprite(PreviewCharacterRenderer::kAISprite));

    const engine::Picture player = previews->ReadPicture(true), ai = previews->ReadPicture(false);
    ASSERT_EQ(player.width, 256);
    ASSERT_EQ(player.height, 384);
    const Color red = Shirt(0, 0), green = Shirt(1, 1);
    const int area = player.width * player.height;
    EXPECT_GT(Count(player, red), area / 100) << "the red shirt on the player side";
    EXPECT_GT(Count(ai, green), area / 100) << "the green shirt on the AI side";
    EXPECT_LT(Count(player, green), area / 2000);
    EXPECT_LT(Count(ai, red), area / 2000);
    // A figure, not a filled rectangle: the corners are see-through.
    for (const engine::Picture* pic : {&player, &ai}) {
        EXPECT_EQ(pic->At(2, 2).a, 0);
        EXPECT_EQ(pic->At(pic->width - 3, 2).a, 0);
        EXPECT_LT(Opaque(*pic), area / 2);
        EXPECT_GT(Opaque(*pic), area / 20);
    }
    // The sprites are the textures the renderer draws into, and they are not the same.
    EXPECT_NE(previews->Texture(true), previews->Texture(false));
    EXPECT_NE(player.rgba, ai.rgba);
}

TEST_F(PreviewCharacterTest, SteppingThroughKitsAndHairChangesTheNextPicture) {
    s.system->SetCharacter("BLU", true);
    Draw();
    const engine::Picture home = previews->ReadPicture(true);
    EXPECT_GT(Count(home, Shirt(1, 0)), 500) << "blue stripes";

    s.system->SetKit("BLU", 1, true);
    Draw();
    const engine::Picture away = previews->ReadPicture(true);
    EXPECT_GT(Count(away, Shirt(1, 1)), 500) << "the green sash kit";
    EXPECT_LT(Count(away, Shirt(1, 0)), 50) << "no blue left";

    // Blue Town's curls stand above the head; a bald head is lower.
    const int curly = TopRow(away);
    for (engine::GameObject* h : s.system->PlayerHairmesh) h->SetActive(h->name() == "Hair_Bald");
    Draw();
    const int bald = TopRow(previews->ReadPicture(true));
    ASSERT_GE(curly, 0);
    EXPECT_GT(bald, curly + 2) << "curly top " << curly << ", bald top " << bald;
}

TEST_F(PreviewCharacterTest, NothingIsDrawnWhileThePanelIsHiddenOrGone) {
    s.system->SetCharacter("RED", true);
    Draw();
    ASSERT_GT(Opaque(previews->ReadPicture(true)), 0);

    s.panel->SetActive(false);
    Draw();
    EXPECT_EQ(previews->stats().charactersDrawn, 0);
    EXPECT_EQ(Opaque(previews->ReadPicture(true)), 0) << "what was drawn before is cleared";
    EXPECT_EQ(Opaque(previews->ReadPicture(false)), 0);

    // One character hidden: only the other one is drawn.
    s.panel->SetActive(true);
    s.ai->gameObject().SetActive(false);
    Draw();
    EXPECT_EQ(previews->stats().charactersDrawn, 1);
    EXPECT_GT(Opaque(previews->ReadPicture(true)), 0);
    EXPECT_EQ(Opaque(previews->ReadPicture(false)), 0);

    engine.scenes().UnloadScene(*s.scene);
    engine.RunFrames(1, 1.0f / 60.0f);
    Draw();
    EXPECT_EQ(previews->stats().charactersDrawn, 0);
    EXPECT_EQ(Opaque(previews->ReadPicture(true)), 0);
}

// At rest the window draws the previews again only when a character would look different:
// another kit, the characters hidden; the same pose again is no reason.
TEST_F(PreviewCharacterTest, AtRestTheCharactersAreDrawnAgainOnlyWhenTheyWouldLookDifferent) {
    s.system->SetCharacter("RED", true);
    s.system->SetCharacter("BLU", false);
    window->restWhenUnchanged = true;
    struct Case {
        const char* what;
        std::function<void()> apply;
        bool drawn;
    };
    const Case cases[] = {
        {"the first frame", [] {}, true},
        {"the same pose", [] {}, false},
        {"another kit on one side", [&] { s.system->SetKit("BLU", 1, false); }, true},
        {"that kit again", [] {}, false},
        {"the characters hidden", [&] { s.system->gameObject().SetActive(false); }, true},
        {"still hidden", [] {}, false},
        {"shown again", [&] { s.system->gameObject().SetActive(true); }, true},
    };
    for (const Case& c : cases) {
        c.apply();
        window->Render();
        EXPECT_EQ(window->restedLastFrame(), !c.drawn) << c.what;
    }
    EXPECT_EQ(previews->stats().charactersDrawn, 2) << "both drawn in the last frame drawn";
}

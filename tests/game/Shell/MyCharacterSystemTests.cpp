// The preview characters of the selection screens: dressing a side as a team, putting a
// kit on it, the fixed log lines for what content lacks, and the scene-file form.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "game/Fixtures/PreviewCharacters.h"
#include "game/Scene/GameComponents.h"

using namespace preview_test;

namespace {

// What can be seen of one preview character. Hair holds the names of the hair objects that are
// active, so a leftover one shows up as an extra entry.
struct SideState {
    KitLook kit;
    Color skin;
    std::vector<std::string> hair;
    bool operator==(const SideState&) const = default;
};

class MyCharacterSystemTest : public ::testing::Test {
protected:
    engine::Engine engine;
    // Built from the engine above, which therefore has to be declared first.
    PreviewScene s = BuildPreviewScene(engine, false);

    // Throws instead of returning null, so a mistyped name in a test fails that test with a
    // message. The team returned belongs to the preview scene's data and lives as long as that
    // does.
    const ScriptableTeam& TeamNamed(const std::string& shortName) const {
        for (const auto& t : s.data->Teams())
            if (t->ShortName() == shortName) return *t;
        throw std::runtime_error("no team " + shortName);
    }
    // Copies the values, so a state kept before a call can be compared with the state after it.
    SideState Side(bool isPlayer) const {
        const PreviewCharacterLook& look = isPlayer ? *s.player : *s.ai;
        return {look.kit, look.skin, s.ActiveHair(isPlayer)};
    }
    // The error lines written while `act` runs.
    std::vector<std::string> Errors(const std::function<void()>& act) const {
        // The capture lives only as long as this helper's call, so lines logged before or after it
        // do not count. Lines of other levels are dropped, and the rest keep their order.
        engine::LogCapture capture;
        act();
        std::vector<std::string> lines;
        for (const auto& line : capture.Lines())
            if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
        return lines;
    }
};

// Only the hair is printed. When two states differ in kit or skin alone, a failure shows the same
// text for both, and the separate kit and skin checks tell more.
void PrintTo(const SideState& side, std::ostream* os) {
    *os << "hair:";
    for (const auto& h : side.hair) *os << " " << h;
}

}  // namespace

TEST_F(MyCharacterSystemTest, SetCharacterDressesOnlyTheNamedSideInTheTeamsLook) {
    struct Case {
        const char* team;
        bool isPlayer;
    };
    // The order matters: the first two cases dress each side once, and the last two put the other
    // team on a side that is already dressed. The earlier team's hair must then go as well as the
    // hair the model came with.
    for (const Case c : {Case{"RED", true}, Case{"BLU", false}, Case{"BLU", true}, Case{"RED", false}}) {
        SCOPED_TRACE(std::string(c.team) + (c.isPlayer ? " on the player side" : " on the AI side"));
        const SideState other = Side(!c.isPlayer);
        const ScriptableTeam& team = TeamNamed(c.team);

        EXPECT_TRUE(Errors([&] { s.system->SetCharacter(c.team, c.isPlayer); }).empty());

        const SideState dressed = Side(c.isPlayer);
        EXPECT_EQ(dressed.kit, team.PreviewCharacterKit());
        EXPECT_EQ(dressed.skin, team.PreviewCharacterSkin());
        // Exactly the team's hair: the short hair the model came with goes.
        EXPECT_EQ(dressed.hair, std::vector<std::string>{team.PreviewCharacterHairMeshName()});
        EXPECT_EQ(Side(!c.isPlayer), other) << "the other side is left alone";
    }
}

TEST_F(MyCharacterSystemTest, AnUnknownTeamIsLoggedAndLeavesBothCharactersAsTheyWere) {
    // The player side is dressed first, so that falling back to the look the model started with
    // would count as a change too.
    s.system->SetCharacter("BLU", true);
    const SideState player = Side(true), ai = Side(false);

    // The logged text speaks of a default skin, but the checks below expect the character to stay
    // as it was. The text is compared letter for letter, its spelling included.
    EXPECT_EQ(Errors([&] { s.system->SetCharacter("XYZ", true); }),
              std::vector<std::string>{"Team with short name XYZ not found. The defaul skin applied"});
    EXPECT_EQ(Errors([&] { s.system->SetKit("red", 0, false); }),
              std::vector<std::string>{"Team with short name red not found."})
        << "short names match exactly";
    EXPECT_EQ(Side(true), player);
    EXPECT_EQ(Side(false), ai);
}

// Each case starts from the same look on both sides, so the cases do not depend on their order. An
// index outside the list is reported in the same words as a kit without a look, with the index as
// it was passed.
TEST_F(MyCharacterSystemTest, SetKitPutsTheKitsPreviewLookOnOneSideOrSaysWhatIsMissing) {
    struct Case {
        const char* what;
        const char* team;
        // Signed, so that a negative index can be passed on to SetKit.
        int kit;
        bool isPlayer;
        const char* error;  // nullptr: the kit goes on
    };
    const Case cases[] = {
        {"a change kit on the AI side", "BLU", 1, false, nullptr},
        {"a home kit on the player side", "RED", 0, true, nullptr},
        {"a kit without a preview look", "RED", 1, true, "The Kits[1].PreviewPlayerKit for the RED team is missing."},
        {"a kit past the last", "BLU", 2, false, "The Kits[2].PreviewPlayerKit for the BLU team is missing."},
        {"a negative kit index", "BLU", -1, true, "The Kits[-1].PreviewPlayerKit for the BLU team is missing."},
        {"an unknown team", "GRN", 0, true, "Team with short name GRN not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sides in Blue Town's home look first, so that any change shows.
        s.system->SetCharacter("BLU", true);
        s.system->SetCharacter("BLU", false);
        // Taken after both sides were dressed again, so what an earlier case left behind cannot
        // slip into the comparison.
        const SideState before = Side(c.isPlayer), other = Side(!c.isPlayer);

        const std::vector<std::string> errors = Errors([&] { s.system->SetKit(c.team, c.kit, c.isPlayer); });

        // Starts as a copy of the old state, which is already the right answer for the error
        // cases; only a kit that goes on replaces one field.
        SideState expected = before;
        if (c.error) {
            EXPECT_EQ(errors, std::vector<std::string>{c.error});
        } else {
            EXPECT_TRUE(errors.empty());
            // The index and the look are used unchecked here, which is right only for cases
            // without an error: their kit exists and has a look.
            expected.kit = *TeamNamed(c.team).Kits()[static_cast<std::size_t>(c.kit)].PreviewCharacterKit();
            // Guards the case itself. If the new kit equalled Blue Town's home look, a SetKit that
            // did nothing would pass.
            EXPECT_NE(expected.kit, before.kit) << "the case must change the kit to show anything";
        }
        // Only the kit changes: skin and hair stay those of the team the side was dressed as.
        EXPECT_EQ(Side(c.isPlayer), expected);
        EXPECT_EQ(Side(!c.isPlayer), other);
    }
}

TEST_F(MyCharacterSystemTest, InstanceFindsTheLiveSystemEvenOnAHiddenPanel) {
    s.panel->SetActive(false);
    EXPECT_EQ(MyCharacterSystem::Instance(), s.system);
    // Once its scene is gone, the next one loaded is found.
    engine.scenes().UnloadScene(*s.scene);
    // One frame is run before Instance is asked again, so the check does not depend on the
    // unloading being complete within the call.
    engine.RunFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(MyCharacterSystem::Instance(), nullptr);
    PreviewScene again = BuildPreviewScene(engine, false);
    EXPECT_EQ(MyCharacterSystem::Instance(), again.system);
}

// Loads the characters from scene text through the same component registry the game fills, with no
// fixture. References are written as object paths, and each arrives as the component or object its
// field needs.
TEST(MyCharacterSystemScene, TheMenuSceneFileCanHoldTheCharactersAndTheirLooks) {
    engine::Engine engine;
    engine::ComponentRegistry registry;
    RegisterGameComponents(registry);
    engine::Scene& scene = engine.scenes().CreateScene("MenuScene");
    engine::LoadSceneText(scene, R"({"objects": [
        {"name": "CharactersMenu", "components": [{"type": "MyCharacterSystem",
            "playerKitmesh": "CharactersMenu/Player", "PlayerSkinmesh": "CharactersMenu/Player",
            "AIKitmesh": "CharactersMenu/AI", "AISkinmesh": "CharactersMenu/AI",
            "PlayerHairmesh": ["CharactersMenu/Player/Hair_Short", "CharactersMenu/Player/Hair_Buzz"],
            "AIHairmesh": ["CharactersMenu/AI/Hair_Long"],
            "CharacterKitsmats": [], "CharacterSkinmats": []}],
         "children": [
            {"name": "Player", "components": [{"type": "PreviewCharacterLook",
                "kit": {"Pattern": "hoops", "Base": [1, 0, 0], "Second": [1, 1, 1], "Shorts": [0, 0, 0],
                        "Socks": [1, 0, 0]},
                "skin": [0.5, 0.4, 0.3]}],
             "children": [{"name": "Hair_Short"}, {"name": "Hair_Buzz", "active": false}]},
            {"name": "AI", "components": [{"type": "PreviewCharacterLook"}],
             "children": [{"name": "Hair_Long"}]}
         ]}
    ]})",
                          "MenuScene.json", registry);
    MyCharacterSystem* system = MyCharacterSystem::Instance();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->playerKitmesh, nullptr);
    // Both fields name the same object, so they must lead to the same look component and not to
    // two copies.
    EXPECT_EQ(system->playerKitmesh, system->PlayerSkinmesh);
    EXPECT_NE(system->AIKitmesh, system->playerKitmesh);
    EXPECT_EQ(system->playerKitmesh->kit.Pattern, KitPatternEnum::Hoops);
    // The text gives three numbers for a colour; the alpha left out becomes 1.
    EXPECT_EQ(system->playerKitmesh->kit.Shorts, (Color{0, 0, 0, 1}));
    EXPECT_EQ(system->playerKitmesh->skin, (Color{0.5f, 0.4f, 0.3f, 1.0f}));
    ASSERT_EQ(system->PlayerHairmesh.size(), 2u);
    // This hair object is inactive in the text, and the reference still has to find it, since
    // hidden hair is what a later change of team may show.
    EXPECT_EQ(system->PlayerHairmesh[1]->name(), "Hair_Buzz");
    ASSERT_EQ(system->AIHairmesh.size(), 1u);

    // A look with a misspelt pattern is refused with the field named.
    engine::Scene& bad = engine.scenes().CreateScene("Bad");
    try {
        engine::LoadSceneText(bad, R"({"objects": [{"name": "P", "components": [
            {"type": "PreviewCharacterLook", "kit": {"Pattern": "checks"}}]}]})",
                              "bad.json", registry);
        // Reached only if the load did not throw. An exception of another type is not caught here
        // and fails the test as well.
        ADD_FAILURE() << "the pattern 'checks' was accepted";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Pattern"), std::string::npos) << e.what();
    }
}

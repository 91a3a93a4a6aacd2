/*
 * Loads the game's real teams, formations and default settings through its own loaders and checks
 * qualities of the content itself, such as squad make-up, distinct badges and kit swatches that
 * match the kits. Each test loads what it needs afresh, so none depends on another having run.
 * Faults inside a team are reported under a trace of the team's name, and the loops go on to the
 * next team unless an ASSERT fails. The ASSERTs mostly stand where later lines index or
 * dereference what was checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/services/Assets.h"
#include "engine/core/Engine.h"
#include "game/Data/FormationLoader.h"
#include "game/Data/SettingsLoader.h"
#include "game/Data/TeamsLoader.h"
#include "game/Managers/DataManager.h"
#include "game/Tactics/TacticLookup.h"
#include "game/UI/ImageLookView.h"

namespace {

// Gives the separate rating getters one index so that a test can loop over them. The index must be
// 0 to 8, as nothing checks it here; a rating added to the array also needs the loop bound of 9 in
// the squad test raised.
float Rating(const PlayerDto& p, int which) {
    const float r[] = {p.Accuracy(), p.DiveSpeed(), p.GoalKeeping(), p.JumpDistance(), p.JumpHeight(),
                       p.Power(),    p.Reach(),     p.Speed(),       p.Tackling()};
    return r[which];
}

}  // namespace

TEST(AuthoredContent, TheTeamsAreFullSquadsOfPlausibleFootballers) {
    const TeamsCollection teams = LoadTeamsCollection(engine::AssetPath("data/teams.json"));
    // The layouts are needed because the order of a squad carries meaning: player i of the first
    // eleven has to fit marker i of the team's formation.
    const auto layouts = LoadFormationLayouts(engine::AssetPath("data/formations.json"));
    ASSERT_GE(teams.Teams().size(), 8u);
    std::set<std::string> names;
    for (const auto& team : teams.Teams()) {
        SCOPED_TRACE(team->Name());
        // The set outlives the loop over the teams, so a repeated name makes insert report false
        // and the failure appears under the later of the two teams.
        EXPECT_TRUE(names.insert(team->Name()).second) << "team names are unique";
        EXPECT_FALSE(team->ShortName().empty());
        EXPECT_GE(team->Kits().size(), 2u);
        EXPECT_NE(team->Kits()[0].Color(), team->Kits()[1].Color()) << "the change kit looks different";
        // This stops the test on a wrong count, since player 0 and players 0 to 10 are indexed
        // below.
        ASSERT_EQ(team->Players().size(), 18u) << "eleven starters and seven substitutes";

        const PlayerDto& keeper = team->Players()[0];
        EXPECT_EQ(keeper.PlayerPosition(), PlayerPositionEnum::GK);
        int keepers = 0;
        for (const PlayerDto& p : team->Players()) {
            SCOPED_TRACE(p.Firstname() + " " + p.Lastname());
            EXPECT_FALSE(p.Firstname().empty());
            EXPECT_FALSE(p.Lastname().empty());
            EXPECT_FALSE(p.KitName().empty());
            EXPECT_FALSE(p.KitNumber().empty());
            for (int r = 0; r < 9; ++r) {
                EXPECT_GT(Rating(p, r), 0.0f);
                EXPECT_LE(Rating(p, r), 1.0f);
            }
            // Both goalkeepers skip the comparison below: the first would have to beat himself by
            // 0.2, which cannot hold. An outfield player with a reach of 0.5 needs the first
            // goalkeeper's to be above 0.7.
            if (p.PlayerPosition() == PlayerPositionEnum::GK) {
                ++keepers;
                continue;
            }
            // Goalkeepers are the ones who can keep goal, reach, and dive.
            for (auto rating :
                 {&PlayerDto::GoalKeeping, &PlayerDto::Reach, &PlayerDto::DiveSpeed, &PlayerDto::JumpDistance})
                EXPECT_GT((keeper.*rating)(), (p.*rating)() + 0.2f);
        }
        EXPECT_EQ(keepers, 2) << "a goalkeeper on the bench";

        // The starting eleven stand in their natural positions of the team's formation.
        const auto layout = std::find_if(layouts.begin(), layouts.end(), [&](const FormationLayout& l) {
            return l.FormationType == team->FormationType();
        });
        // The layout is dereferenced below, so a team whose formation has no layout ends the test
        // here.
        ASSERT_NE(layout, layouts.end());
        for (std::size_t i = 0; i < 11; ++i)
            EXPECT_EQ(EnumToString(team->Players()[i].PlayerPosition()), layout->KickOff[i].Name) << "starter " << i;
        // The takers are indexes into the squad, not shirt numbers: 0 is the goalkeeper, 1 to 10
        // the other starters, and 11 would be the first substitute.
        for (int taker : {team->LeftSideCornerKickTaker(), team->LeftSideThrowInTake(),
                          team->RightSideCornerKickTaker(), team->RightSideThrowInTake()}) {
            EXPECT_GE(taker, 1) << "set pieces are not taken by the goalkeeper";
            EXPECT_LE(taker, 10) << "nor from the bench";
        }
    }
}

TEST(AuthoredContent, TheDataManagerHoldsTheTeamsAndOneTacticPerType) {
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("Menu");
    DataManager& data = scene.CreateGameObject("DataManager").AddComponent<DataManager>();
    // The manager has to be reachable through Instance() as soon as the component is added, before
    // its content is loaded.
    ASSERT_EQ(DataManager::Instance(), &data);
    data.LoadAuthoredContent();
    EXPECT_GE(data.Teams().size(), 8u);
    for (AttackTypeEnum type : {AttackTypeEnum::Fast, AttackTypeEnum::Normal, AttackTypeEnum::Slow})
        ASSERT_NE(FindAttackTactic(data.AttackTactics(), type), nullptr) << EnumToString(type);
    for (DefenceTypeEnum type : {DefenceTypeEnum::Deep, DefenceTypeEnum::High, DefenceTypeEnum::Normal})
        ASSERT_NE(FindDefendTactic(data.DefendTactics(), type), nullptr) << EnumToString(type);

    const SettingsDto defaults = LoadDefaultSettings(engine::AssetPath("data/default-settings.json"));
    const float half = defaults.MatchSettings().HalfLength();
    // Comparing floats exactly works here because 3, 4 and 5 have exact float values.
    EXPECT_TRUE(half == 3.0f || half == 4.0f || half == 5.0f) << "a half length the menus offer";
}

TEST(AuthoredContent, EveryTeamHasTheBadgeFlagKitsAndPreviewLookTheMenusShow) {
    const TeamsCollection teams = LoadTeamsCollection(engine::AssetPath("data/teams.json"));
    std::set<std::string> badges;
    for (const auto& team : teams.Teams()) {
        SCOPED_TRACE(team->Name());
        const ImageLook& badge = team->Icon();
        EXPECT_TRUE(badge.Shape == "shield" || badge.Shape == "crest" || badge.Shape == "circle") << badge.Shape;
        EXPECT_FALSE(badge.Label.empty()) << "the badge's initials";
        EXPECT_LE(badge.Label.size(), 4u) << "initials, not a name";
        EXPECT_NE(badge.Primary, badge.Secondary) << "a badge of one colour shows nothing";
        // The key is the shape followed by one weighted sum for each colour, with white giving 7
        // and pure red 1. The label is left out, so two badges that differ only in their initials
        // still count as the same.
        const std::string key = badge.Shape +
                                std::to_string(badge.Primary.r + 2 * badge.Primary.g + 4 * badge.Primary.b) +
                                std::to_string(badge.Secondary.r + 2 * badge.Secondary.g + 4 * badge.Secondary.b);
        EXPECT_TRUE(badges.insert(key).second) << "two teams share a badge";
        EXPECT_EQ(team->Flag().Shape, "flag");
        EXPECT_NE(team->Flag().Primary, team->Flag().Secondary);
        EXPECT_TRUE(IsKnownLookShape(team->FlagSprite().Shape));

        // The kit screen's swatch is the kit itself: its pattern and colours.
        for (const KitDto& kit : team->Kits()) {
            SCOPED_TRACE(kit.Name());
            EXPECT_FALSE(kit.Name().empty());
            const KitLook& worn = kit.InFieldPlayerKit();
            const std::string pattern(EnumToString(worn.Pattern));
            // A plain kit's swatch is just "shirt"; any other pattern adds a hyphen and the
            // pattern's name, so a new pattern needs a look shape of that name.
            EXPECT_EQ(kit.ImgIcon().Shape, worn.Pattern == KitPatternEnum::Plain ? "shirt" : "shirt-" + pattern);
            EXPECT_TRUE(IsKnownLookShape(kit.ImgIcon().Shape));
            EXPECT_EQ(kit.ImgIcon().Primary, worn.Base);
            EXPECT_EQ(kit.ImgIcon().Secondary, worn.Second);
            EXPECT_EQ(kit.Color(), worn.Base);
            ASSERT_TRUE(kit.PreviewCharacterKit().has_value()) << "the preview character can wear it";
        }
        // Choosing the team dresses the preview in its own look; keeping the first kit must
        // not change it.
        ASSERT_FALSE(team->Kits().empty());
        // The left side is the team's own look and the right side an optional of its first kit,
        // which the ASSERT in the loop has shown to hold a value.
        EXPECT_EQ(team->PreviewCharacterKit(), *team->Kits()[0].PreviewCharacterKit());
        EXPECT_EQ(team->PreviewCharacterSkin().a, 1.0f);
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // the prefix "Hair_".
        EXPECT_EQ(team->PreviewCharacterHairMeshName().rfind("Hair_", 0), 0u) << team->PreviewCharacterHairMeshName();
    }
}

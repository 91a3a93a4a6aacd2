/*
 * Checks that the plain data records survive being copied, built and looked up without losing or
 * mixing values. One table-driven test runs a set-copy-compare closure for each field of the
 * player and match settings records. Another builds a complete authored team in a helper,
 * constructs the in-match team from it, compares the two, then edits the source to prove that the
 * match holds its own data. The remaining tests cover constructor argument order and team lookup
 * by short name. No state is shared between tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/KitDto.h"
#include "game/Data/MatchSettingsDto.h"
#include "game/Data/PlayerDto.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Data/SettingsDto.h"
#include "game/Data/SoundSettingsDto.h"
#include "game/Data/TeamsCollection.h"
#include "game/Entities/Formation.h"

namespace {

// One field of a record: set a value different from the default on a fresh record, copy it
// with the copy constructor, and compare the copy's field with the original's.
struct CopyCase {
    std::string field;
    // Gives true only if the setter really changed the field and the copy then reads the same, so
    // false can also mean that the test value equals the default.
    std::function<bool()> copiesIt;
};

// R appears in no parameter and so can't be deduced, which is why each row names the record
// explicitly, while Set and Get come from the lambdas.
template <class R, class Set, class Get>
CopyCase Field(std::string name, Set set, Get get) {
    // The lambdas are captured by value because the closure runs later from the table, long after
    // this function's parameters are gone.
    return {std::move(name), [set, get] {
                R original;
                // Plain auto makes a copy even when the getter returns a reference. A reference
                // would follow the change made by the setter, and the guard below would then
                // reject every such case.
                const auto before = get(original);
                set(original);
                if (get(original) == before) return false;  // the case would prove nothing
                R copy(original);
                // Exact equality is right even for floats, since a copy does no arithmetic that
                // could round the value.
                return get(copy) == get(original);
            }};
}

}  // namespace

TEST(Records, CopyConstructorsCopyEveryField) {
    const std::vector<CopyCase> cases = {
        Field<PlayerDto>(
            "PlayerDto.CanJoinCornerKick", [](PlayerDto& p) { p.SetCanJoinCornerKick(true); },
            [](const PlayerDto& p) { return p.CanJoinCornerKick(); }),
        Field<PlayerDto>(
            "PlayerDto.Accuracy", [](PlayerDto& p) { p.SetAccuracy(0.11f); },
            [](const PlayerDto& p) { return p.Accuracy(); }),
        Field<PlayerDto>(
            "PlayerDto.DiveSpeed", [](PlayerDto& p) { p.SetDiveSpeed(0.12f); },
            [](const PlayerDto& p) { return p.DiveSpeed(); }),
        Field<PlayerDto>(
            "PlayerDto.GoalKeeping", [](PlayerDto& p) { p.SetGoalKeeping(0.13f); },
            [](const PlayerDto& p) { return p.GoalKeeping(); }),
        Field<PlayerDto>(
            "PlayerDto.JumpDistance", [](PlayerDto& p) { p.SetJumpDistance(0.14f); },
            [](const PlayerDto& p) { return p.JumpDistance(); }),
        Field<PlayerDto>(
            "PlayerDto.JumpHeight", [](PlayerDto& p) { p.SetJumpHeight(0.15f); },
            [](const PlayerDto& p) { return p.JumpHeight(); }),
        Field<PlayerDto>(
            "PlayerDto.Power", [](PlayerDto& p) { p.SetPower(0.16f); }, [](const PlayerDto& p) { return p.Power(); }),
        Field<PlayerDto>(
            "PlayerDto.Reach", [](PlayerDto& p) { p.SetReach(0.17f); }, [](const PlayerDto& p) { return p.Reach(); }),
        Field<PlayerDto>(
            "PlayerDto.Speed", [](PlayerDto& p) { p.SetSpeed(0.18f); }, [](const PlayerDto& p) { return p.Speed(); }),
        Field<PlayerDto>(
            "PlayerDto.Tackling", [](PlayerDto& p) { p.SetTackling(0.19f); },
            [](const PlayerDto& p) { return p.Tackling(); }),
        Field<PlayerDto>(
            "PlayerDto.Id", [](PlayerDto& p) { p.SetId(42); }, [](const PlayerDto& p) { return p.Id(); }),
        Field<PlayerDto>(
            "PlayerDto.Firstname", [](PlayerDto& p) { p.SetFirstname("Aldo"); },
            [](const PlayerDto& p) { return p.Firstname(); }),
        Field<PlayerDto>(
            "PlayerDto.Lastname", [](PlayerDto& p) { p.SetLastname("Corvane"); },
            [](const PlayerDto& p) { return p.Lastname(); }),
        Field<PlayerDto>(
            "PlayerDto.KitName", [](PlayerDto& p) { p.SetKitName("CORVANE"); },
            [](const PlayerDto& p) { return p.KitName(); }),
        Field<PlayerDto>(
            "PlayerDto.KitNumber", [](PlayerDto& p) { p.SetKitNumber("23"); },
            [](const PlayerDto& p) { return p.KitNumber(); }),
        Field<PlayerDto>(
            "PlayerDto.PlayerPosition", [](PlayerDto& p) { p.SetPlayerPosition(PlayerPositionEnum::CAM); },
            [](const PlayerDto& p) { return p.PlayerPosition(); }),
        Field<MatchSettingsDto>(
            "MatchSettingsDto.IsRadarOn", [](MatchSettingsDto& m) { m.SetIsRadarOn(true); },
            [](const MatchSettingsDto& m) { return m.IsRadarOn(); }),
        Field<MatchSettingsDto>(
            "MatchSettingsDto.HalfLength", [](MatchSettingsDto& m) { m.SetHalfLength(4.0f); },
            [](const MatchSettingsDto& m) { return m.HalfLength(); }),
        Field<MatchSettingsDto>(
            "MatchSettingsDto.MatchDifficulty",
            [](MatchSettingsDto& m) { m.SetMatchDifficulty(MatchDifficultyEnum::Normal); },
            [](const MatchSettingsDto& m) { return m.MatchDifficulty(); }),
    };
    // The total is kept by hand: 16 rows for the player record and 3 for the match settings. A
    // field added to either record needs a new row above and a higher number here.
    EXPECT_EQ(cases.size(), 16u + 3u) << "every field of both records has a row";
    for (const CopyCase& c : cases) EXPECT_TRUE(c.copiesIt()) << c.field;
}

TEST(Records, SoundSettingsTakeTheirArgumentsInOrder) {
    // The two volumes differ, so a constructor that swapped them would fail the checks below.
    const SoundSettingsDto sound(true, 0.25f, 0.75f);
    EXPECT_TRUE(sound.IsSoundOn());
    EXPECT_FLOAT_EQ(sound.MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(sound.SfxVolume(), 0.75f);

    // The live record is changed in place through its parts.
    SettingsDto settings;
    // This works only while the accessor returns a reference to the stored part. If it returned a
    // copy, the 5.0 would be lost and the check on HalfLength would fail.
    settings.MatchSettings().SetHalfLength(5.0f);
    settings.SetSoundSettings(sound);
    EXPECT_FLOAT_EQ(settings.MatchSettings().HalfLength(), 5.0f);
    EXPECT_FLOAT_EQ(settings.SoundSettings().SfxVolume(), 0.75f);
}

namespace {

// Builds a team whose values differ wherever a mix-up is possible: the four set-piece takers are
// 5, 1, 8 and 4, and each rating of a player has its own multiplier. Player positions are left at
// their default.
ScriptableTeam MakeAuthoredTeam(int squadSize) {
    ScriptableTeam team;
    team.SetName("Harbour Rovers");
    team.SetShortName("HRV");
    team.SetIcon(ImageLook{"badge_HRV", "shield", {0, 0, 1, 1}, {1, 1, 1, 1}, "HRV"});
    team.SetLeftSideCornerKickTaker(5);
    team.SetLeftSideThrowInTake(1);
    team.SetRightSideCornerKickTaker(8);
    team.SetRightSideThrowInTake(4);
    KitDto home, away;
    home.SetName("Home");
    home.SetColor({0.1f, 0.2f, 0.5f, 1});
    away.SetName("Away");
    away.SetColor({0.9f, 0.9f, 0.9f, 1});
    // Only the away kit gets its own looks; the home kit keeps the default ones, so the two can be
    // told apart by more than colour.
    away.SetInFieldPlayerKit(KitLook{KitPatternEnum::Hoops, {1, 1, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}});
    away.SetGoalKeeperKit(KitLook{KitPatternEnum::Plain, {0, 1, 0, 1}, {0, 0.5f, 0, 1}, {0, 0, 0, 1}, {0, 1, 0, 1}});
    team.SetKits({home, away});
    std::vector<PlayerDto> squad;
    for (int i = 0; i < squadSize; ++i) {
        PlayerDto p;
        p.SetId(100 + i);
        p.SetFirstname("First" + std::to_string(i));
        p.SetLastname("Last" + std::to_string(i));
        p.SetKitName("LAST" + std::to_string(i));
        // Shirt numbers run one ahead of the index: the entry at index 1 wears "2".
        p.SetKitNumber(std::to_string(i + 1));
        p.SetCanJoinCornerKick(i % 3 == 0);
        // Ratings grow with the index, so neighbours differ as well as fields. At index 3 accuracy
        // is 0.04 and speed 0.164; the largest value in a squad of 18 is tackling at index 17,
        // 0.051 * 18 = 0.918.
        p.SetAccuracy(0.01f * static_cast<float>(i + 1));
        p.SetDiveSpeed(0.02f * static_cast<float>(i + 1));
        p.SetGoalKeeping(0.03f * static_cast<float>(i + 1));
        p.SetJumpDistance(0.04f * static_cast<float>(i + 1));
        p.SetJumpHeight(0.011f * static_cast<float>(i + 1));
        p.SetPower(0.021f * static_cast<float>(i + 1));
        p.SetReach(0.031f * static_cast<float>(i + 1));
        p.SetSpeed(0.041f * static_cast<float>(i + 1));
        p.SetTackling(0.051f * static_cast<float>(i + 1));
        squad.push_back(p);
    }
    team.SetPlayers(squad);
    return team;
}

}  // namespace

TEST(InGameScriptableTeam, IsBuiltFromTheAuthoredTeamTheKitTheTacticsAndTheFormation) {
    ScriptableTeam authored = MakeAuthoredTeam(18);
    AttackTactic attack;
    attack.SetName("Fast");
    attack.SetPushAheadRatio(1.6f);
    DefendTactic defend;
    defend.SetName("High");
    defend.SetTightPressFrequency(0.8f);
    Formation formationTemplate;
    // The formation is passed by pointer and the same pointer is expected back, so the match
    // refers to this object instead of copying it. Being declared before the match, it is also
    // destroyed after it.
    Formation* formation = &formationTemplate;

    // Index 1 picks the away kit, so a constructor that ignored its kit argument and took the
    // team's first would be caught.
    InGameScriptableTeam match(attack, defend, formation, authored.Kits()[1], authored);

    EXPECT_EQ(match.Name(), "Harbour Rovers");
    EXPECT_EQ(match.ShortName(), "HRV");
    EXPECT_EQ(match.Icon(), authored.Icon());
    EXPECT_EQ(match.LeftSideCornerKickTaker(), 5);
    EXPECT_EQ(match.LeftSideThrowInTake(), 1);
    EXPECT_EQ(match.RightSideCornerKickTaker(), 8);
    EXPECT_EQ(match.RightSideThrowInTake(), 4);
    EXPECT_EQ(match.AttackTactic().Name(), "Fast");
    EXPECT_FLOAT_EQ(match.AttackTactic().PushAheadRatio(), 1.6f);
    EXPECT_FLOAT_EQ(match.DefendTactic().TightPressFrequency(), 0.8f);
    EXPECT_EQ(match.Formation(), formation);

    // The chosen kit, not the first one.
    EXPECT_EQ(match.Kit().Color(), authored.Kits()[1].Color());
    EXPECT_EQ(match.Kit().InFieldPlayerKit(), authored.Kits()[1].InFieldPlayerKit());
    EXPECT_EQ(match.Kit().GoalKeeperKit(), authored.Kits()[1].GoalKeeperKit());

    // The whole squad, substitutes included, in authored order.
    ASSERT_EQ(match.Players().size(), 18u);
    // The size check above is an ASSERT because indexing a shorter list here would be undefined
    // behaviour.
    for (std::size_t i = 0; i < 18; ++i) {
        const PlayerDto& a = authored.Players()[i];
        const InGamePlayerDto& m = match.Players()[i];
        SCOPED_TRACE("squad entry " + std::to_string(i));
        EXPECT_EQ(m.CanJoinCornerKick(), a.CanJoinCornerKick());
        EXPECT_FLOAT_EQ(m.Accuracy(), a.Accuracy());
        EXPECT_FLOAT_EQ(m.DiveSpeed(), a.DiveSpeed());
        EXPECT_FLOAT_EQ(m.GoalKeeping(), a.GoalKeeping());
        // The one rating that changes its name on the way: the authored jump distance becomes the
        // dive distance in the match, 0.16 for index 3.
        EXPECT_FLOAT_EQ(m.DiveDistance(), a.JumpDistance());
        EXPECT_FLOAT_EQ(m.JumpHeight(), a.JumpHeight());
        EXPECT_FLOAT_EQ(m.Power(), a.Power());
        EXPECT_FLOAT_EQ(m.Reach(), a.Reach());
        EXPECT_FLOAT_EQ(m.Speed(), a.Speed());
        EXPECT_FLOAT_EQ(m.Tackling(), a.Tackling());
        EXPECT_EQ(m.Firstname(), a.Firstname());
        EXPECT_EQ(m.Lastname(), a.Lastname());
        EXPECT_EQ(m.KitName(), a.KitName());
        EXPECT_EQ(m.KitNumber(), a.KitNumber());
    }

    // The match works on its own copies: team management editing the authored team (or a
    // tactic record) afterwards does not reach a running match.
    authored.Players()[3].SetSpeed(0.99f);
    authored.Players()[3].SetKitName("CHANGED");
    // After the swap the authored index 1 holds the player with shirt "13", while the match must
    // still show "2" there.
    std::swap(authored.Players()[1], authored.Players()[12]);
    attack.SetPushAheadRatio(3.0f);
    // Index 3 was authored as 0.041 * (3 + 1) = 0.164, and must not have become the 0.99 set
    // above.
    EXPECT_FLOAT_EQ(match.Players()[3].Speed(), 0.041f * 4);
    EXPECT_EQ(match.Players()[3].KitName(), "LAST3");
    EXPECT_EQ(match.Players()[1].KitNumber(), "2");
    EXPECT_FLOAT_EQ(match.AttackTactic().PushAheadRatio(), 1.6f);
}

// Covers the empty collection, duplicates, near misses and the default team.
TEST(TeamsCollection, FindsTeamsByExactShortNameFirstInListOrder) {
    auto make = [](std::string name, std::string shortName) {
        auto t = std::make_shared<ScriptableTeam>();
        t->SetName(std::move(name));
        t->SetShortName(std::move(shortName));
        return t;
    };
    TeamsCollection collection;
    // Both lookups report an empty collection with a null pointer, so callers have to check the
    // result before using it.
    EXPECT_EQ(collection.GetTeam("HRV"), nullptr);
    EXPECT_EQ(collection.GetDefaultTeam(), nullptr);
    // Two short names occur twice, and in both pairs the earlier entry must win. The default teams
    // stand at the end, so returning simply the first team of the list would fail.
    collection.SetTeams({make("Harbour Rovers", "HRV"), make("Glenmoor Vale", "GMV"), make("Impostor", "HRV"),
                         make("Fallback", "Default"), make("Second fallback", "Default")});

    // ASSERT stops the test here on null, because the next line dereferences the result.
    ASSERT_NE(collection.GetTeam("HRV"), nullptr);
    EXPECT_EQ(collection.GetTeam("HRV")->Name(), "Harbour Rovers");
    EXPECT_EQ(collection.GetTeam("GMV")->Name(), "Glenmoor Vale");
    EXPECT_EQ(collection.GetTeam("hrv"), nullptr) << "comparison is case-sensitive";
    // A prefix of an existing short name is not a match.
    EXPECT_EQ(collection.GetTeam("HR"), nullptr);
    ASSERT_NE(collection.GetDefaultTeam(), nullptr);
    // The default is found by the short name "Default", again taking the earlier of the two.
    EXPECT_EQ(collection.GetDefaultTeam()->Name(), "Fallback");
}

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/services/Assets.h"
#include "game/Data/DifficultyLoader.h"
#include "game/Data/DifficultyLookup.h"

namespace {

// A row whose two records are told apart by their AI interval.
MatchDifficulty Row(MatchDifficultyEnum level, float userInterval, float cpuInterval) {
    // The two parameter accessors return references into the row, so the setters change the row
    // itself. Fields not set here keep their construction values.
    MatchDifficulty row;
    row.SetMatchDifficultyType(level);
    row.MatchDifficultyUserTeamParams().SetAiUpdateFrequency(userInterval);
    row.MatchDifficultyCPUTeamParams().SetAiUpdateFrequency(cpuInterval);
    return row;
}

}  // namespace

TEST(DifficultyLookup, GivesTheLevelsUserOrCpuRecordFromTheFirstMatchingRow) {
    const std::vector<MatchDifficulty> table = {
        Row(MatchDifficultyEnum::Normal, 0.31f, 0.32f), Row(MatchDifficultyEnum::Easy, 0.11f, 0.12f),
        Row(MatchDifficultyEnum::Hard, 0.21f, 0.22f),
        Row(MatchDifficultyEnum::Easy, 0.91f, 0.92f),  // a later duplicate never wins
    };
    struct Case {
        MatchDifficultyEnum level;
        bool user;
        std::size_t row;
        float interval;
    };
    const Case cases[] = {
        {MatchDifficultyEnum::Easy, true, 1, 0.11f},   {MatchDifficultyEnum::Easy, false, 1, 0.12f},
        {MatchDifficultyEnum::Normal, true, 0, 0.31f}, {MatchDifficultyEnum::Normal, false, 0, 0.32f},
        {MatchDifficultyEnum::Hard, true, 2, 0.21f},   {MatchDifficultyEnum::Hard, false, 2, 0.22f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumToString(c.level)) + (c.user ? " user" : " CPU"));
        const MatchDifficultyTeamParam* p = GetMatchDifficultyTeamParam(table, c.user, c.level);
        ASSERT_NE(p, nullptr);
        // The table's own record is handed out, so both sides' footballers share it.
        const MatchDifficultyTeamParam& expected =
            c.user ? table[c.row].MatchDifficultyUserTeamParams() : table[c.row].MatchDifficultyCPUTeamParams();
        EXPECT_EQ(p, &expected);
        EXPECT_FLOAT_EQ(p->AiUpdateFrequency(), c.interval);
    }
}

// A missing level gives a null pointer instead of some other level's record, and an empty table
// does the same. Callers have to check before they dereference.
TEST(DifficultyLookup, ALevelWithoutARowHasNoNumbers) {
    const std::vector<MatchDifficulty> table = {Row(MatchDifficultyEnum::Easy, 0.1f, 0.2f)};
    EXPECT_EQ(GetMatchDifficultyTeamParam(table, true, MatchDifficultyEnum::Hard), nullptr);
    EXPECT_EQ(GetMatchDifficultyTeamParam(table, false, MatchDifficultyEnum::Normal), nullptr);
    EXPECT_EQ(GetMatchDifficultyTeamParam({}, false, MatchDifficultyEnum::Easy), nullptr);
}

TEST(DifficultyLookup, ANewRecordStartsWithTheConstructionValues) {
    const MatchDifficultyTeamParam p;
    const float expected[] = {0.5f, 0.5f, 15, 5, 30, 3, 1, 5, 1, 15, 15, 15, 30, 1, 4, 4, 0.5f, 30, 0.5f, 3.5f};
    const float actual[] = {p.AiUpdateFrequency(),
                            p.TightPressFrequency(),
                            p.DistancePassMax(),
                            p.DistancePassMin(),
                            p.DistanceShotValidMax(),
                            p.DistanceTendGoal(),
                            p.DistanceThreatMax(),
                            p.DistanceThreatMin(),
                            p.DistanceThreatTrack(),
                            p.DistanceWonderMax(),
                            p.VelocityLongPassArrive(),
                            p.VelocityShortPassArrive(),
                            p.VelocityShotArrive(),
                            p.DiveDistance(),
                            p.DiveSpeed(),
                            p.JogSpeed(),
                            p.JumpHeight(),
                            p.Power(),
                            p.Reach(),
                            p.Speed()};
    for (std::size_t i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << "value " << i;
}

namespace {

// Initial speed a ball needs on the ground to arrive at `arrive` after `distance` metres,
// decelerating at 3 m/s^2.
float GroundKickSpeed(float arrive, float distance) { return std::sqrt(arrive * arrive + 2.0f * 3.0f * distance); }

}  // namespace

TEST(DifficultyContent, EveryLevelMakesFootballAndEasyAndHardFavourTheRightSide) {
    const std::vector<MatchDifficulty> table = LoadMatchDifficulties(engine::AssetPath("data/difficulty.json"));
    for (MatchDifficultyEnum level :
         {MatchDifficultyEnum::Easy, MatchDifficultyEnum::Normal, MatchDifficultyEnum::Hard}) {
        for (bool user : {true, false}) {
            SCOPED_TRACE(std::string(EnumToString(level)) + (user ? " user" : " CPU"));
            const MatchDifficultyTeamParam* p = GetMatchDifficultyTeamParam(table, user, level);
            ASSERT_NE(p, nullptr);
            // A footballer with an ordinary speed rating must sprint clearly faster than he jogs.
            EXPECT_GE(p->JogSpeed() + (p->Speed() - p->JogSpeed()) * 0.7f, p->JogSpeed() + 2.0f);
            EXPECT_GE(p->AiUpdateFrequency(), 0.1f);
            EXPECT_LE(p->AiUpdateFrequency(), 0.6f);
            // An ordinary kicker (power rating 0.75) gets a 30 m ground pass to its target at
            // the authored arrival speed, can loft a long ball, and still reaches the goal
            // from 25 m, however far short of the shot's arrival speed its power falls.
            const float kick = p->Power() * 0.75f;
            EXPECT_LE(GroundKickSpeed(p->VelocityShortPassArrive(), 30.0f), kick);
            EXPECT_LE(p->VelocityLongPassArrive(), kick);
            EXPECT_LE(GroundKickSpeed(0.0f, 25.0f), kick);
            // Power caps a shot's speed: from 20 m a strong shooter (0.9) must strike it
            // clearly harder than a weak one (0.6), or the ratings would not show.
            auto shot = [&](float power) {
                return std::min(GroundKickSpeed(p->VelocityShotArrive(), 20.0f), p->Power() * power);
            };
            EXPECT_GE(shot(0.9f) - shot(0.6f), 2.0f) << "shot at 0.6: " << shot(0.6f) << ", at 0.9: " << shot(0.9f);
            EXPECT_GT(p->DistanceShotValidMax(), 16.5f) << "shots from outside the box";
            EXPECT_LT(p->DistancePassMin(), p->DistancePassMax());
        }
    }
    auto user = [&](MatchDifficultyEnum l) { return *GetMatchDifficultyTeamParam(table, true, l); };
    auto cpu = [&](MatchDifficultyEnum l) { return *GetMatchDifficultyTeamParam(table, false, l); };
    // Easy: the computer's side runs slower, thinks less often and strikes the ball softer.
    EXPECT_LT(cpu(MatchDifficultyEnum::Easy).Speed(), user(MatchDifficultyEnum::Easy).Speed());
    EXPECT_GT(cpu(MatchDifficultyEnum::Easy).AiUpdateFrequency(), user(MatchDifficultyEnum::Easy).AiUpdateFrequency());
    EXPECT_LT(cpu(MatchDifficultyEnum::Easy).VelocityShotArrive(),
              user(MatchDifficultyEnum::Easy).VelocityShotArrive());
    EXPECT_LT(cpu(MatchDifficultyEnum::Easy).DiveSpeed(), user(MatchDifficultyEnum::Easy).DiveSpeed());
    // Hard: the computer's side thinks and dives faster. It still runs slower than the user's
    // side: a person reacts late and sees less than the computer, and the stand-in player's
    // results (which decide the table) show that speed is what makes up for it.
    EXPECT_LT(cpu(MatchDifficultyEnum::Hard).AiUpdateFrequency(), user(MatchDifficultyEnum::Hard).AiUpdateFrequency());
    EXPECT_GT(cpu(MatchDifficultyEnum::Hard).DiveSpeed(), user(MatchDifficultyEnum::Hard).DiveSpeed());
    // The computer gets tougher level by level, and the user's side no stronger.
    const MatchDifficultyEnum levels[] = {MatchDifficultyEnum::Easy, MatchDifficultyEnum::Normal,
                                          MatchDifficultyEnum::Hard};
    for (int i = 0; i + 1 < 3; ++i) {
        SCOPED_TRACE(std::string(EnumToString(levels[i])) + " to " + std::string(EnumToString(levels[i + 1])));
        EXPECT_LT(cpu(levels[i]).Speed(), cpu(levels[i + 1]).Speed());
        EXPECT_GE(user(levels[i]).Speed(), user(levels[i + 1]).Speed());
        EXPECT_GE(user(levels[i]).VelocityShotArrive(), user(levels[i + 1]).VelocityShotArrive());
        EXPECT_GE(user(levels[i]).Power(), user(levels[i + 1]).Power());
    }
}

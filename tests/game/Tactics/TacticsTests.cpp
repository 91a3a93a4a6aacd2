/*
 * Checks the attack and defence tactics at three levels: the values a new one starts with, the
 * lookup by type in a list, and the authored set loaded from JSON. The authored checks compare
 * tactics with each other instead of with fixed numbers, so the data can be retuned freely as long
 * as the order between styles holds.
 */
#include <gtest/gtest.h>

#include "engine/services/Assets.h"
#include "game/Data/TacticsLoader.h"
#include "game/Tactics/TacticLookup.h"

// Nothing is loaded or set here, so these are the values a tactic keeps until something changes
// them. They include the types: Fast for attack and Deep for defence.
TEST(Tactics, ANewTacticStartsWithItsDefaults) {
    const AttackTactic a;
    EXPECT_FLOAT_EQ(a.ForwardRunProbability(), 0.5f);
    EXPECT_FLOAT_EQ(a.LongBallProbability(), 0.5f);
    EXPECT_FLOAT_EQ(a.PushAheadRatio(), 1.0f);
    EXPECT_FLOAT_EQ(a.PushForwardFrequency(), 0.5f);
    EXPECT_FLOAT_EQ(a.TransistIntoAttackSpeed(), 0.5f);
    EXPECT_EQ(a.AttackType(), AttackTypeEnum::Fast);
    const DefendTactic d;
    EXPECT_FLOAT_EQ(d.PushBackRatio(), 1.0f);
    EXPECT_FLOAT_EQ(d.TightPressFrequency(), 0.5f);
    EXPECT_FLOAT_EQ(d.TransistIntoDefendSpeed(), 0.5f);
    EXPECT_EQ(d.DefendType(), DefenceTypeEnum::Deep);
}

TEST(Tactics, LookupByTypeTakesTheFirstOfTheTypeOrNone) {
    std::vector<AttackTactic> attacks(3);
    attacks[0].SetAttackType(AttackTypeEnum::Slow);
    attacks[1].SetAttackType(AttackTypeEnum::Normal);
    attacks[2].SetAttackType(AttackTypeEnum::Slow);
    // Slow is at both index 0 and index 2, and the earlier one must win. The result points into
    // the vector itself, so it is valid only while the vector lives and is not reallocated.
    EXPECT_EQ(FindAttackTactic(attacks, AttackTypeEnum::Slow), &attacks[0]);
    EXPECT_EQ(FindAttackTactic(attacks, AttackTypeEnum::Normal), &attacks[1]);
    EXPECT_EQ(FindAttackTactic(attacks, AttackTypeEnum::Fast), nullptr);
    std::vector<DefendTactic> defences(2);
    defences[0].SetDefendType(DefenceTypeEnum::High);
    defences[1].SetDefendType(DefenceTypeEnum::High);
    EXPECT_EQ(FindDefendTactic(defences, DefenceTypeEnum::High), &defences[0]);
    EXPECT_EQ(FindDefendTactic(defences, DefenceTypeEnum::Deep), nullptr);
}

TEST(Tactics, TheAuthoredTacticsPlayVisiblyDifferently) {
    // The references below point into this object's lists, so it has to stay alive for the whole
    // test.
    const AuthoredTactics t = LoadTactics(engine::AssetPath("data/tactics.json"));
    const AttackTactic& fast = *FindAttackTactic(t.AttackTactics, AttackTypeEnum::Fast);
    const AttackTactic& normal = *FindAttackTactic(t.AttackTactics, AttackTypeEnum::Normal);
    const AttackTactic& slow = *FindAttackTactic(t.AttackTactics, AttackTypeEnum::Slow);
    for (const AttackTactic* a : {&fast, &normal, &slow}) EXPECT_FALSE(a->Name().empty());
    // A fast side pushes up sooner, further and more often, runs forward and goes long more.
    EXPECT_GT(fast.PushAheadRatio(), normal.PushAheadRatio());
    // With the line above this forces a strict order of fast, normal, slow; equal values fail.
    EXPECT_GT(normal.PushAheadRatio(), slow.PushAheadRatio());
    EXPECT_GT(fast.PushForwardFrequency(), normal.PushForwardFrequency());
    EXPECT_GT(normal.PushForwardFrequency(), slow.PushForwardFrequency());
    // The smaller value is the quicker one here. Only the two extremes are compared, so normal is
    // free.
    EXPECT_LT(fast.TransistIntoAttackSpeed(), slow.TransistIntoAttackSpeed());
    // The margin asks for a clear gap, not just an order: with slow at 0.25, fast must be above
    // 0.45.
    EXPECT_GT(fast.ForwardRunProbability(), slow.ForwardRunProbability() + 0.2f);
    EXPECT_GT(fast.LongBallProbability(), slow.LongBallProbability() + 0.2f);

    const DefendTactic& deep = *FindDefendTactic(t.DefendTactics, DefenceTypeEnum::Deep);
    const DefendTactic& high = *FindDefendTactic(t.DefendTactics, DefenceTypeEnum::High);
    const DefendTactic& middle = *FindDefendTactic(t.DefendTactics, DefenceTypeEnum::Normal);
    // A deep side drops back to its defending spots early; a high one holds its line up the
    // pitch, presses tighter and reacts faster to losing the ball.
    EXPECT_GT(deep.PushBackRatio(), middle.PushBackRatio());
    // Push-back falls from deep through normal to high, while the pressing checks below run the
    // opposite way.
    EXPECT_GT(middle.PushBackRatio(), high.PushBackRatio());
    EXPECT_GT(high.TightPressFrequency(), middle.TightPressFrequency());
    EXPECT_GT(middle.TightPressFrequency(), deep.TightPressFrequency());
    // Smaller again means quicker; the deep tactic is not held to any order here.
    EXPECT_LT(high.TransistIntoDefendSpeed(), middle.TransistIntoDefendSpeed());
}

/*
 * Checks that the random generator repeats itself for a given seed, keeps to its ranges, and
 * starts numbered sequences that earlier draws cannot disturb. The generator's state is shared by
 * its callers, so each test seeds it first, and every draw moves it on for whatever follows.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, SameSeedGivesTheSameSequence) {
    Random::InitState(42);
    std::vector<float> a;
    for (int i = 0; i < 50; ++i) a.push_back(Random::value());
    Random::InitState(42);
    // Exact equality is meant: the same state has to give the same bits.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a[static_cast<std::size_t>(i)], Random::value());
}

TEST(Random, RangesHonourTheirBounds) {
    Random::InitState(7);
    // Collects what was drawn, to show that each of 3 to 6 really comes up and not merely that the
    // bounds hold.
    std::set<int> ints;
    for (int i = 0; i < 2000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float f = Random::Range(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
        int n = Random::Range(3, 7);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 7);  // maximum excluded
        ints.insert(n);
    }
    EXPECT_EQ(ints, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, EachNewSequenceStartsFromTheSeedWhateverWasDrawnBefore) {
    auto firstDraws = [] {
        std::vector<float> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::value());
        return v;
    };
    Random::InitState(99);
    Random::StartNextSequence();
    const std::vector<float> clean = firstDraws();
    Random::StartNextSequence();
    const std::vector<float> second = firstDraws();

    // Draws before the sequence starts (a menu's, another screen's) change nothing.
    Random::InitState(99);
    for (int i = 0; i < 37; ++i) Random::value();
    Random::StartNextSequence();
    // The 37 extra draws moved the state, so this holds only if a sequence starts from the seed
    // and its number.
    EXPECT_EQ(firstDraws(), clean);
    for (int i = 0; i < 5; ++i) Random::value();
    Random::StartNextSequence();
    EXPECT_EQ(firstDraws(), second) << "the second match of a run is the same second match";
    EXPECT_NE(second, clean) << "a later match is not a replay of the first";

    // The first sequence after InitState(seed) is the seed's own.
    Random::InitState(99);
    const std::vector<float> plain = firstDraws();
    EXPECT_EQ(plain, clean);
}

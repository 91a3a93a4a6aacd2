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
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a[static_cast<std::size_t>(i)], Random::value());
}

TEST(Random, RangesHonourTheirBounds) {
    Random::InitState(7);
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
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

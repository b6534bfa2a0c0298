/*
 * Draws from seeded generators and checks the bounds of integer, float and unit draws, that equal
 * seeds give equal streams, that a shuffle loses no element, and the form of GUID text.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

TEST(RandomTest, IntRangeExcludesTopFloatRangeIncludesBoth)
{
    zk::Rng rng(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = rng.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 3u);
    // An empty or reversed range gives back its first bound, so a caller with nothing to pick from
    // gets 5 here, not a failure.
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 2), 5);
    EXPECT_EQ(rng.Range(-3, -2), -3);
    // Both start at the wrong end, so the first draws replace them.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float f = rng.Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
        lo = std::min(lo, rng.Value());
        hi = std::max(hi, rng.Value());
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(RandomTest, SameSeedSameStreamAndShuffleIsAPermutation)
{
    zk::Rng a(7), b(7), c(8);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.NextU32(), b.NextU32());
    EXPECT_NE(a.NextU32(), c.NextU32());
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    zk::Rng s(3);
    s.Shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(RandomTest, GuidTextForm)
{
    zk::Rng rng(1);
    // The fixed 4 is the version digit of a random UUID; 8, 9, a or b is its variant digit.
    std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::string g1 = rng.GuidText(), g2 = rng.GuidText();
    EXPECT_TRUE(std::regex_match(g1, form)) << g1;
    EXPECT_NE(g1, g2);
}

} // namespace

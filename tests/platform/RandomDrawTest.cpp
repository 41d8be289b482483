/*
 * Checks how a uniform number in [0, 1) becomes a draw from 1 to n or an entry index from 0 to n −
 * 1, and that both draws take the seam's numbers in the order they were queued.
 */
#include "platform/seam/RandomDraw.h"

#include "tests/support/ScriptedSeam.h"

#include <gtest/gtest.h>

namespace wm::test {
namespace {

// The largest float below 1, that is 1 − 2^-24.
constexpr float largestUniform = 0x1.fffffep-1f;

TEST(RandomDraw, DrawOneToIsTheIntegerPartOfNTimesRPlusOne)
{
    struct Case {
        int n;
        float r;
        int draw;
    };
    // In single precision 10000 × 0.35 rounds to exactly 3500, so the draw is 3501, while 10000 ×
    // 0.34999 is 3499.9, so the draw is 3500.
    const Case cases[] = {
        {10000, 0.0f, 1},      {10000, 0.35f, 3501},   {10000, 0.34999f, 3500},
        {26, 0.5f, 14},        {2, 0.4999999f, 1},     {2, 0.5f, 2},
        {1, largestUniform, 1}, {9, largestUniform, 9}, {10000, largestUniform, 10000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawOneToFromUniform(c.n, c.r), c.draw) << c.n << " x " << c.r;
}

TEST(RandomDraw, NeverLeavesOneToNWhereSinglePrecisionRoundsNUp)
{
    // Beyond 2^24 single precision rounds n itself, some n upwards.
    for (int n = 16777200; n < 16777300; ++n) {
        for (const float r : {largestUniform, 0x1.fffffcp-1f, 0x1.fffff8p-1f}) {
            const int draw = drawOneToFromUniform(n, r);
            ASSERT_GE(draw, 1);
            ASSERT_LE(draw, n) << n << " x " << r;
            ASSERT_LE(drawEntryIndexFromUniform(n, r), n - 1) << n << " x " << r;
        }
    }
    // Even the largest int must give a draw no greater than itself.
    EXPECT_LE(drawOneToFromUniform(2147483647, largestUniform), 2147483647);
}

TEST(RandomDraw, EntryIndexCountsFromZeroAndIsZeroForAnEmptyList)
{
    EXPECT_EQ(drawEntryIndexFromUniform(3, 0.0f), 0);
    EXPECT_EQ(drawEntryIndexFromUniform(3, 0.34f), 1);
    EXPECT_EQ(drawEntryIndexFromUniform(3, largestUniform), 2);
    EXPECT_EQ(drawEntryIndexFromUniform(0, 0.9f), 0);
}

TEST(RandomDraw, DrawsTakeTheSeamsNumbersInTurn)
{
    ScriptedSeam seam;
    // The third number, 0.5, makes drawEntryIndex(4) give the whole part of 4 × 0.5, which is 2.
    seam.queueUniforms({0.0f, largestUniform, 0.5f});
    EXPECT_EQ(drawOneTo(6), 1);
    EXPECT_EQ(drawOneTo(6), 6);
    EXPECT_EQ(drawEntryIndex(4), 2);
    // Drawing takes numbers from the seam but never reseeds it.
    EXPECT_EQ(seam.reseedCount(), 0);
}

} // namespace
} // namespace wm::test

/*
 * Checks that seedRandom makes random repeatable, with every value staying within 0 to RandomMax,
 * and that seed 1 starts with 41, 18467 and 6334.
 */
#include <gtest/gtest.h>
#include "platform/Random.h"

TEST(Random, StaysInRangeAndRepeatsForTheSameSeed)
{
    tolvar::seedRandom(5);
    int first[8];
    for (int& v : first) {
        v = tolvar::random();
        EXPECT_GE(v, 0);
        EXPECT_LE(v, tolvar::RandomMax);
    }
    tolvar::seedRandom(5);
    for (int v : first)
        EXPECT_EQ(v, tolvar::random());
}

TEST(Random, SeedOneStartsWithTheClassicSequence)
{
    // The formulas that draw from it were tuned against this sequence.
    tolvar::seedRandom(1);
    EXPECT_EQ(41, tolvar::random());
    EXPECT_EQ(18467, tolvar::random());
    EXPECT_EQ(6334, tolvar::random());
}

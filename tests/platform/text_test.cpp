// Random numbers, conversions, degree trigonometry and the string helpers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"

using namespace platform;

// Values drawn before any seed are the same at every run.
TEST(Random, StartsFromAFixedStateAndSeedsRepeat) {
    // Exact equality pins the first three draws from the unseeded state, so any change to the
    // start state or the draw fails here.
    EXPECT_EQ(RandomBetween(0, 1), 0.104747184f);
    EXPECT_EQ(RandomBetween(0, 1), 0.251213014f);
    EXPECT_EQ(RandomBetween(0, 1), 0.303140789f);
    SeedRandom(99);
    float a = RandomBetween(-5, 5);
    float b = RandomBetween(-5, 5);
    // Seeding again with the same value must replay the same draws, whatever the range.
    SeedRandom(99);
    EXPECT_EQ(RandomBetween(-5, 5), a);
    EXPECT_EQ(RandomBetween(-5, 5), b);
}

TEST(Random, StaysInsideTheRangeWhateverTheOrderAndRounding) {
    SeedRandom(12345);
    for (int i = 0; i < 20000; ++i) {
        // The bounds come high first; the draw must still land in [-2, 3), so the order of the
        // arguments does not matter.
        float v = RandomBetween(3, -2);
        ASSERT_GE(v, -2.0f);
        ASSERT_LT(v, 3.0f);
        float w = RandomBetween(100, 1000);
        ASSERT_GE(w, 100.0f);
        ASSERT_LT(w, 1000.0f);
    }
    // Equal bounds leave no room, and the draw is the bound itself.
    EXPECT_EQ(RandomBetween(7, 7), 7.0f);
    // The state before the largest: the next draw is just below 1, which
    // would round to 1.0 as a float.
    auto pow_mod = [](std::int64_t b, std::int64_t e, std::int64_t m) {
        std::int64_t r = 1;
        // Square-and-multiply: b is squared for each bit of e, and r takes b where the bit is set.
        // Every product stays below m squared, which fits in 64 bits.
        for (b %= m; e > 0; e >>= 1, b = b * b % m) {
            if (e & 1) r = r * b % m;
        }
        return r;
    };
    const std::int64_t m = 2147483647;
    std::int64_t inverse = pow_mod(48271, m - 2, m);
    // (m - 1) * inverse % m is the value that multiplying by 48271 mod m turns into m - 1, the
    // largest value below m.
    SeedRandom(static_cast<int>((m - 1) * inverse % m));
    EXPECT_LT(RandomBetween(0, 1), 1.0f);
    SeedRandom(static_cast<int>((m - 1) * inverse % m));
    EXPECT_LT(RandomBetween(100, 1000), 1000.0f);
}

TEST(Random, SeedsThatWouldStickAtZeroStillWork) {
    // Three equal draws in a row would show a stuck state, so the test only asks that the values
    // move.
    for (int seed : {0, INT_MAX, INT_MIN + 1, -1}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        float a = RandomBetween(0, 1);
        float b = RandomBetween(0, 1);
        float c = RandomBetween(0, 1);
        EXPECT_FALSE(a == b && b == c);
    }
}

TEST(Numbers, TruncationGoesTowardZero) {
    struct Case {
        float in;
        int out;
    };
    // Values out of int range saturate to INT_MAX or INT_MIN, and NaN gives 0.
    for (Case c : std::vector<Case>{{1.9f, 1}, {-1.9f, -1}, {0.5f, 0}, {-0.5f, 0}, {639.99f, 639}, {-0.0f, 0},
                                    {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {NAN, 0}}) {
        EXPECT_EQ(TruncateToInt(c.in), c.out) << c.in;
    }
    // A double argument truncates toward zero too.
    EXPECT_EQ(TruncateToInt(-7.99), -7);
}

TEST(Numbers, SineAndCosineAreExactOnTheQuarterTurns) {
    struct Case {
        float deg;
        float sin;
        float cos;
    };
    // Multiples of 90 must be exact, also when negative or past a full turn: 1080 + 270 = 1350 is
    // three turns plus 270, so it gives -1 and 0.
    for (Case c : std::vector<Case>{{0, 0, 1},      {90, 1, 0},   {180, 0, -1},   {270, -1, 0},
                                    {360, 0, 1},    {-90, -1, 0}, {-180, 0, -1},  {-270, 1, 0},
                                    {450, 1, 0},    {720, 0, 1},  {-360, 0, 1},   {1080 + 270, -1, 0}}) {
        SCOPED_TRACE(c.deg);
        EXPECT_EQ(SinDegrees(c.deg), c.sin);
        EXPECT_EQ(CosDegrees(c.deg), c.cos);
    }
    // Other angles need only be within 1e-7.
    EXPECT_NEAR(SinDegrees(30), 0.5f, 1e-7f);
    EXPECT_NEAR(CosDegrees(60), 0.5f, 1e-7f);
    EXPECT_NEAR(SinDegrees(-45), -std::sqrt(0.5f), 1e-7f);
}

TEST(Text, NumbersBecomeText) {
    EXPECT_EQ(StringFromInt(0), "0");
    EXPECT_EQ(StringFromInt(-42), "-42");
    EXPECT_EQ(StringFromInt(INT_MIN), "-2147483648");
    struct Case {
        float in;
        const char* out;
    };
    // Each expected string carries nine significant digits, so 0.1f shows its float error as
    // "0.100000001".
    for (Case c : std::vector<Case>{{1.0f, "1.00000000"},
                                    {0.1f, "0.100000001"},
                                    {0.0f, "0.00000000"},
                                    {-2.5f, "-2.50000000"},
                                    {123456.0f, "123456.000"},
                                    {0.6f, "0.600000024"}}) {
        EXPECT_EQ(StringFromFloat(c.in), c.out);
    }
}

TEST(Text, StringHelpers) {
    EXPECT_EQ(ConcatStrings("Best: ", "100"), "Best: 100");
    EXPECT_EQ(CompareStrings("abc", "abc"), 0);
    EXPECT_LT(CompareStrings("abc", "abd"), 0);
    EXPECT_GT(CompareStrings("b", "abc"), 0);
    // The comparison is case-sensitive.
    EXPECT_NE(CompareStrings("ABC", "abc"), 0);
    EXPECT_EQ(LeftOfString("ABCDE", 3), "ABC");
    EXPECT_EQ(LeftOfString("AB", 3), "AB");
    EXPECT_EQ(LeftOfString("AB", 0), "");
    // A negative count gives an empty string, as zero does.
    EXPECT_EQ(LeftOfString("AB", -1), "");
    EXPECT_EQ(StringFromCharCode(65), "A");
    EXPECT_EQ(StringFromCharCode(233), "\xe9");
    // A code above one byte gives an empty string.
    EXPECT_EQ(StringFromCharCode(256), "");
    EXPECT_EQ(FirstCharCode("Zed"), 90);
    // The byte is read as unsigned: 233, not a negative value.
    EXPECT_EQ(FirstCharCode("\xe9"), 233);
    EXPECT_EQ(FirstCharCode(""), -1);
}

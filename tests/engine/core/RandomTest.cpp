// The seeded generator: the same draws from the same seed, in range, and without bias.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace leverleap::testing {
namespace {

using engine::Pcg32;
using engine::Random;

// Draws from a seeded generator and checks that its results repeat, stay in range and are evenly
// spread. The generator behind the static calls keeps one state for the whole process, so each
// fixture test seeds it before drawing, and the teardown seeds it again so that no test's draws
// depend on the one before. The raw generator is tested apart from the fixture because it is an
// object with its own state. The statistical checks use fixed seeds, so the same code gets the
// same verdict on every run.
class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::InitState(0); }
};

// A run of mixed draws, as game code makes them.
std::vector<double> Draws(uint64_t seed) {
    // Seeding restarts the sequence, so the list depends on the seed alone and not on earlier
    // draws.
    Random::InitState(seed);
    std::vector<double> draws;
    for (int i = 0; i < 100; ++i) {
        // Ints and floats both convert to double without loss, so two lists can be compared for
        // exact equality.
        draws.push_back(Random::Range(0, 10));
        draws.push_back(Random::Range(-5.0f, 5.0f));
        draws.push_back(Random::value());
        draws.push_back(Random::Range(INT_MIN, INT_MAX));
    }
    return draws;
}

TEST(Pcg32Test, MatchesThePublishedReferenceSequence) {
    // The first outputs of the PCG reference demo, seeded with 42 on stream 54.
    Pcg32 generator(42, 54);
    // Each call advances the state, so the order of the expected values matters.
    for (uint32_t expected :
         {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
        EXPECT_EQ(generator.Next(), expected);
}

TEST_F(RandomTest, TheSameSeedGivesTheSameDraws) {
    const std::vector<double> first = Draws(1234);
    // Read after 400 draws: it must still be the number given to InitState, not the advanced
    // state.
    EXPECT_EQ(Random::seed(), 1234u);
    EXPECT_EQ(Draws(1234), first);
    EXPECT_NE(Draws(1235), first);
    EXPECT_NE(Draws(UINT64_MAX), first);
}

TEST_F(RandomTest, IntegerRangesExcludeTheUpperBound) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 5},
                          {-3, 3},
                          {7, 8},
                          {-10, -7},
                          {INT_MIN, INT_MAX},
                          {INT_MAX - 2, INT_MAX},
                          {INT_MIN, INT_MIN + 3}};
    Random::InitState(99);
    for (const Case& c : cases) {
        // Widened before subtracting, since INT_MAX - INT_MIN is 4294967295 and overflows an int.
        const int64_t span = int64_t{c.max} - c.min;
        // Only spans of up to 8 values are checked for completeness; the cap keeps the widest case
        // from allocating billions of flags.
        std::vector<bool> seen(static_cast<size_t>(std::min<int64_t>(span, 8)), false);
        for (int i = 0; i < 2000; ++i) {
            const int r = Random::Range(c.min, c.max);
            ASSERT_GE(r, c.min) << c.min << ".." << c.max;
            ASSERT_LT(r, c.max) << c.min << ".." << c.max;
            // The offset from min is the index: in -3..3, a draw of -3 sets slot 0 and a draw of 2
            // sets slot 5.
            if (span <= 8) seen[static_cast<size_t>(r - int64_t{c.min})] = true;
        }
        if (span <= 8) {
            EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }))
                << "some value of " << c.min << ".." << c.max << " never came up";
        }
    }
}

TEST_F(RandomTest, AnEmptyRangeGivesItsLowerBound) {
    Random::InitState(5);
    struct Case {
        int min, max;
    };
    // Reversed bounds are not swapped here, unlike in the float version: 5..2 gives 5, the first
    // argument.
    for (Case c : {Case{5, 5}, Case{5, 2}, Case{INT_MAX, INT_MIN}, Case{-1, -1}})
        EXPECT_EQ(Random::Range(c.min, c.max), c.min) << c.min << ".." << c.max;
}

TEST_F(RandomTest, EveryValueOfASmallRangeIsEquallyLikely) {
    Random::InitState(2026);
    int counts[5] = {};
    // Each value is expected 10000 times with a standard deviation of sqrt(50000 * 0.2 * 0.8),
    // about 89.4, which gives the tolerance of 360 below.
    constexpr int kDraws = 50'000;
    for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(0, 5)];
    // Four standard deviations either side of 10000.
    for (int value = 0; value < 5; ++value)
        EXPECT_NEAR(counts[value], kDraws / 5, 360) << "value " << value;
}

TEST_F(RandomTest, AWideRangeHasNoModuloBias) {
    // A span of 3 * 2^30: taking a 32-bit draw modulo the span without rejection would give
    // the lowest 2^30 values twice the chance of the rest (1/2 instead of 1/3).
    const int min = INT_MIN;
    // Worked out in 64 bits because 3 * 2^30 does not fit in an int; the sum, 2^30, does.
    const int max = static_cast<int>(int64_t{INT_MIN} + 3 * (int64_t{1} << 30));
    const int lowThirdEnd = static_cast<int>(int64_t{INT_MIN} + (int64_t{1} << 30));
    Random::InitState(7);
    constexpr int kDraws = 30'000;
    int low = 0;
    for (int i = 0; i < kDraws; ++i) low += Random::Range(min, max) < lowThirdEnd;
    // The standard deviation of this share is about 0.0027, so 0.015 leaves ample room for chance
    // while a biased share of 1/2 fails clearly.
    EXPECT_NEAR(static_cast<double>(low) / kDraws, 1.0 / 3.0, 0.015);
}

TEST_F(RandomTest, FloatRangesIncludeBothBoundsInEitherOrder) {
    struct Case {
        float a, b;
    };
    // Among the edge cases, 2.5..2.5 has no width, and -FLT_MAX..FLT_MAX has a width that
    // overflows a float.
    const Case cases[] = {{0, 1},
                          {-1, 3},
                          {3, -1},
                          {2.5f, 2.5f},
                          {-0.001f, 0.001f},
                          {1e-30f, 2e-30f},
                          {-FLT_MAX, FLT_MAX},
                          {FLT_MAX, 0}};
    Random::InitState(11);
    for (const Case& c : cases) {
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        // A double, because 20000 draws near FLT_MAX would overflow a float sum.
        double sum = 0;
        constexpr int kDraws = 20'000;
        for (int i = 0; i < kDraws; ++i) {
            const float r = Random::Range(c.a, c.b);
            ASSERT_GE(r, lo) << c.a << ".." << c.b;
            ASSERT_LE(r, hi) << c.a << ".." << c.b;
            sum += r;
        }
        // The mean sits in the middle, within a few percent of the width.
        const double mid = (static_cast<double>(lo) + hi) / 2, width = static_cast<double>(hi) - lo;
        // The small constant keeps the tolerance above zero when the width is zero.
        EXPECT_NEAR(sum / kDraws, mid, 0.02 * width + 1e-45) << c.a << ".." << c.b;
    }
}

TEST_F(RandomTest, ValueStaysInTheUnitInterval) {
    Random::InitState(3);
    // Each starts at the opposite end, so the first draw replaces both.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100'000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // About 100 of the 100000 draws should fall within 0.001 of each end, so this shows that the
    // whole interval is used.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

}  // namespace
}  // namespace leverleap::testing

// The easing curves: exact ends, known values, and how far the back curves overshoot.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace leverleap::testing {
namespace {

using engine::tween::Ease;
using engine::tween::Evaluate;

constexpr Ease kEases[] = {Ease::Linear, Ease::OutQuad, Ease::InBack, Ease::OutBack, Ease::InCirc};
constexpr const char* kNames[] = {"Linear", "OutQuad", "InBack", "OutBack", "InCirc"};

// Penner's back curves with s = 1.70158:
//   InBack(t)  = t^2 ((s + 1) t - s)
//   OutBack(t) = 1 + u^2 ((s + 1) u + s),  u = t - 1
// By hand at t = 1/2:
//   OutBack(1/2) = 1 + 1/4 (s/2 - 1/2) = 1 + (s - 1)/8 = 1.0876975
//   InBack(1/2)  = 1/4 ((s + 1)/2 - s) = (1 - s)/8     = -0.0876975
// OutBack's slope 3(s + 1)u^2 + 2su is zero at u = -2s / (3(s + 1)), so its peak is at
// t = 1 - 2s / (3(s + 1)) = 0.5801025 and is 1 + 4s^3 / (27(s + 1)^2) = 1.1000041: the 10 %
// that s was chosen for. InBack(t) = 1 - OutBack(1 - t), so its dip is -0.1000041 at
// t = 0.4198975. At t = 0.57 (0.43 for InBack) the curves read 1.0998276 (-0.0998276).
constexpr float kOutBackPeak = 1.1000041f;
constexpr float kOutBackPeakAt = 0.5801025f;

TEST(EaseTest, EveryEaseRunsFromExactlyZeroToExactlyOneAndClampsItsTime) {
    for (size_t i = 0; i < std::size(kEases); ++i) {
        Ease e = kEases[i];
        EXPECT_EQ(Evaluate(e, 0), 0.0f) << kNames[i];
        EXPECT_EQ(Evaluate(e, 1), 1.0f) << kNames[i];
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << kNames[i];
        EXPECT_EQ(Evaluate(e, 2), 1.0f) << kNames[i];
        // No jump at either end: the curve runs into its end values. InCirc rises steeply
        // into 1 (1 - sqrt(2e-4) a step away), hence the looser bound there.
        EXPECT_NEAR(Evaluate(e, 1e-4f), 0.0f, 1e-3f) << kNames[i];
        EXPECT_NEAR(Evaluate(e, 1 - 1e-4f), 1.0f, 0.015f) << kNames[i];
    }
}

TEST(EaseTest, CurvesPassThroughTheirKnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;  // worked by hand from the curve's formula
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::OutQuad, 0.5f, 0.75f},  // 1 - (1/2)^2
        {Ease::OutQuad, 0.1f, 0.19f},                                      // 1 - 0.9^2
        {Ease::InCirc, 0.6f, 0.2f},         // 1 - sqrt(1 - 0.36) = 1 - 0.8
        {Ease::InCirc, 0.8f, 0.4f},         // 1 - sqrt(1 - 0.64) = 1 - 0.6
        {Ease::OutBack, 0.5f, 1.0876975f},  // 1 + (s - 1)/8
        {Ease::InBack, 0.5f, -0.0876975f},  // (1 - s)/8
        {Ease::OutBack, 0.57f, 1.0998276f}, {Ease::InBack, 0.43f, -0.0998276f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f)
            << kNames[static_cast<int>(c.ease)] << " at " << c.t;
}

TEST(EaseTest, OnlyTheBackCurvesLeaveZeroToOneAndByTheStandardTenPercent) {
    struct Case {
        Ease ease;
        float min, minAt, max, maxAt;
    };
    const Case cases[] = {
        {Ease::Linear, 0, 0, 1, 1},
        {Ease::OutQuad, 0, 0, 1, 1},
        {Ease::InCirc, 0, 0, 1, 1},
        {Ease::OutBack, 0, 0, kOutBackPeak, kOutBackPeakAt},
        {Ease::InBack, 1 - kOutBackPeak, 1 - kOutBackPeakAt, 1, 1},
    };
    // Sampled finely: each curve's lowest and highest values and where they fall.
    constexpr int kSamples = 100000;
    for (const Case& c : cases) {
        float lo = 2, hi = -2, loAt = -1, hiAt = -1;
        for (int i = 0; i <= kSamples; ++i) {
            float t = static_cast<float>(i) / kSamples;
            float v = Evaluate(c.ease, t);
            if (v < lo) lo = v, loAt = t;
            if (v >= hi) hi = v, hiAt = t;  // the last of a flat top: 1 for rising curves
        }
        const char* name = kNames[static_cast<int>(c.ease)];
        EXPECT_NEAR(lo, c.min, 1e-6f) << name;
        EXPECT_NEAR(hi, c.max, 1e-6f) << name;
        // Floats flatten the top of a curve over a few samples either side of the peak.
        EXPECT_NEAR(loAt, c.minAt, 1e-3f) << name;
        EXPECT_NEAR(hiAt, c.maxAt, 1e-3f) << name;
    }
}

}  // namespace
}  // namespace leverleap::testing

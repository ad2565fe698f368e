// The difficulty curve of the shipped levels: each level's narrowest windows against the
// level before it, and the last ten against the first ten.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/CheckLevels.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

// Ten levels at a time around a base, with one level changed.
std::vector<LevelCurvePoint> Curve(int count, int degrees, float mass, float seconds) {
    std::vector<LevelCurvePoint> curve;
    for (int level = 1; level <= count; ++level)
        curve.push_back({level, degrees, mass, seconds, "edge"});
    return curve;
}

TEST(Curve, FaultsNameTheLevelThatBreaksTheClimb) {
    struct Case {
        const char* what;
        int level;  // the level changed, 0 for none
        int degrees;
        float mass;
        float seconds;
        const char* fault;  // nullptr: the curve holds
    } cases[] = {
        {"a steady curve", 0, 0, 0, 0, nullptr},
        {"a quarter fewer degrees is allowed", 5, 15, 0.6f, 1.0f, nullptr},
        {"a cliff in degrees", 5, 14, 0.6f, 1.0f,
         "level 5: 14 deg is less than 75% of level 4's 20"},
        {"a cliff in charge", 7, 20, 0.42f, 1.0f, "level 7: 0.42 of charge"},
        {"a cliff in time", 9, 20, 0.6f, 0.7f, "level 9: 0.70 s to time"},
        {"an easier last level is fine", 12, 40, 1.2f, 3.0f, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<LevelCurvePoint> curve = Curve(12, 20, 0.6f, 1.0f);
        if (c.level)
            curve[static_cast<size_t>(c.level - 1)] = {c.level, c.degrees, c.mass, c.seconds,
                                                       "wood"};
        const std::vector<std::string> faults = CurveFaults(curve);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << faults.front();
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << c.what;
        EXPECT_NE(faults.front().find(c.fault), std::string::npos)
            << c.what << ": " << faults.front();
    }
}

TEST(Curve, SecondsAreComparedWithTheLastTimedLevel) {
    std::vector<LevelCurvePoint> curve = Curve(6, 20, 0.6f, 0);
    curve[1].seconds = 1.6f;
    curve[4].seconds = 1.0f;  // levels 3 and 4 ask for no timing in between
    const std::vector<std::string> faults = CurveFaults(curve);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults.front().find("level 5: 1.00 s to time is less than 75% of level 2's 1.60 s"),
              std::string::npos)
        << faults.front();
}

TEST(Curve, TheLastTenLevelsAreAtMostHalfAsWideAsTheFirstTen) {
    std::vector<LevelCurvePoint> curve;
    // A gentle slope from 30 deg and 0.9 of charge down to ...
    auto slope = [&](float end) {
        curve.clear();
        for (int level = 1; level <= 50; ++level) {
            const float f = static_cast<float>(level - 1) / 49;
            curve.push_back({level, static_cast<int>(30 + (end * 30 - 30) * f),
                             0.9f + (end * 0.9f - 0.9f) * f, 0, "edge"});
        }
        return CurveFaults(curve);
    };
    EXPECT_TRUE(slope(0.3f).empty());
    // ... or to 70% of the start: no cliff anywhere, but no climb worth the name.
    const std::vector<std::string> flat = slope(0.7f);
    ASSERT_EQ(flat.size(), 2u);
    EXPECT_NE(flat[0].find("levels 41-50: a mean window of"), std::string::npos) << flat[0];
    EXPECT_NE(flat[0].find("degrees"), std::string::npos) << flat[0];
    EXPECT_NE(flat[1].find("charge"), std::string::npos) << flat[1];
}

// The shipped levels, measured as `check-levels --curve` measures them.
TEST(Curve, TheShippedLevelsClimbSmoothlyAndAskForTiming) {
    const ProgramRun run = RunLeverleap("check-levels --curve");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("curve: holds"), std::string::npos) << run.out;
    // Every level has its line, in order.
    for (int level = 1; level <= 50; ++level) {
        char start[16];
        std::snprintf(start, sizeof start, "level %2d: ", level);
        EXPECT_NE(run.out.find(start), std::string::npos) << level;
    }
    // Levels where the narrowest timed stretch is less than half its block's cycle.
    const ProgramRun levers = RunLeverleap("check-levels");
    const std::regex timed(
        R"(level +(\d+) lever \d+: ok .*, timed ([\d.]+) s of a ([\d.]+) s cycle)");
    std::set<int> tight;
    for (auto it = std::sregex_iterator(levers.out.begin(), levers.out.end(), timed);
         it != std::sregex_iterator(); ++it)
        if (std::stof((*it)[2]) < std::stof((*it)[3]) / 2) tight.insert(std::stoi((*it)[1]));
    EXPECT_GE(tight.size(), 8u) << levers.out;
}

}  // namespace
}  // namespace leverleap::testing

#pragma once
// `leverleap check-levels`: for every level and every lever, the shots that land safely.

#include <filesystem>
#include <string>
#include <vector>

#include "game/level/ShotSimulator.h"

namespace leverleap {

/// The windows of every lever of the loaded level scene under its launch coefficients, the
/// hero standing where he does on the first and in the middle of the safe part of each
/// later one (MeasureLevelWindows).
std::vector<LeverWindow> MeasureLoadedLevel(float minSeconds = kMinWindowSeconds);

/// A level's narrowest windows, the measure of its difficulty.
struct LevelCurvePoint {
    int level = 0;
    int degrees = 0;
    float mass = 0;
    float seconds = 0;  // the narrowest timed stretch, 0 when no lever is timed
    std::string limit;  // what sets the narrowest angle window
};
LevelCurvePoint CurvePoint(int level, const std::vector<LeverWindow>& windows);

/// Where a curve breaks the rules of a smooth climb: a level whose narrowest window (in
/// degrees, in charge, or in seconds against the last timed level) is below 75% of the one
/// before it, or levels 41-50 not at most half as wide on average as levels 1-10. Empty
/// when it holds.
std::vector<std::string> CurveFaults(const std::vector<LevelCurvePoint>& curve);

/// args are the words after "check-levels". Prints one line per lever and returns 0 when
/// every lever has a window at least as wide as the minimums, 1 when one has not (naming
/// the level and lever), 2 on a wrong argument.
int RunCheckLevels(const std::vector<std::string>& args, const std::filesystem::path& contentDir);

}  // namespace leverleap

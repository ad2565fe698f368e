#pragma once
// `leverleap check-levels`: for every level and every lever, the shots that land safely.

#include <filesystem>
#include <string>
#include <vector>

#include "game/level/ShotSimulator.h"

namespace leverleap {

/// The winning shots from one lever: how wide the window is around its best shot. Where a
/// moving block crosses the flights, a shot counts as winning when it does so for at least
/// minSeconds on end of the block's cycle: the player has that long to let go.
struct LeverWindow {
    int lever = 0;
    int shots = 0;  // winning (angle, charge) pairs in all
    int bestAngle = 0;
    float bestMass = 0;
    int degrees = 0;      // consecutive angles around the best that win at its charge
    float massWidth = 0;  // the span of consecutive winning charges at the best angle
    /// The launch moments tried: the moving blocks' common cycle (0 when none crosses).
    float period = 0;
    /// The share of the cycle in which some shot wins.
    float share = 1;
    /// The longest stretch of the cycle in which the best shot wins, in seconds.
    float seconds = 0;
    /// The best shot wins only part of the cycle: the launch must be timed.
    bool timed = false;
    /// What sets the window: the hazard its edge shots die on ("wood", "moving box", ...),
    /// or "edge" for the boards' own edges.
    std::string limit;
};

/// The windows of every lever of the loaded level scene, the hero standing where he does
/// on the first and in the middle of the safe part of each later one.
std::vector<LeverWindow> MeasureLoadedLevel(float minSeconds = 0.4f);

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

#pragma once
// `leverleap check-levels`: for every level and every lever, the shots that land safely.

#include <filesystem>
#include <string>
#include <vector>

#include "game/level/ShotSimulator.h"

namespace leverleap {

/// The windows of every lever of the loaded level scene, the hero standing where he does
/// on the first and in the middle of the safe part of each later one.
std::vector<LeverWindow> MeasureLoadedLevel();

/// args are the words after "check-levels". Prints one line per lever and returns 0 when
/// every lever has a window at least as wide as the minimums, 1 when one has not (naming
/// the level and lever), 2 on a wrong argument.
int RunCheckLevels(const std::vector<std::string>& args, const std::filesystem::path& contentDir);

}  // namespace leverleap

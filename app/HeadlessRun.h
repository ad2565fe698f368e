#pragma once
// A run of the game without a window, as the command line set it up.

#include <filesystem>
#include <optional>

#include "app/Options.h"
#include "app/Script.h"

namespace leverleap {

struct RunSettings {
    Options options;
    std::filesystem::path contentDir;
    std::filesystem::path profileDir;
    std::optional<Script> script;
};

/// How long a run lasts when neither --frames nor --seconds says.
inline constexpr double kDefaultRunSeconds = 10.0;

/// The exit status of a headless run that played to its end but whose changes to the
/// profile did not all reach it (a full disk, a profile that could not be opened for writing).
inline constexpr int kUnsavedStatus = 3;

/// Runs the game headless from a checked command line (the scenes registered) and returns
/// the exit status: 0; 2 when a script action fails or the state cannot be written (one
/// line on standard error); kUnsavedStatus when progress could not be saved.
int RunHeadless(const RunSettings& run);

}  // namespace leverleap

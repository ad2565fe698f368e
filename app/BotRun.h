#pragma once
// `leverleap bot`: plays levels headless with the bot's hand and prints how it went.

#include <filesystem>
#include <string>
#include <vector>

namespace leverleap {

/// args are the words after "bot". Prints a table (level, result, attempts, simulated
/// time, wall time) and returns 0 when every level was won, 1 when one was not, 2 on a
/// wrong argument (one line on standard error).
int RunBot(const std::vector<std::string>& args, const std::filesystem::path& contentDir);

}  // namespace leverleap

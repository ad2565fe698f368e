#pragma once
// `leverleap soak`: the bot plays attempt after attempt, to shake out leaks and faults.

#include <filesystem>
#include <string>
#include <vector>

namespace leverleap {

/// args are the words after "soak". Plays the level range over and over (about one shot in
/// six thrown short, so that deaths, ragdolls and retries come about as often as wins) until the
/// given number of attempts, then prints the counts and the resident memory after the first 100
/// attempts and at the end. Returns 0, 1 when a level could not be played or the memory grew
/// by more than 10%, 2 on a wrong argument.
int RunSoak(const std::vector<std::string>& args, const std::filesystem::path& contentDir);

}  // namespace leverleap

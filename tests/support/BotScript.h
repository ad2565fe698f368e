#pragma once
// Script lines that play levels the way the bot does, for scripted runs of the program that
// need a level won (or just its first landing) without hand-timed presses that any change of
// the level's timing would break.

#include <string>

namespace leverleap::testing {

/// Runs `leverleap bot --levels A-B --record` on a fresh profile and returns its lines with
/// every "at" moved later by shift seconds (the moment the level scene loads in the run the
/// lines go into). keep limits the result to the first keep lines (all when negative).
std::string BotScript(const std::string& levels, double shift, int keep = -1);

}  // namespace leverleap::testing

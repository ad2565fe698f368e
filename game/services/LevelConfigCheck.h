#pragma once
// The launch coefficients "level_config_player" a server sends are in force only once every
// shipped level is known to be winnable under them: every lever of every level, at each
// screen shape the levels are held to, keeps a window of winning shots as wide as
// `leverleap check-levels` demands, timing included (the stored ShotTable, measured with the
// checker's own measure). A value is checked once: on a worker thread, its verdict taken a
// fixed time after the check starts, and kept in the profile, so a launch with a value
// already judged costs nothing. Until the verdict the value in force before stays; a refused
// value leaves the default in force, with one warning naming the key.

#include <string>

#include "game/level/ShotTable.h"

namespace leverleap {

class LevelConfigCheck {
public:
    static constexpr const char* kKey = "level_config_player";
    static constexpr const char* kDefault = "0,1";
    /// How long after its start a check's verdict is taken. A check still running then is
    /// waited for, so that every run, fast machine or slow, sees the verdict at that moment.
    /// The dearest check (a value every lever is winnable under) takes about 4 s of one core
    /// of a desktop machine (bench_shots); most values are refused within the first levels.
    static constexpr double kVerdictAfterSeconds = 10;

    /// The value the levels play with now.
    static std::string InForce();
    /// The value the remote configuration has in force now (restored at start-up or just
    /// activated; the default when none): its kept verdict applies at once, else its check
    /// starts and the value in force stays until the verdict.
    static void Consider(const std::string& value);
    /// A check is running.
    static bool Pending();
    /// Forgets the value in force and waits out a running check (a fresh run).
    static void Reset();

    /// The verdict on a value: "" when every lever of the table has a wide enough window
    /// under it, else why it is refused ("lever 2 of level 17 at 1280x720 has no winning
    /// shot a player can hit under it", "it is not two finite numbers").
    static std::string Judge(const ShotTable& table, const std::string& value);
};

}  // namespace leverleap

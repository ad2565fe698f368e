#pragma once
// The local wall clock that the day and offline rules read. Tests and `--clock` pin it to a
// chosen moment; a pinned clock then runs with the game's own real time, so a headless run
// reads the same clock values every time.

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    /// The current local date-time: the system clock plus the offset or, once pinned, the
    /// pinned moment plus the seconds Time::realtimeSinceStartup has run since, plus the
    /// offset.
    static DateTime Now();
    /// Now().Date(): today at midnight.
    static DateTime Today();
    /// Pins the clock: it reads t now, then runs on with Time::realtimeSinceStartup. Earlier
    /// jumps are forgotten. A Time::Reset while pinned (a new run) carries on from the last
    /// reading instead of going back.
    static void SetNow(const DateTime& t);
    /// Jumps the clock forward, or back when negative, pinned or not. Values that are not
    /// finite are ignored.
    static void Advance(double seconds);
    /// Back to the system clock; the jumps made so far still apply.
    static void UseSystemClock();
    static bool isPinned();
    /// The system clock with no jumps, as a fresh process has it.
    static void Reset();
};

}  // namespace engine

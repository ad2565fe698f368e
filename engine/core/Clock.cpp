#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Time.h"

namespace engine {

namespace {

struct ClockState {
    bool pinned = false;
    DateTime pinnedAt;
    double pinRealtime = 0;   // Time::realtimeSinceStartup when pinnedAt was read
    double lastRealtime = 0;  // at the last reading, to notice Time being reset
    double offsetSeconds = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

DateTime SystemNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    const std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    std::tm local{};
#ifdef _WIN32
    const bool converted = localtime_s(&local, &seconds) == 0;
#else
    const bool converted = localtime_r(&seconds, &local) != nullptr;
#endif
    // Without a time zone to read, universal time is the best local time there is.
    if (!converted) return DateTime::FromUnixMilliseconds(ms);
    DateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
    t.millisecond = static_cast<int>(ms - static_cast<int64_t>(seconds) * 1000);
    return t;
}

}  // namespace

DateTime Clock::Now() {
    ClockState& s = State();
    if (!s.pinned) return SystemNow().AddSeconds(s.offsetSeconds);
    const double realtime = Time::realtimeSinceStartup;
    if (realtime < s.lastRealtime) {
        // Time went back to 0 under a pinned clock: a new run began. Keep the time that had
        // passed and count on from the new run's start, so the clock never runs backwards.
        s.pinnedAt = s.pinnedAt.AddSeconds(s.lastRealtime - s.pinRealtime);
        s.pinRealtime = 0;
    }
    s.lastRealtime = realtime;
    return s.pinnedAt.AddSeconds(realtime - s.pinRealtime + s.offsetSeconds);
}

DateTime Clock::Today() {
    return Now().Date();
}

void Clock::SetNow(const DateTime& t) {
    ClockState& s = State();
    s.pinned = true;
    s.pinnedAt = t;
    s.pinRealtime = s.lastRealtime = Time::realtimeSinceStartup;
    s.offsetSeconds = 0;
}

void Clock::Advance(double seconds) {
    if (std::isfinite(seconds)) State().offsetSeconds += seconds;
}

void Clock::UseSystemClock() {
    State().pinned = false;
}

bool Clock::isPinned() {
    return State().pinned;
}

void Clock::Reset() {
    State() = ClockState{};
}

}  // namespace engine

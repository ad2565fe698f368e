#pragma once
// A local wall-clock date-time: what the player's clock on the wall says, with no time zone
// and no daylight saving. The day and offline rules compare such values as they are, so a
// day is always 86400 seconds long, even on the night the clocks change.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;

    /// Reads ISO 8601 local text, "2026-12-23T14:05:09" or "2026-12-23 14:05:09", with an
    /// optional fraction of a second (".5", ".123"; digits past the third are dropped).
    /// Nothing else: no time zone, no trailing text, no out-of-range field. Whatever the
    /// locale. nullopt when the text is not such a date-time.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2026-12-23T14:05:09": second resolution, and Parse reads it back exactly.
    std::string ToIso() const;

    /// Milliseconds since 1970-01-01T00:00:00 on the proleptic Gregorian calendar, reading
    /// this local time as if it were universal time.
    int64_t ToUnixMilliseconds() const;
    /// The inverse of ToUnixMilliseconds; negative values are before 1970.
    static DateTime FromUnixMilliseconds(int64_t ms);

    /// This moment moved by a number of seconds, rounded to the millisecond. A value that is
    /// not a number leaves it where it is.
    DateTime AddSeconds(double seconds) const;
    /// The same time of day, this many calendar days later (earlier when negative).
    DateTime AddDays(int days) const;
    /// The same day at 00:00:00.000.
    DateTime Date() const;
    /// 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    /// True when every field is in range: year 1-9999, a day that exists in its month, and
    /// a time from 00:00:00.000 to 23:59:59.999.
    bool IsValid() const;

    // Fields are declared from the largest unit down, so the member-wise order is the
    // chronological order (for valid values).
    auto operator<=>(const DateTime&) const = default;
    bool operator==(const DateTime&) const = default;
};

/// Whole seconds from a to b, the fraction dropped toward zero (-1.5 s gives -1). The wall
/// clock values are subtracted as they are: midnight to the next midnight is always 86400.
int64_t SecondsBetween(const DateTime& a, const DateTime& b);

}  // namespace engine

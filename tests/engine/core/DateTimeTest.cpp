// Local date-time text and the calendar arithmetic the day and offline rules stand on.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <ostream>
#include <string>

#include "engine/core/DateTime.h"

namespace engine {
// Internal linkage: other suites may print DateTime their own way.
[[maybe_unused]] static void PrintTo(const DateTime& t, std::ostream* os) {
    *os << t.ToIso() << '.' << std::setw(3) << std::setfill('0') << t.millisecond;
}
}  // namespace engine

namespace leverleap::testing {
namespace {

using engine::DateTime;
using engine::SecondsBetween;

// Checks DateTime from two sides: text read and written, and calendar arithmetic on the fields.
// Many tests walk a table and print the failing row, and two of the arithmetic tables write their
// moments as text, so they rely on Parse working. The long day-by-day walk compares DateTime with
// leap-year rules written out separately here, so that a mistake in one shows up against the
// other. DateTime can hold impossible field values, which is why the last tests check both that
// such values are recognised and that arithmetic on them stays defined.
constexpr int64_t kMsPerDay = 86'400'000;

// 2024 passes by the first half; 1900 fails both halves, being divisible by 100 but not by 400;
// 2000 passes by the second.
bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
// Expects a month from 1 to 12 and would answer 31 for anything outside that, so the caller wraps
// the month before asking.
int DaysIn(int y, int m) {
    if (m == 2) return IsLeap(y) ? 29 : 28;
    return m == 4 || m == 6 || m == 9 || m == 11 ? 30 : 31;
}

TEST(DateTimeText, ParseReadsEveryAcceptedForm) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Digits after the point are a fraction, not a count of milliseconds: ".5" is 500 ms and ".05"
    // is 50 ms.
    const Case cases[] = {
        {"2026-12-23T14:05:09", {2026, 12, 23, 14, 5, 9, 0}},
        {"2026-12-23 14:05:09", {2026, 12, 23, 14, 5, 9, 0}},
        {"2026-12-23T14:05:09.5", {2026, 12, 23, 14, 5, 9, 500}},
        {"2026-12-23T14:05:09.05", {2026, 12, 23, 14, 5, 9, 50}},
        {"2026-12-23T14:05:09.123", {2026, 12, 23, 14, 5, 9, 123}},
        {"2026-12-23T14:05:09.1239999", {2026, 12, 23, 14, 5, 9, 123}},  // truncated, not rounded
        {"2026-12-23T14:05:09.000", {2026, 12, 23, 14, 5, 9, 0}},
        {"2024-02-29T00:00:00", {2024, 2, 29, 0, 0, 0, 0}},
        {"2000-02-29T12:00:00", {2000, 2, 29, 12, 0, 0, 0}},  // divisible by 400: a leap year
        {"2026-04-30T23:59:59.999", {2026, 4, 30, 23, 59, 59, 999}},
        {"0001-01-01T00:00:00", {1, 1, 1, 0, 0, 0, 0}},
        {"9999-12-31T23:59:59", {9999, 12, 31, 23, 59, 59, 0}},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTime::Parse(c.text);
        // Stops here on a failed parse, because the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(DateTimeText, ParseRefusesAnythingElse) {
    // Held as std::string rather than C strings so that one text can end in a NUL byte: its length
    // of 20 is the 19 valid characters plus the NUL, which a C string would lose.
    const std::string texts[] = {
        "",
        "2025-02-29T00:00:00",  // 2025 is not a leap year
        "1900-02-29T00:00:00",  // a century not divisible by 400 is not either
        "2026-04-31T00:00:00",  // April has 30 days
        "2026-00-10T00:00:00",
        "2026-13-01T00:00:00",
        "2026-12-00T00:00:00",
        "0000-01-01T00:00:00",
        "2026-12-23T24:00:00",
        "2026-12-23T14:60:00",
        "2026-12-23T14:05:60",   // no leap seconds
        "2026-12-23T14:05:09x",  // trailing junk
        "2026-12-23T14:05:09 ",
        std::string("2026-12-23T14:05:09\0", 20),
        "2026-12-23T14:05:09Z",  // time zones
        "2026-12-23T14:05:09+02:00",
        "2026-12-23T14:05:09.123Z",
        "2026-12-23T14:05:09.",  // a point with no digits
        "2026-12-23T14:05:09.12a",
        "2026-12-23T14:05:09,5",
        "2026-1-2T14:05:09",  // unpadded fields
        "2026-12-23T4:05:09",
        "2026-12-23",  // a date alone, or no seconds
        "2026-12-23T14:05",
        " 2026-12-23T14:05:09",
        "2026-12-23t14:05:09",
        "2026-12-23_14:05:09",
        "2026/12/23T14:05:09",
        "+026-12-23T14:05:09",
        "-026-12-23T14:05:09",
        "20261223T140509",
        "2026-12-23T14:05:0\xd9",
    };
    for (const std::string& text : texts)
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
}

TEST(DateTimeText, ToIsoParsesBackToTheSameSecond) {
    const DateTime moments[] = {
        {2026, 12, 23, 14, 5, 9, 0}, {1, 1, 1, 0, 0, 0, 0},         {9999, 12, 31, 23, 59, 59, 0},
        {2024, 2, 29, 7, 8, 9, 999}, {1969, 12, 31, 23, 59, 59, 1}, {987, 6, 5, 4, 3, 2, 500},
    };
    for (const DateTime& t : moments) {
        const std::string text = t.ToIso();
        // Fourteen digits and five separators make 19 characters, whatever the year, because short
        // years are padded with zeros.
        EXPECT_EQ(text.size(), 19u) << text;
        DateTime wholeSecond = t;
        // The text has no milliseconds, so the round trip can only match the whole second. For the
        // moment just before 1970, 23:59:59.001 must come back as 23:59:59.
        wholeSecond.millisecond = 0;
        // Compares the optional itself with the value, so a failed parse counts as a mismatch.
        EXPECT_EQ(DateTime::Parse(text), wholeSecond) << text;
    }
    // The 999 ms are cut off; rounding would have given 14:05:10.
    EXPECT_EQ((DateTime{2026, 12, 23, 14, 5, 9, 999}.ToIso()), "2026-12-23T14:05:09");
    EXPECT_EQ((DateTime{7, 2, 3, 4, 5, 6, 0}.ToIso()), "0007-02-03T04:05:06");
}

// A numeric punctuation unlike the classic one: any stream-based reading or writing of the
// numbers would pick it up from the global locale.
struct OddNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\1"; }
};

TEST(DateTimeText, ReadingAndWritingIgnoreTheGlobalLocale) {
    // The new locale takes ownership of the facet, so nothing here deletes it.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new OddNumbers));
    const DateTime t{2026, 12, 23, 14, 5, 9, 0};
    const std::string text = t.ToIso();
    const auto parsed = DateTime::Parse("2026-12-23T14:05:09.250");
    // Both results are gathered first and the old locale is put back before any check, so that
    // failure messages and later tests do not run under the odd punctuation.
    std::locale::global(previous);

    EXPECT_EQ(text, "2026-12-23T14:05:09");
    EXPECT_EQ(parsed, (DateTime{2026, 12, 23, 14, 5, 9, 250}));
}

TEST(DateTimeCalendar, UnixMillisecondsOfKnownMoments) {
    struct Case {
        DateTime t;
        int64_t ms;
    };
    // Reference values from Python's datetime, which uses the same proleptic calendar.
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0, 0}, 0},
        {{1969, 12, 31, 23, 59, 59, 999}, -1},
        {{2000, 1, 1, 0, 0, 0, 0}, 946'684'800'000},
        {{2026, 12, 23, 14, 5, 9, 123}, 1'798'034'709'123},
        {{1900, 3, 1, 0, 0, 0, 0}, -2'203'891'200'000},
        {{1, 1, 1, 0, 0, 0, 0}, -62'135'596'800'000},
        {{9999, 12, 31, 23, 59, 59, 999}, 253'402'300'799'999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.t.ToUnixMilliseconds(), c.ms) << c.t.ToIso();
        // Counts before 1970 are the delicate ones: -1 has to land on 23:59:59.999 of the day
        // before, while a division rounding toward zero would put it on 1 January 1970.
        EXPECT_EQ(DateTime::FromUnixMilliseconds(c.ms), c.t) << c.ms;
    }
}

TEST(DateTimeCalendar, EveryDayFollowsTheOneBefore) {
    // Four centuries either side of 2000, so each century rule of the leap years is crossed.
    DateTime previous{1600, 1, 1, 13, 14, 15, 16};
    const int64_t first = previous.ToUnixMilliseconds();
    // The bound takes 366 days for each of 800 years, 292,800 in all, which carries the walk a
    // little past the year 2400.
    for (int64_t n = 1; n <= 400 * 2 * 366; ++n) {
        // Each day is worked out from the first one, not from the previous result, so the
        // conversion is tested on the full distance.
        const DateTime t = DateTime::FromUnixMilliseconds(first + n * kMsPerDay);
        DateTime expected = previous;
        // Carries the expected date by hand: after 28 February 1700 the day becomes 29, which
        // exceeds 28, so it turns into 1 March.
        if (++expected.day > DaysIn(expected.year, expected.month)) {
            expected.day = 1;
            if (++expected.month > 12) expected.month = 1, ++expected.year;
        }
        // Assertions end the test at the first wrong day instead of reporting every day after it.
        ASSERT_EQ(t, expected) << "day " << n;
        ASSERT_TRUE(t.IsValid());
        ASSERT_LT(previous, t);
        // The weekday goes from 6 back to 0, hence the remainder by 7.
        ASSERT_EQ(t.DayOfWeek(), (previous.DayOfWeek() + 1) % 7) << t.ToIso();
        ASSERT_EQ(previous.AddDays(1), t);
        ASSERT_EQ(SecondsBetween(previous, t), 86400);
        previous = t;
    }
}

TEST(DateTimeCalendar, DayOfWeekOfKnownDates) {
    struct Case {
        DateTime date;
        // Counted from 0 for Sunday to 6 for Saturday.
        int weekday;
    };
    const Case cases[] = {
        {{2026, 12, 23, 14, 5, 9, 0}, 3},                                     // a Wednesday
        {{1970, 1, 1, 0, 0, 0, 0}, 4},                                        // Thursday
        {{1969, 12, 31, 23, 59, 59, 0}, 3}, {{2000, 1, 1, 0, 0, 0, 0}, 6},    // Saturday
        {{2024, 2, 29, 0, 0, 0, 0}, 4},     {{2026, 12, 27, 0, 0, 0, 0}, 0},  // Sunday
        {{1, 1, 1, 0, 0, 0, 0}, 1},                                           // Monday
    };
    for (const Case& c : cases) EXPECT_EQ(c.date.DayOfWeek(), c.weekday) << c.date.ToIso();
}

TEST(DateTimeCalendar, SecondsBetweenCountsWallClockSeconds) {
    struct Case {
        const char* from;
        const char* to;
        int64_t seconds;
    };
    // No time zone enters the count, so a day on which clocks change is as long as any other.
    const Case cases[] = {
        {"2026-12-23T00:00:00", "2026-12-24T00:00:00", 86400},
        {"2026-03-29T00:00:00", "2026-03-30T00:00:00", 86400},  // clocks change in Europe
        {"2026-12-23T00:00:00", "2026-12-23T23:59:00", 86340},
        {"2026-12-23T10:00:00", "2026-12-23T10:00:01.5", 1},
        {"2026-12-23T10:00:01.5", "2026-12-23T10:00:00", -1},  // toward zero, not down
        {"2026-12-23T10:00:00.999", "2026-12-23T10:00:01", 0},
        {"2026-12-23T10:00:00", "2026-12-23T10:00:00", 0},
        {"2026-01-31T12:00:00", "2026-02-01T12:00:00", 86400},
        {"2024-02-28T00:00:00", "2024-03-01T00:00:00", 2 * 86400},
        {"2026-12-31T23:59:59", "2027-01-01T00:00:00", 1},
        {"2026-01-01T00:00:00", "2027-01-01T00:00:00", 365 * 86400},
        {"2024-01-01T00:00:00", "2025-01-01T00:00:00", 366 * 86400},
        {"2027-01-01T00:00:00", "2026-12-31T00:00:00", -86400},
    };
    for (const Case& c : cases) {
        const auto from = DateTime::Parse(c.from), to = DateTime::Parse(c.to);
        // Guards the dereferences below, and tells a mistyped row apart from a wrong difference.
        ASSERT_TRUE(from && to) << c.from << " " << c.to;
        // Positive when the second moment is the later one. A gap of -1500 ms gives -1 and a gap
        // of 1 ms gives 0.
        EXPECT_EQ(SecondsBetween(*from, *to), c.seconds) << c.from << " -> " << c.to;
    }
}

TEST(DateTimeCalendar, AddSecondsRoundsToTheMillisecondAndCarries) {
    struct Case {
        const char* from;
        double seconds;
        const char* to;
    };
    // 0.4 ms rounds to nothing and 0.6 ms to one whole millisecond. Taking one millisecond from
    // 10:00:00 borrows through seconds, minutes and hours to 09:59:59.999. Rounding also matters
    // for 0.1, which has no exact binary form but must still complete the day.
    const Case cases[] = {
        {"2026-12-23T10:00:00", 0.0004, "2026-12-23T10:00:00"},
        {"2026-12-23T10:00:00", 0.0006, "2026-12-23T10:00:00.001"},
        {"2026-12-23T10:00:00", -0.0006, "2026-12-23T09:59:59.999"},
        {"2026-12-23T10:00:00", 600, "2026-12-23T10:10:00"},
        {"2027-01-01T00:00:00", -0.5, "2026-12-31T23:59:59.5"},
        {"2024-02-28T23:59:59.9", 0.1, "2024-02-29T00:00:00"},
        {"2026-12-23T10:00:00", 86400.0 * 365, "2027-12-23T10:00:00"},
        {"1970-01-01T00:00:00", -86400, "1969-12-31T00:00:00"},
    };
    for (const Case& c : cases) {
        const auto from = DateTime::Parse(c.from), to = DateTime::Parse(c.to);
        ASSERT_TRUE(from && to) << c.from << " " << c.to;
        EXPECT_EQ(from->AddSeconds(c.seconds), *to) << c.from << " + " << c.seconds;
    }
}

TEST(DateTimeCalendar, AddDaysKeepsTheTimeOfDay) {
    const DateTime t{2024, 2, 28, 18, 30, 15, 250};
    EXPECT_EQ(t.AddDays(1), (DateTime{2024, 2, 29, 18, 30, 15, 250}));
    EXPECT_EQ(t.AddDays(2), (DateTime{2024, 3, 1, 18, 30, 15, 250}));
    // 28 days back from 28 February is 31 January, and 31 more is 31 December: 28 + 31 = 59.
    EXPECT_EQ(t.AddDays(-59), (DateTime{2023, 12, 31, 18, 30, 15, 250}));
    // 29 February 2024 lies in between, so it takes 366 days to reach the same date a year later.
    EXPECT_EQ(t.AddDays(366), (DateTime{2025, 2, 28, 18, 30, 15, 250}));
    EXPECT_EQ(t.AddDays(0), t);
    EXPECT_EQ(t.Date(), (DateTime{2024, 2, 28, 0, 0, 0, 0}));
    // Cutting off the time of day and adding days give the same result in either order.
    EXPECT_EQ(t.AddDays(3).Date(), t.Date().AddDays(3));
}

TEST(DateTimeCalendar, IsValidChecksEveryField) {
    EXPECT_TRUE(DateTime{}.IsValid());  // 0001-01-01T00:00:00.000
    // Each row takes a single field just past what is allowed, such as hour 24 or millisecond
    // 1000. The day is judged by its month and year, so 31 June and 29 February 2026 are refused
    // too.
    const DateTime invalid[] = {
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2026, 0, 1, 0, 0, 0, 0},
        {2026, 13, 1, 0, 0, 0, 0}, {2026, 2, 29, 0, 0, 0, 0}, {2026, 6, 31, 0, 0, 0, 0},
        {2026, 1, 0, 0, 0, 0, 0},  {2026, 1, 1, -1, 0, 0, 0}, {2026, 1, 1, 24, 0, 0, 0},
        {2026, 1, 1, 0, -1, 0, 0}, {2026, 1, 1, 0, 60, 0, 0}, {2026, 1, 1, 0, 0, -1, 0},
        {2026, 1, 1, 0, 0, 60, 0}, {2026, 1, 1, 0, 0, 0, -1}, {2026, 1, 1, 0, 0, 0, 1000},
    };
    for (const DateTime& t : invalid) EXPECT_FALSE(t.IsValid()) << ::testing::PrintToString(t);
}

TEST(DateTimeCalendar, ArithmeticFarOutOfRangeStaysDefined) {
    // Run under the sanitizers, these would report any overflow.
    const DateTime t{2026, 12, 23, 14, 5, 9, 0};
    // Adding NaN leaves the moment as it was.
    EXPECT_EQ(t.AddSeconds(std::nan("")), t);
    // Neither amount fits a 64-bit count of milliseconds, and converting such a double to an
    // integer unchecked is undefined in C++. The result has to be invalid, yet still lie on the
    // correct side of the start in both directions.
    for (double seconds : {1e300, std::numeric_limits<double>::infinity()}) {
        const DateTime far = t.AddSeconds(seconds);
        EXPECT_FALSE(far.IsValid());
        EXPECT_GT(SecondsBetween(t, far), 0);
        EXPECT_LT(SecondsBetween(t, t.AddSeconds(-seconds)), 0);
    }
    // With every field at its extreme, sums and products done in plain int would overflow.
    const DateTime huge{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    const DateTime tiny{INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    EXPECT_GT(SecondsBetween(tiny, huge), 0);
    EXPECT_FALSE(huge.AddDays(INT_MAX).IsValid());
    // The ends of the 64-bit range lie about 292 million years from 1970, far outside years 1 to
    // 9999.
    EXPECT_FALSE(DateTime::FromUnixMilliseconds(std::numeric_limits<int64_t>::min()).IsValid());
    EXPECT_FALSE(DateTime::FromUnixMilliseconds(std::numeric_limits<int64_t>::max()).IsValid());
}

}  // namespace
}  // namespace leverleap::testing

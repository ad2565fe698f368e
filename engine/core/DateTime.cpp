#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

namespace {

constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kMsPerDay = 86400 * kMsPerSecond;
// Far beyond year 9999, and small enough that milliseconds of such days, and the difference
// of two of them, fit in 64 bits: fields of a hand-built value out of all range saturate
// instead of overflowing.
constexpr int64_t kMaxDays = 50'000'000'000;
// Thousands of times the span of valid years, and small enough that no sum below overflows.
constexpr double kMaxSeconds = 1e14;

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if (a % b != 0 && (a < 0) != (b < 0)) --q;
    return q;
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    if (b > 0 && a > kMax - b) return kMax;
    if (b < 0 && a < kMin - b) return kMin;
    return a + b;
}

bool IsLeapYear(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm, eras of 400 years).
// Months out of 1-12 and days out of the month carry over, so any field values give a day.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y += FloorDiv(m - 1, 12);
    m = m - 12 * FloorDiv(m - 1, 12);
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;                            // [0, 399]
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;  // [0, 365]
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;    // [0, 146096]
    return era * 146097 + doe - 719468 + (d - 1);
}

struct Civil {
    int64_t year;
    int month, day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;                                       // [0, 146096]
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

int64_t DaysOf(const DateTime& t) {
    const int64_t days = DaysFromCivil(t.year, t.month, t.day);
    return days > kMaxDays ? kMaxDays : days < -kMaxDays ? -kMaxDays : days;
}

// Not std::isdigit: that one answers according to the C locale.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool ReadDigits(std::string_view text, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (!IsDigit(text[i])) return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // A fixed layout, "YYYY-MM-DDTHH:MM:SS", then at most a fraction.
    constexpr size_t kLayoutLength = 19;
    if (text.size() < kLayoutLength) return std::nullopt;
    DateTime t;
    const bool layout =
        ReadDigits(text, 0, 4, t.year) && text[4] == '-' && ReadDigits(text, 5, 2, t.month) &&
        text[7] == '-' && ReadDigits(text, 8, 2, t.day) && (text[10] == 'T' || text[10] == ' ') &&
        ReadDigits(text, 11, 2, t.hour) && text[13] == ':' && ReadDigits(text, 14, 2, t.minute) &&
        text[16] == ':' && ReadDigits(text, 17, 2, t.second);
    if (!layout) return std::nullopt;

    size_t at = kLayoutLength;
    if (at < text.size()) {
        if (text[at++] != '.') return std::nullopt;
        const size_t first = at;
        for (int scale = 100; at < text.size() && IsDigit(text[at]); ++at, scale /= 10)
            t.millisecond += (text[at] - '0') * scale;  // scale reaches 0 past the third digit
        if (at == first || at != text.size()) return std::nullopt;
    }
    if (!t.IsValid()) return std::nullopt;
    return t;
}

std::string DateTime::ToIso() const {
    // snprintf with integers only: no locale has a say in how they are written.
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return buffer;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return DaysOf(*this) * kMsPerDay + int64_t{hour} * 3'600'000 + int64_t{minute} * 60'000 +
           int64_t{second} * kMsPerSecond + millisecond;
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms) {
    const int64_t days = FloorDiv(ms, kMsPerDay);
    // From the remainder, not ms - days * kMsPerDay: that product overflows near INT64_MIN.
    const int64_t inDay = ms % kMsPerDay < 0 ? ms % kMsPerDay + kMsPerDay : ms % kMsPerDay;
    const Civil c = CivilFromDays(days);
    DateTime t;
    t.year = static_cast<int>(c.year);
    t.month = c.month;
    t.day = c.day;
    t.hour = static_cast<int>(inDay / 3'600'000);
    t.minute = static_cast<int>(inDay / 60'000 % 60);
    t.second = static_cast<int>(inDay / kMsPerSecond % 60);
    t.millisecond = static_cast<int>(inDay % kMsPerSecond);
    return t;
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    const double clamped = seconds > kMaxSeconds    ? kMaxSeconds
                           : seconds < -kMaxSeconds ? -kMaxSeconds
                                                    : seconds;
    const int64_t delta = std::llround(clamped * static_cast<double>(kMsPerSecond));
    return FromUnixMilliseconds(SaturatingAdd(ToUnixMilliseconds(), delta));
}

DateTime DateTime::AddDays(int days) const {
    return FromUnixMilliseconds(SaturatingAdd(ToUnixMilliseconds(), int64_t{days} * kMsPerDay));
}

DateTime DateTime::Date() const {
    DateTime t = *this;
    t.hour = t.minute = t.second = t.millisecond = 0;
    return t;
}

int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    return static_cast<int>((DaysOf(*this) % 7 + 7 + 4) % 7);
}

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

int64_t SecondsBetween(const DateTime& a, const DateTime& b) {
    // Integer division truncates toward zero, as the fraction is meant to be dropped.
    return (b.ToUnixMilliseconds() - a.ToUnixMilliseconds()) / kMsPerSecond;
}

}  // namespace engine

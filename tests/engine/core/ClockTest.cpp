// The wall clock: pinned for deterministic runs, jumped by scripts, or the system's own.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"

namespace leverleap::testing {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::Time;

// The system's local time to the second, read independently of Clock (from the same
// source: std::time may lag a coarse tick behind it).
DateTime SystemSecond() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec > 59 ? 59 : local.tm_sec,
            0};
}

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::Reset();
        Time::Reset();
    }
    void TearDown() override {
        Clock::Reset();
        Time::Reset();
    }

    // Clock's reading falls between two readings of the system clock made around it, the
    // later one extended to the end of its second.
    void ExpectSystemTimePlus(double seconds) {
        const DateTime before = SystemSecond().AddSeconds(seconds);
        const DateTime now = Clock::Now();
        const DateTime after = SystemSecond().AddSeconds(seconds + 0.999);
        EXPECT_LE(before, now);
        EXPECT_LE(now, after);
    }

    const DateTime pin{2026, 12, 23, 23, 59, 0, 0};
};

TEST_F(ClockTest, APinnedClockRunsWithRealtimeSinceStartup) {
    Time::realtimeSinceStartup = 12.5;
    Clock::SetNow(pin);
    EXPECT_TRUE(Clock::isPinned());
    EXPECT_EQ(Clock::Now(), pin);

    Time::realtimeSinceStartup += 30.25;
    EXPECT_EQ(Clock::Now(), pin.AddSeconds(30.25));
    // Readings do not move it on by themselves.
    EXPECT_EQ(Clock::Now(), Clock::Now());

    Time::realtimeSinceStartup += 30;
    EXPECT_EQ(Clock::Now(), (DateTime{2026, 12, 24, 0, 0, 0, 250}));
    EXPECT_EQ(Clock::Today(), (DateTime{2026, 12, 24, 0, 0, 0, 0}));
}

TEST_F(ClockTest, AdvanceJumpsForwardAndBack) {
    Clock::SetNow(pin);
    Clock::Advance(600);
    EXPECT_EQ(Clock::Now(), pin.AddSeconds(600));
    Clock::Advance(-3600);
    EXPECT_EQ(Clock::Now(), pin.AddSeconds(-3000));
    Time::realtimeSinceStartup = 2;
    EXPECT_EQ(Clock::Now(), pin.AddSeconds(-2998));
    EXPECT_EQ(Clock::Today(), pin.Date());
    Clock::Advance(std::numeric_limits<double>::quiet_NaN());
    Clock::Advance(std::numeric_limits<double>::infinity());
    EXPECT_EQ(Clock::Now(), pin.AddSeconds(-2998));
}

TEST_F(ClockTest, PinningAgainReadsExactlyTheNewMoment) {
    Clock::SetNow(pin);
    Clock::Advance(86400 * 3);
    Time::realtimeSinceStartup = 5;
    const DateTime later{2027, 1, 2, 8, 0, 0, 0};
    Clock::SetNow(later);
    EXPECT_EQ(Clock::Now(), later);
    Time::realtimeSinceStartup = 6;
    EXPECT_EQ(Clock::Now(), later.AddSeconds(1));
}

TEST_F(ClockTest, ANewRunUnderAPinnedClockCarriesOnForward) {
    Time::realtimeSinceStartup = 10;
    Clock::SetNow(pin);
    Time::realtimeSinceStartup = 15;
    EXPECT_EQ(Clock::Now(), pin.AddSeconds(5));
    // A new run starts its real time from 0 again.
    Time::Reset();
    Time::realtimeSinceStartup = 1;
    EXPECT_EQ(Clock::Now(), pin.AddSeconds(6));
    Time::realtimeSinceStartup = 2;
    EXPECT_EQ(Clock::Now(), pin.AddSeconds(7));
}

TEST_F(ClockTest, TheSystemClockKeepsTheJumps) {
    EXPECT_FALSE(Clock::isPinned());
    ExpectSystemTimePlus(0);
    // Simulated time moves only a pinned clock.
    Time::realtimeSinceStartup = 5000;
    ExpectSystemTimePlus(0);

    Clock::Advance(7200);
    ExpectSystemTimePlus(7200);

    Clock::SetNow(pin);
    Clock::Advance(-60);
    Clock::UseSystemClock();
    EXPECT_FALSE(Clock::isPinned());
    ExpectSystemTimePlus(-60);

    Clock::Reset();
    EXPECT_FALSE(Clock::isPinned());
    ExpectSystemTimePlus(0);
}

}  // namespace
}  // namespace leverleap::testing

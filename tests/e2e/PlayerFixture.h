#pragma once
// What the end-to-end runs share: one profile per test, the day they are played on, and a
// player who has already passed the tutorial level in an earlier start.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/profile/StoredKeys.h"
#include "support/PlayerRun.h"
#include "support/TempDir.h"

namespace leverleap::testing {

/// The stored moment from which offline gems are counted lies within the second of a run
/// (started at clock) that holds the moment at.
inline void ExpectOfflineClockAt(const nlohmann::json& dump, const std::string& clock, double at) {
    const std::string stamp = dump["store"].value(keys::OfflineRewardOldDay, "");
    EXPECT_GE(stamp, ClockPlus(clock, static_cast<long>(std::floor(at))));
    EXPECT_LE(stamp, ClockPlus(clock, static_cast<long>(std::ceil(at))));
}

class PlayerTest : public ::testing::Test {
protected:
    static constexpr const char* kFirstStart = "2026-12-23T10:00:00";
    static constexpr const char* kHero = "chracter_id";
    static constexpr int kDefaultHero = 20;

    std::string profile() const { return dir / "profile"; }

    /// A first start on a fresh profile: the calendar closed, the tutorial level won with the
    /// bot's presses, and the game closed while the next level waits. Returns the clock of
    /// the next start, a minute later: too soon for any offline gems.
    std::string PastTheFirstLevel() { return PastTheFirstLevel(profile()); }
    std::string PastTheFirstLevel(const std::string& profileDir) {
        PlayerRun first(profileDir);
        first.Bot("1", first.StartFromHome());
        first.App(18, "quit");
        EXPECT_TRUE(first.Run(19, kFirstStart));
        EXPECT_EQ(StoreInt(first.Seen("end"), keys::Wave, 1), 2) << "the first level was not won";
        return ClockPlus(kFirstStart, 18 + 60);
    }

    TempDir dir;
};

}  // namespace leverleap::testing

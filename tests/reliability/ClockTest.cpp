// The device clock moved under a profile, through the program's --clock: back a day, ten
// years on, back then forward, across a night the clocks change, and under another time
// zone and locale. The login counter moves once per new day at most, the offline reward
// stays within zero and its cap, no gem balance goes negative, and every stored date-time
// parses back to itself.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "game/profile/StoredKeys.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

struct Start {
    const char* clock;
    int loginDays;      // the login-days counter afterwards
    int offlineReward;  // pending offline gems; never below 0, whatever the clock did
};

struct Case {
    const char* what;
    const char* tz;  // nullptr: as the machine is
    std::vector<Start> starts;
};

constexpr int kCap = 720;  // the built-in "offline_reward_max_coin_per_day"

TEST(ClockTest, TheClockMovedAnyWayKeepsTheProfileSane) {
    // The offline clock counts from the first start (it restarts only once a reward has
    // been claimed), at the defaults of 1 gem per 120 s.
    const Case cases[] = {
        {"back a day", nullptr, {{"2026-12-23T14:00:00", 1, 0}, {"2026-12-22T14:00:00", 1, 0}}},
        {"ten years on",
         nullptr,
         {{"2026-12-23T14:00:00", 1, 0}, {"2036-12-23T14:00:00", 2, kCap}}},
        {"back, then forward",
         nullptr,
         {{"2026-12-23T14:00:00", 1, 0},
          {"2026-12-22T10:00:00", 1, 0},
          {"2026-12-24T10:00:00", 2, 600}}},
        {"the night the clocks go forward",
         "Europe/Berlin",
         {{"2026-03-28T23:30:00", 1, 0}, {"2026-03-29T03:30:00", 2, 120}}},
        {"the night the clocks go back",
         "America/New_York",
         {{"2026-11-01T00:30:00", 1, 0}, {"2026-11-01T01:30:00", 1, 30}}},
        {"another zone and locale",
         "Asia/Kolkata",
         {{"2026-12-31T23:59:59", 1, 0}, {"2027-01-01T00:00:01", 2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir run;
        for (const Start& start : c.starts) {
            SCOPED_TRACE(start.clock);
            std::string env;
            if (c.tz) env = std::string("TZ=") + c.tz + " LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ";
            const std::string command = env + "'" + LEVERLEAP_BINARY +
                                        "' --headless --scene MainScreen --seconds 0.5 --profile " +
                                        run / "profile" + " --clock " + start.clock +
                                        " --dump-state " + run / "dump.json" + " >/dev/null 2>" +
                                        run / "err.txt";
            ASSERT_EQ(std::system(command.c_str()), 0)
                << engine::ReadTextFile(run / "err.txt").value_or("");
            auto dump = engine::ReadJsonFile(run / "dump.json");
            ASSERT_TRUE(dump);
            const auto& store = (*dump)["store"];
            EXPECT_EQ(store[keys::DailyQuestValue][0], start.loginDays);
            // Within a block: the game's clock runs on during each half-second session.
            EXPECT_NEAR(store[keys::OfflineRewardReward].get<int>(), start.offlineReward, 1);
            EXPECT_LE(store[keys::OfflineRewardReward].get<int>(), kCap);
            EXPECT_GE(store.value(keys::DIAMOND, 0), 0);
            for (const char* key : {keys::DailyQuestOldDay, keys::OfflineRewardOldDay}) {
                ASSERT_TRUE(store[key].is_string()) << key;
                const std::string text = store[key];
                auto parsed = engine::DateTime::Parse(text);
                ASSERT_TRUE(parsed) << key << " " << text;
                EXPECT_EQ(parsed->ToIso(), text) << key;
            }
        }
    }
}

}  // namespace
}  // namespace leverleap::testing

namespace leverleap::testing {
namespace {

// One start of the home screen at `clock` with `script` (may be empty); its state at the end.
nlohmann::json StartAt(const TempDir& run, const std::string& clock, const std::string& script,
                       double seconds) {
    const std::string scriptFile = run / "script.jsonl";
    std::ofstream(scriptFile) << script;
    const std::string command =
        "'" + std::string(LEVERLEAP_BINARY) + "' --headless --scene MainScreen --seconds " +
        std::to_string(seconds) + " --profile " + run / "profile" + " --clock " + clock +
        (script.empty() ? "" : " --script " + scriptFile) + " --dump-state " + run / "dump.json" +
        " >/dev/null 2>" + run / "err.txt";
    EXPECT_EQ(std::system(command.c_str()), 0)
        << engine::ReadTextFile(run / "err.txt").value_or("");
    return engine::ReadJsonFile(run / "dump.json").value_or(nlohmann::json::object());
}

// The clock moved a day on, the offline reward claimed, the clock set back and the game sent
// to the background (which restarts the offline clock), again and again: time once paid is
// never paid again, so the cycles pay one day's cap in all.
TEST(ClockTest, MovingTheClockBackAndForthPaysTheOfflineRewardOnce) {
    TempDir run;
    const std::string today = "2026-12-23T14:00:00", tomorrow = "2026-12-24T14:00:00";
    StartAt(run, today, "", 0.5);
    int paid = 0;
    for (int cycle = 1; cycle <= 6; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        // What a start a day on offers (a start that takes nothing changes nothing of it).
        const int pending = StartAt(run, tomorrow, "", 0.5)["store"][keys::OfflineRewardReward];
        EXPECT_LE(pending, kCap);
        std::string claim;
        if (pending > 0)
            claim = R"({"at": 1.0, "click": "btnClose"})"
                    "\n";
        const nlohmann::json claimed = StartAt(run, tomorrow,
                                               claim + R"({"at": 1.5, "app": "pause"})"
                                                       "\n"
                                                       R"({"at": 1.52, "app": "resume"})"
                                                       "\n",
                                               2);
        paid = claimed["store"].value(keys::OFFLINE_REWARD_GEM, 0);
        EXPECT_EQ(claimed["store"].value(keys::DIAMOND, 0), paid) << "only offline gems were taken";
        StartAt(run, today,
                R"({"at": 0.5, "app": "pause"})"
                "\n"
                R"({"at": 0.52, "app": "resume"})"
                "\n",
                1);
    }
    EXPECT_EQ(paid, kCap) << "the day away is paid once, whatever the clock did after";
}

}  // namespace
}  // namespace leverleap::testing

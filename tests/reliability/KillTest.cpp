// The game killed with SIGKILL at random moments of scripted sessions on one profile: levels
// played and won, the profile written at scene loads, at every win and on every trip to the
// background. After every kill the profile passes SQLite's integrity check, opens in the
// game without a word, and holds the state of one whole frame: no win lost that was on disk,
// none counted twice, none half stored.
//
// LEVERLEAP_KILL_POINTS sets how many kills (200 unless set; 8 in sanitizer builds, whose
// game runs several times slower, so that the whole suite stays within a minute and a half
// on two cores there; RELIABILITY.md gives the full count's command).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/ArrayCodec.h"
#include "engine/store/SettingsStore.h"
#include "game/profile/StoredKeys.h"
#include "reliability/ReliabilitySupport.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int KillPoints() {
    if (const char* set = std::getenv("LEVERLEAP_KILL_POINTS")) return std::max(1, std::atoi(set));
#if defined(LEVERLEAP_SANITIZED)
    return 8;
#else
    return 200;
#endif
}

// The levels-completed quest counter, which a win raises in the same frame as "Level".
int LevelsQuest(const engine::SettingsMap& values) {
    auto it = values.find(keys::DailyQuestValue);
    if (it == values.end()) return -1;
    auto counters = engine::ArrayCodec::DecodeInts(it->second.text);
    return counters && counters->size() > 1 ? (*counters)[1] : -1;
}

struct Session {
    fs::path events;
    std::string checkpoints;  // prefix of the state dumps after each win
    std::vector<std::string> args;
};

class KillTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SettingsStore::Reset(); }
    void TearDown() override { engine::SettingsStore::Reset(); }

    Session Prepare(int number, int layout) {
        Session s;
        const std::string name = "s" + std::to_string(number);
        s.events = dir.path() / (name + ".ndjson");
        s.checkpoints = dir / (name + "-won");
        double seconds = 0;
        const std::string script =
            dir.Write(name + ".jsonl", WinningScript(layout, 3, s.checkpoints, &seconds));
        s.args = {"--headless",
                  "--scene",
                  "GamePlayScreen",
                  "--seconds",
                  std::to_string(seconds),
                  "--profile",
                  profile.string(),
                  "--events",
                  s.events.string(),
                  "--script",
                  script};
        return s;
    }

    // The Level of the latest state dump that reached the disk whole: on disk before it.
    int CheckpointLevel(const Session& s) {
        int level = 0;
        for (int win = 1; win <= 3; ++win) {
            auto dump = engine::ReadJsonFile(s.checkpoints + std::to_string(win) + ".json");
            if (dump && (*dump)["store"].contains(keys::Level))
                level = std::max(level, (*dump)["store"][keys::Level].get<int>());
        }
        return level;
    }

    TempDir dir;
    fs::path profile = dir.path() / "profile";
};

TEST_F(KillTest, EveryKillLeavesAWholeConsistentProfile) {
    const int kills = KillPoints();
    std::mt19937 random(20261223);

    // How long one session runs here, from a session played to its end.
    Session calibration = Prepare(0, 1);
    const auto began = Clock::now();
    ProgramProcess whole(calibration.args);
    ASSERT_TRUE(whole.started());
    ASSERT_EQ(whole.Wait(), 0) << "a session played to its end must succeed";
    const double sessionMicros =
        std::chrono::duration<double, std::micro>(Clock::now() - began).count();
    ASSERT_EQ(LevelUps(calibration.events), 3) << "the scripted presses no longer win";

    std::string error;
    auto start = ReadProfile(profile / "profile.db", error);
    ASSERT_TRUE(start) << error;
    const int levelMinusQuest = IntOf(*start, keys::Level) - LevelsQuest(*start);
    int level = IntOf(*start, keys::Level);
    int winsKilledAfter = 0, winsLost = 0;

    int killed = 0;  // sessions the kill ended, rather than their own end
    for (int kill = 1; killed < kills && kill <= 2 * kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + " of " + std::to_string(kills));
        Session session = Prepare(kill, IntOf(*start, keys::Wave, 1));
        ProgramProcess game(session.args);
        ASSERT_TRUE(game.started());
        // Half the kills at any moment of the session; half just after a win was logged,
        // while that frame's changes are on their way to the disk.
        if (kill % 2) {
            std::uniform_real_distribution<double> at(0.0, sessionMicros);
            std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(at(random))));
        } else {
            const int win = 1 + kill / 2 % 3;
            const auto deadline =
                Clock::now() + std::chrono::microseconds(static_cast<int>(sessionMicros * 3));
            while (LevelUps(session.events) < win && game.running() && Clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            std::uniform_int_distribution<int> after(0, 3000);
            std::this_thread::sleep_for(std::chrono::microseconds(after(random)));
            ++winsKilledAfter;
        }
        if (game.Kill()) ++killed;

        const fs::path db = profile / "profile.db";
        ASSERT_EQ(IntegrityCheck(db), "ok");
        {
            engine::Log::Capture log;
            ASSERT_TRUE(engine::SettingsStore::Open(db, error)) << error;
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "the game would complain";
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
            engine::SettingsStore::Close();
        }
        auto now = ReadProfile(db, error);
        ASSERT_TRUE(now) << error;
        const int stored = IntOf(*now, keys::Level);
        const int won = LevelUps(session.events);
        EXPECT_GE(stored, level) << "a win stored before this session was lost";
        EXPECT_LE(stored, level + won) << "more wins stored than were played";
        EXPECT_GE(stored, CheckpointLevel(session)) << "a win on disk before the kill was lost";
        EXPECT_EQ(stored - LevelsQuest(*now), levelMinusQuest)
            << "a win stored in part: the level and the quest counter disagree";
        EXPECT_EQ(IntOf(*now, keys::PerHero(keys::IS_MINE, 20)), 1);
        winsLost += level + won - stored;
        level = stored;
        start = std::move(now);
        if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_EQ(killed, kills) << "too many sessions ended before their kill";
    EXPECT_GT(level, 3) << "the sessions won too little to test anything";
    RecordProperty("kills", killed);
    RecordProperty("wins_stored", level);
    RecordProperty("wins_in_flight_at_a_kill", winsLost);
    std::printf(
        "%d kills survived, %d wins stored, %d wins still in flight at their kill, "
        "%d kills just after a win\n",
        killed, level, winsLost, winsKilledAfter);
}

}  // namespace
}  // namespace leverleap::testing

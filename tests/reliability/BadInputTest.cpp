// Bad input at the program's outer surfaces besides its arguments (which the command-line
// suite covers): broken content files, stored values of the wrong kind or out of range, and
// remote values at and beyond their limits. Each run of the home and level scenes ends on
// its own, never by a signal, and says what was wrong in a line rather than crashing.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/store/SettingsArray.h"
#include "engine/store/SettingsStore.h"
#include "game/home/MainController.h"
#include "game/profile/ContentReader.h"
#include "game/profile/StoredKeys.h"
#include "game/rewards/DataAchievementNew.h"
#include "game/rewards/DataDailyRewardNew.h"
#include "reliability/ReliabilitySupport.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

namespace fs = std::filesystem;

// Feeds damaged content, stored values and remote answers to the real binary and to the loaders
// behind it. The process tests give each case its own temporary directory, launch scenes through
// PlayBothScenes or a local launcher, and then judge the wait statuses, the collected error text
// and the profile left on disk. The remaining tests call the loaders in this process with a log
// capture, so they can check exact counts, levels and wording.
const fs::path kContent = LEVERLEAP_TEST_CONTENT_DIR;

// Runs the home scene, then the level scene, on the same profile; the raw wait statuses.
std::vector<int> PlayBothScenes(const std::string& args, const TempDir& run) {
    // Filled in launch order, home scene first, so the level scene starts from whatever profile
    // the home scene left behind.
    std::vector<int> statuses;
    for (const char* scene : {"MainScreen", "GamePlayScreen"}) {
        // Standard error is appended rather than overwritten, so err.txt holds the lines of both
        // scenes. A caller that runs the scenes twice in one directory has to remove the file in
        // between to see only the later lines.
        const std::string command = "'" + std::string(LEVERLEAP_BINARY) +
                                    "' --headless --seconds 3 --scene " + scene + " --profile '" +
                                    run / "profile" + "' " + args + " >/dev/null 2>>'" +
                                    run / "err.txt" + "'";
        // std::system gives a wait status, not an exit code: an exit with 2 is not the number 2
        // here. Readers must go through WIFEXITED and WEXITSTATUS.
        statuses.push_back(std::system(command.c_str()));
    }
    return statuses;
}

// Accepts exit codes 0 and 2, so a scene may either play on or refuse its input. A shell that
// outlives a killed child reports 128 plus the signal, such as 139 for signal 11, and the exit
// code check fails that as well.
void ExpectEndedOnItsOwn(const std::vector<int>& statuses, const TempDir& run) {
    const std::string err = engine::ReadTextFile(run / "err.txt").value_or("");
    for (int raw : statuses) {
        ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << WTERMSIG(raw) << "\n" << err;
        EXPECT_TRUE(WEXITSTATUS(raw) == 0 || WEXITSTATUS(raw) == 2) << err;
    }
    // An orderly exit is not enough: a run that reports an internal error fails even when its code
    // is one of the accepted two.
    EXPECT_EQ(err.find("internal error"), std::string::npos) << err;
}

TEST(BadInput, BrokenContentFilesAreRefusedInALine) {
    struct Case {
        const char* file;
        std::string text;
    };
    // The cases go from text that is not complete JSON (the first lacks its closing brace) to
    // valid JSON with unusable values. 1e400 is beyond the range of a double, 100000 open brackets
    // test how deep nesting is handled, and the rest hold wrong kinds, negative numbers or types
    // outside the known ones.
    const Case cases[] = {
        {"Level/Level1.json", R"({"levers": [{"x": 0, "y": 0}])"},
        {"Level/Level1.json", R"({"levers": [{"x": 1e400, "y": 0, "first": true}]})"},
        {"Level/Level1.json", R"({"levers": [{"x": 0, "y": 0, "first": true, "landWidth": 0}],
            "finish": {"x": 5, "y": 0}, "start": {"x": -3, "y": 0}})"},
        {"Level/Level1.json", std::string(100000, '[')},
        {"DataLevel.json", R"({"maxLevel": 0, "maxIdBg": -1})"},
        {"DataLevel.json", R"({"maxLevel": "5"})"},
        {"JSON/Achievement.json", R"({"lstAchievement": [{"type": 99, "dailyQuestCurrent": -5}]})"},
        {"JSON/Achievement.json", R"({"lstAchievement": {"type": 0}})"},
        {"JSON/DailyReward.json", R"({"dailyRewardCurrentDay": 2147483647,
            "lstEachDayReward": [{"dailyRewardType": 7}]})"},
        {"JSON/DailyReward.json", R"({"dailyRewardCurrentDay": -4,
            "lstEachDayReward": [{"dailyRewardType": 0, "dailyRewardDiamond": 5}]})"},
        {"Services.json", "not json"},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters so that the case of 100000 brackets does not flood a failure
        // message.
        SCOPED_TRACE(std::string(c.file) + ": " + c.text.substr(0, 80));
        TempDir run;
        const fs::path content = run.path() / "content";
        // Each case damages a private copy, so the shipped content stays intact and only one file
        // is wrong at a time.
        fs::copy(kContent, content, fs::copy_options::recursive);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the scenes start.
        std::ofstream(content / c.file, std::ios::trunc) << c.text;
        const auto statuses = PlayBothScenes("--content '" + content.string() + "'", run);
        ExpectEndedOnItsOwn(statuses, run);
        const std::string err = engine::ReadTextFile(run / "err.txt").value_or("");
        // Either level will do, and one line from either scene is enough, since err.txt collects
        // both.
        EXPECT_TRUE(err.find("error: ") != std::string::npos ||
                    err.find("warning: ") != std::string::npos)
            << "nothing says the file is wrong:\n"
            << err;
    }
}

// A launch on content that fails to load, between two on good content: what it could not
// read it leaves stored as it was (the quest progress, the level, the background), and the
// next launch on good content finds it.
TEST(BadInput, ContentThatFailsToLoadNeverRewritesStoredProgress) {
    // The scene matters because the same broken file can be met by different code: DataLevel.json
    // is tried with both scenes.
    struct Case {
        const char* file;
        const char* text;
        const char* scene;
    };
    const Case cases[] = {
        {"JSON/Achievement.json", "", "MainScreen"},
        {"JSON/DailyReward.json", "{\"lstEachDayReward\": 3}", "MainScreen"},
        {"DataLevel.json", "{", "GamePlayScreen"},
        {"DataLevel.json", "{", "MainScreen"},
    };
    // The values compared before and after. Four of them are set by hand below; the other three
    // must already have been stored by the first launch, or the count check on the earlier profile
    // fails.
    const char* const kept[] = {keys::DailyQuestValue,
                                keys::DailyQuestDone,
                                keys::DailyQuestNumber,
                                keys::DailyRewardClaimed,
                                keys::DailyRewardMaxDay,
                                keys::Wave,
                                keys::bgId};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " in " + c.scene);
        TempDir run;
        const fs::path content = run.path() / "content", db = run.path() / "profile" / "profile.db";
        fs::copy(kContent, content, fs::copy_options::recursive);
        // All launches share one fixed clock, so a change of day cannot account for a difference
        // in the stored quests or rewards. Unlike the test above, only exit code 0 passes, even on
        // the broken content.
        auto launch = [&](const char* scene) {
            const std::string command =
                "'" + std::string(LEVERLEAP_BINARY) + "' --headless --seconds 0.5 --scene " +
                scene + " --clock 2026-12-23T14:00:00 --profile '" + run / "profile" +
                "' --content '" + content.string() + "' >/dev/null 2>>'" + run / "err.txt" + "'";
            const int raw = std::system(command.c_str());
            EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0)
                << engine::ReadTextFile(run / "err.txt").value_or("");
        };
        // Runs on good content first, so the profile already holds the game's own values before
        // progress is written over some of them.
        launch("MainScreen");
        {
            // Progress a player would have: quests under way, level 4, the fifth background.
            std::string error;
            ASSERT_TRUE(engine::SettingsStore::Open(db, error)) << error;
            engine::SettingsArray::SetIntArray(keys::DailyQuestValue, {1, 3, 0, 0, 0, 0});
            engine::SettingsArray::SetIntArray(keys::DailyQuestDone, {0, 1, 0, 0, 0, 0});
            engine::SettingsStore::SetInt(keys::Wave, 4);
            engine::SettingsStore::SetInt(keys::bgId, 5);
            // The store has to be closed before the next launch, because another process then
            // opens the same database file.
            ASSERT_TRUE(engine::SettingsStore::Close());
        }
        std::string error;
        // Taken after the hand-written progress and before the damage, so it is the state that
        // both later launches must preserve.
        const auto before = ReadProfile(db, error);
        ASSERT_TRUE(before) << error;
        // Kept in memory so the same file can be put back for the last launch.
        const std::string good = *engine::ReadTextFile(content / c.file);
        std::ofstream(content / c.file, std::ios::trunc) << c.text;
        launch(c.scene);
        std::ofstream(content / c.file, std::ios::trunc) << good;
        // The profile is read only after this launch on restored content. That catches a value
        // rewritten by the broken launch as well as one that the good launch resets because of
        // what the broken one left.
        launch(c.scene);
        const auto after = ReadProfile(db, error);
        ASSERT_TRUE(after) << error;
        for (const char* key : kept) {
            // A key missing from both profiles must not pass as unchanged, and at() would throw on
            // it.
            ASSERT_EQ(before->count(key), 1u) << key;
            ASSERT_EQ(after->count(key), 1u) << key;
            EXPECT_EQ(after->at(key), before->at(key)) << key;
        }
    }
}

// The calendar's kinds of day and its first day, read directly.
TEST(BadInput, ACalendarDayOfNoKnownKindOrAStartOutsideTheDaysIsRefused) {
    // The level doubles as a switch: Info stands for no log line at all, while Warning and Error
    // each stand for exactly one.
    struct Case {
        const char* text;
        size_t days;  // read; 0 when the file is refused
        int currentDay;
        engine::LogLevel says;
    };
    // Days count from 0. With two days a start of 2 is one past the end and falls back to 0 with a
    // warning, while a start of 1 is the last day and is kept silently. An unknown type is
    // harsher: it empties the whole list, even when another day in it is valid. An empty object
    // still counts as a day.
    const Case cases[] = {
        {R"({"lstEachDayReward": [{"dailyRewardType": 0}, {"dailyRewardType": 2}]})", 0, 0,
         engine::LogLevel::Error},
        {R"({"lstEachDayReward": [{"dailyRewardType": -1}]})", 0, 0, engine::LogLevel::Error},
        {R"({"dailyRewardCurrentDay": 2, "lstEachDayReward": [{}, {}]})", 2, 0,
         engine::LogLevel::Warning},
        {R"({"dailyRewardCurrentDay": -1, "lstEachDayReward": [{}]})", 1, 0,
         engine::LogLevel::Warning},
        {R"({"dailyRewardCurrentDay": 1, "lstEachDayReward": [{}, {"dailyRewardType": 1}]})", 2, 1,
         engine::LogLevel::Info},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Log::Capture log;
        const auto calendar = DataDailyRewardNew::FromJson(nlohmann::json::parse(c.text), "cal");
        EXPECT_EQ(calendar.lstEachDayReward.size(), c.days);
        EXPECT_EQ(calendar.dailyRewardCurrentDay, c.currentDay);
        EXPECT_EQ(log.lines().size(), c.says == engine::LogLevel::Info ? 0u : 1u);
        // Guards the index below, as the silent case has no first line to read.
        if (!log.lines().empty()) {
            EXPECT_EQ(log.lines()[0].level, c.says);
        }
    }
}

// Lists longer than the game reads (a start would build every day and quest) are read up
// to their bound, which the one warning states; a file too large to read is refused whole.
TEST(BadInput, ContentListsAreReadUpToAStatedBound) {
    // Joins n copies of an item into a JSON array: list(3, "{}") gives [{},{},{}], and n of 0
    // gives [].
    auto list = [](size_t n, const std::string& item) {
        std::string out = "[";
        for (size_t i = 0; i < n; ++i) out += (i ? "," : "") + item;
        return out + "]";
    };
    {
        // The capture lives only in this block, so the line count below cannot include messages
        // from the other blocks.
        engine::Log::Capture log;
        const auto calendar = DataDailyRewardNew::FromJson(
            nlohmann::json::parse(R"({"lstEachDayReward": )" +
                                  list(140000, R"({"dailyRewardDiamond": 5})") + "}"),
            "JSON/DailyReward");
        EXPECT_EQ(calendar.lstEachDayReward.size(), DataDailyRewardNew::kMaxDays);
        // A shortened list still counts as loaded, unlike the file refused further down.
        EXPECT_TRUE(calendar.loaded);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
        const std::string bound = std::to_string(DataDailyRewardNew::kMaxDays);
        EXPECT_EQ(log.lines()[0].text,
                  "content: JSON/DailyReward: lstEachDayReward has 140000 entries, more than the " +
                      bound + " the game reads; only the first " + bound + " are used");
    }
    {
        engine::Log::Capture log;
        // 31 quests with 31 steps each exceed both bounds in one document, so the outer and the
        // inner list are cut in the same read.
        const auto quests = DataAchievementNew::FromJson(
            nlohmann::json::parse(
                R"({"lstAchievement": )" +
                list(31, R"({"type": 1, "lstAchievementStep": )" + list(31, "{}") + "}") + "}"),
            "JSON/Achievement");
        EXPECT_EQ(quests.lstAchievement.size(), DataAchievementNew::kMaxQuests);
        EXPECT_EQ(quests.lstAchievement[0].lstAchievementStep.size(),
                  DataAchievementNew::kMaxSteps);
        for (size_t bound : {DataAchievementNew::kMaxQuests, DataAchievementNew::kMaxSteps})
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                     "more than the " + std::to_string(bound) + " the game reads"))
                << bound;
    }
    {
        TempDir content;
        // The same 140000 days as in the first block, now as a file. Each entry takes 25
        // characters plus a comma, about 3.6 million bytes in all, so Load stops at the byte limit
        // before the bound on days could apply.
        content.Write(
            "JSON/DailyReward.json",
            R"({"lstEachDayReward": )" + list(140000, R"({"dailyRewardDiamond": 5})") + "}");
        // The content root is shared by the whole process, so it is saved here and put back at the
        // end of the block. The checks in between are EXPECTs, which let the test go on to the
        // restore after a failure.
        const std::filesystem::path previous = engine::Resources::root();
        engine::Resources::SetRoot(content.path());
        engine::Log::Capture log;
        const auto calendar = DataDailyRewardNew::Load("JSON/DailyReward");
        EXPECT_FALSE(calendar.loaded);
        EXPECT_TRUE(log.Contains(
            engine::LogLevel::Error,
            "more than the " + std::to_string(ContentReader::kMaxBytes) + " the game reads"));
        engine::Resources::SetRoot(previous);
    }
    {
        // The holder's assets (the hero table, the heroes screen's limits): shipped content
        // padded past the limit with spaces, still JSON, refused before it is parsed.
        TempDir content;
        // The expected warning states the exact size of each file, so the sizes are noted while
        // writing.
        std::map<std::string, size_t> sizes;
        for (const char* name : {"Heroes", "DataViewReward"}) {
            // The padding alone is as long as the limit, so the shipped text in front of it takes
            // the file over.
            const std::string text =
                *engine::ReadTextFile(kContent / (std::string(name) + ".json")) +
                std::string(ContentReader::kMaxBytes, ' ');
            content.Write(std::string(name) + ".json", text);
            sizes[name] = text.size();
        }
        const std::filesystem::path previous = engine::Resources::root();
        engine::Resources::SetRoot(content.path());
        engine::Log::Capture log;
        // Both loaders return usable defaults instead of failing: an empty hero table and a reward
        // of 0.
        EXPECT_TRUE(MainController::LoadHeroes().dataShop.lstPackShop.empty());
        EXPECT_EQ(MainController::LoadDataViewReward().gemReward, 0);
        // Each asset has its own closing words in the warning, which tell what the player loses;
        // the rest of the sentence is shared.
        for (const auto& [name, fallback] :
             {std::pair{"Heroes", "the hero table is empty"},
              std::pair{"DataViewReward",
                        "the heroes screen offers no gem videos and its limits are 0"}})
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                     "content: " + std::string(name) + ": " +
                                         std::to_string(sizes[name]) + " bytes, more than the " +
                                         std::to_string(ContentReader::kMaxBytes) +
                                         " the game reads; " + fallback))
                << name;
        engine::Resources::SetRoot(previous);
    }
}

TEST(BadInput, StoredValuesOfTheWrongKindOrRangeAreReadAsDefaults) {
    struct Case {
        const char* key;
        int kind;           // as the profile file numbers them: 0 int, 2 string, 4 int array, ...
        const char* value;  // an SQL literal
    };
    // Three sorts of damage: a kind that does not fit the key, such as the quest values stored as
    // a plain int instead of an array; the right kind with a value out of range or unreadable; and
    // 99, a kind that does not exist.
    const Case cases[] = {
        {keys::Level, 2, "'x'"},
        {keys::Wave, 0, "999999"},
        {keys::Wave, 0, "-5"},
        {keys::bgId, 0, "-1"},
        {keys::CHARACTER_CHOICED, 0, "99999"},
        {keys::DIAMOND, 0, "-2147483648"},
        {keys::DailyQuestValue, 0, "3"},
        {keys::DailyQuestValue, 4, "'a,b'"},
        {keys::DailyQuestDone, 4, "'-7,2147483647'"},
        {keys::DailyQuestOldDay, 2, "'yesterday'"},
        {keys::OfflineRewardOldDay, 2, "'0001-01-01T00:00:00'"},
        {keys::DailyRewardCurrentDay, 0, "2147483647"},
        {keys::DailyRewardCurrentDay, 0, "-3"},
        {keys::DailyRewardClaimed, 4, "''"},
        {keys::PlayerRevivePos, 7, "'nan,inf'"},
        {keys::Level, 99, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        TempDir run;
        // A profile of a level won, then one value broken by hand.
        ASSERT_EQ(PlayBothScenes("", run), (std::vector<int>{0, 0}));
        const fs::path db = run.path() / "profile" / "profile.db";
        sqlite3* raw = nullptr;
        // The row is written through SQLite directly, because the settings store writes values
        // with their matching kind.
        ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
        const std::string sql = "INSERT OR REPLACE INTO settings VALUES ('" + std::string(c.key) +
                                "', " + std::to_string(c.kind) + ", " + c.value + ")";
        EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // Closed before the scenes run, so this connection holds no lock on the file they open.
        sqlite3_close(raw);
        std::error_code ec;
        // The scenes append to err.txt, so the first run's lines are dropped to leave only those
        // of the broken profile.
        fs::remove(run / "err.txt", ec);

        ExpectEndedOnItsOwn(PlayBothScenes("", run), run);
        EXPECT_EQ(IntegrityCheck(db), "ok");
        std::string error;
        auto left = ReadProfile(db, error);
        ASSERT_TRUE(left) << error;
        // A value from the first run that none of the cases touch. It shows that one bad row does
        // not make the game start over with a new profile.
        EXPECT_EQ(IntOf(*left, keys::PerHero(keys::IS_MINE, 20)), 1)
            << "the rest of the profile was lost";
    }
}

TEST(BadInput, RemoteValuesAtAndBeyondTheirLimitsKeepTheGameRunning) {
    // The numbers sit on or just past type limits: 2147483647 is the largest 32-bit int,
    // -2147483649 is one below the smallest, 18446744073709551615 fits only an unsigned 64-bit
    // integer, and 1e39 is too large for a float. Others have the wrong kind, such as a word for a
    // count, and the last answer is valid JSON but not an object.
    const std::vector<std::string> servers = {
        R"({"offline_reward_time_block_secs": 0, "offline_reward_gems_per_block": 2147483647})",
        R"({"offline_reward_time_block_secs": -1, "offline_reward_max_coin_per_day": -5})",
        R"({"offline_reward_gems_per_block": 9223372036854775807,
            "offline_reward_max_coin_per_day": 18446744073709551615})",
        R"({"hint_limited": -2147483649, "rate_dialog_show_per_level": 0,
            "interstitial_ads_interval_secs": 1e300, "daily_reward_limit": "many"})",
        R"({"level_config_player": "nan,inf", "push_time_milis": -9223372036854775808,
            "push_interval_milis": 0, "push_text": ""})",
        R"({"level_config_player": "1e39,-1e39", "map_config": [1, 2]})",
        R"([1, 2, 3])",
    };
    for (const std::string& server : servers) {
        SCOPED_TRACE(server);
        TempDir run;
        const std::string file = run.Write("remote.json", server);
        // The answer arrives a quarter second into the home scene; the level reads it too.
        ExpectEndedOnItsOwn(PlayBothScenes("--remote-config '" + file +
                                               "' --clock "
                                               "2036-12-23T14:00:00",
                                           run),
                            run);
        std::string error;
        auto left = ReadProfile(run.path() / "profile" / "profile.db", error);
        // The profile must still open and read after the extreme values, whichever of the accepted
        // codes the scenes ended with.
        ASSERT_TRUE(left) << error;
        EXPECT_LE(IntOf(*left, keys::OfflineRewardReward), 720) << "beyond any cap";
    }
}

}  // namespace
}  // namespace leverleap::testing

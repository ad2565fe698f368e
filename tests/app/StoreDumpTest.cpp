// The profile of a real run of the program: what a first start stores, a profile another
// process holds, and a damaged one.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/store/SettingsStore.h"
#include "game/profile/StoredKeys.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

namespace fs = std::filesystem;

// A missing file fails the same way as a malformed one, because the parser finds no input.
nlohmann::json ReadJson(const std::string& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);  // throws, failing the test, if not JSON
}

class StoreDumpTest : public ::testing::Test {
protected:
    // Builds the arguments of a three-frame run. Only the dump file varies: runs within one test
    // share the profile folder, so a second run starts from what the first one stored.
    std::string Run(const std::string& dump) {
        return "--headless --frames 3 --profile '" + (dir / "profile") + "' --dump-state '" + dump +
               "'";
    }
    TempDir dir;
};

TEST_F(StoreDumpTest, AFirstStartStoresTheFreshProfile) {
    auto run = RunLeverleap(Run(dir / "s.json"));
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json store = ReadJson(dir / "s.json")["store"];
    EXPECT_EQ(store[keys::PerHero(keys::IS_MINE, 20)], 1);
    EXPECT_EQ(store[keys::IsGameStartForTheFirstTime], 0);
    // The login-days quest is the one of type 0 in the shipped content.
    const auto quests =
        ReadJson(std::string(LEVERLEAP_TEST_CONTENT_DIR) + "/JSON/Achievement.json");
    // The quest's place in the content list is also its place in the stored value and title
    // arrays, so the index found here is used for both below.
    size_t login = 0;
    while (quests["lstAchievement"][login]["type"] != 0) ++login;
    // Fatal, because indexing a value that is not an array would throw and hide what the store
    // really held.
    ASSERT_TRUE(store[keys::DailyQuestValue].is_array()) << store.dump();
    EXPECT_EQ(store[keys::DailyQuestValue][login], 1);
    const nlohmann::json claimed = store[keys::DailyRewardClaimed];
    ASSERT_GE(claimed.size(), 3u);
    EXPECT_EQ(claimed[0], 0);
    EXPECT_EQ(claimed[1], -1);
    EXPECT_EQ(claimed[2], -1);
    EXPECT_TRUE(store[keys::DailyQuestTitle][login].is_string());
    EXPECT_TRUE(store[keys::DailyQuestLocked][0].is_boolean());

    // What the run stored is on disk: the next run starts from it, not afresh.
    auto again = RunLeverleap(Run(dir / "again.json"));
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(ReadJson(dir / "again.json")["store"][keys::OfflineRewardOldDay],
              store[keys::OfflineRewardOldDay]);
}

// The test itself plays the other process: it holds profile.db open while the program runs. Open
// must come before the run and Close after it, or there is nothing to refuse.
TEST_F(StoreDumpTest, AProfileInUseIsRefusedWithOneLine) {
    fs::create_directories(dir.path() / "profile");
    std::string error;
    ASSERT_TRUE(engine::SettingsStore::Open(dir.path() / "profile" / "profile.db", error)) << error;
    auto run = RunLeverleap(Run(dir / "s.json"));
    // Closed before the checks, so the store does not stay open into later tests or while the
    // temporary folder is removed.
    engine::SettingsStore::Close();
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("in use by another leverleap process"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // The refusal comes before any state is dumped, so no file may appear.
    EXPECT_FALSE(fs::exists(dir / "s.json"));
}

TEST_F(StoreDumpTest, ADamagedProfileIsKeptAsideAndTheGameStartsAfresh) {
    fs::create_directories(dir.path() / "profile");
    const std::string junk = "this was never a database\n";
    // The stream is a temporary and closes at the end of this statement, so the bytes are on disk
    // before the program starts. Binary mode keeps them comparable byte for byte.
    std::ofstream(dir / "profile/profile.db", std::ios::binary) << junk;
    auto run = RunLeverleap(Run(dir / "s.json"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("starting a fresh profile"), std::string::npos) << run.err;
    // The same hero is owned as after a first start, which shows that a fresh profile was really
    // set up.
    EXPECT_EQ(ReadJson(dir / "s.json")["store"][keys::PerHero(keys::IS_MINE, 20)], 1);
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir.path() / "profile")) {
        // The kept copy has a suffix after "profile.db.damaged-", so it is found by prefix. The
        // new database and other files in the folder are passed over.
        if (entry.path().filename().string().rfind("profile.db.damaged-", 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(bytes.str(), junk);
        ++kept;
    }
    // Zero would mean the damaged file was lost, two that it was set aside more than once.
    EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace leverleap::testing

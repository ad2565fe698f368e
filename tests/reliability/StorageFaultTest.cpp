// A profile the disk will not take: a folder that cannot be written and a disk that fills
// up (a file-size limit on the game, which any user can set). The game says so in one line,
// plays on from memory with the progress it could read, and leaves a profile that passes
// SQLite's integrity check and holds the state of one whole frame.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/profile/StoredKeys.h"
#include "reliability/ReliabilitySupport.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

namespace fs = std::filesystem;

rlim_t g_fileSizeLimit = RLIM_INFINITY;

// In the child: writes past the limit fail with EFBIG instead of killing the game.
void LimitFileSize() {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {g_fileSizeLimit, g_fileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// In the child: an ordinary user, for whom a read-only folder is read-only (root writes
// through any mode).
void BecomeNobody() {
    if (getuid() != 0) return;
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(126);
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class StorageFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::Reset();
        fs::permissions(dir.path(), fs::perms::all, fs::perm_options::replace);
        fs::create_directories(out);
        fs::permissions(out, fs::perms::all, fs::perm_options::replace);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(profile, fs::perms::owner_all, fs::perm_options::add, ec);
        engine::SettingsStore::Reset();
    }

    // Plays `levels` levels from the layout the profile is at; the state dump at the end.
    // With dumps false no state is written (a full disk would refuse it too): the run's
    // event log, lastEvents, tells what happened.
    std::optional<nlohmann::json> Play(int layout, void (*setup)(), int* status, std::string* err,
                                       int levels = 1, bool dumps = true, bool focusLoss = false) {
        double seconds = 0;
        const std::string script = (out / "play.jsonl").string();
        {
            std::ofstream file(script);
            file << WinningScript(
                layout, levels,
                dumps ? (out / ("won" + std::to_string(m_runs + 1) + "-")).string() : "", &seconds,
                focusLoss);
        }
        fs::permissions(script, fs::perms::all, fs::perm_options::replace);
        const fs::path dump = out / "dump.json", stderrFile = out / "stderr.txt";
        std::error_code ec;
        fs::remove(dump, ec);
        lastEvents = out / ("events" + std::to_string(++m_runs) + ".ndjson");
        std::vector<std::string> args{"--headless",
                                      "--scene",
                                      "GamePlayScreen",
                                      "--seconds",
                                      std::to_string(seconds),
                                      "--profile",
                                      profile.string(),
                                      "--events",
                                      lastEvents.string(),
                                      "--script",
                                      script};
        if (dumps) {
            args.push_back("--dump-state");
            args.push_back(dump.string());
        }
        ProgramProcess game(args, setup, stderrFile.string());
        *status = game.Wait();
        *err = engine::ReadTextFile(stderrFile).value_or("");
        return engine::ReadJsonFile(dump);
    }

    // The profile as it was left: whole, and opened by the game without a word.
    engine::SettingsMap CheckLeftProfile() {
        const fs::path db = profile / "profile.db";
        EXPECT_EQ(IntegrityCheck(db), "ok");
        engine::Log::Capture log;
        std::string error;
        EXPECT_TRUE(engine::SettingsStore::Open(db, error)) << error;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        engine::SettingsMap values = engine::SettingsStore::values();
        engine::SettingsStore::Close();
        return values;
    }

    fs::path lastEvents;  // the event log of the last Play
    TempDir dir;
    fs::path profile = dir.path() / "profile";
    fs::path out = dir.path() / "out";  // what the game writes besides its profile
    int m_runs = 0;
};

TEST_F(StorageFaultTest, AReadOnlyFolderIsPlayedFromMemoryWithItsProgress) {
    int status = 0;
    std::string err;
    ASSERT_TRUE(Play(1, nullptr, &status, &err));
    ASSERT_EQ(status, 0) << err;
    fs::permissions(profile / "profile.db", fs::perms::owner_read | fs::perms::owner_write |
                                                fs::perms::group_read | fs::perms::others_read);
    fs::permissions(profile, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec);
    if (getuid() != 0 && access(profile.c_str(), W_OK) == 0)
        GTEST_SKIP() << "this file system ignores a folder's modes";

    auto dump = Play(2, BecomeNobody, &status, &err);
    if (status == 126 || status == 127)
        GTEST_SKIP() << "the game cannot be run as another user here (status " << status << ")";
    ASSERT_EQ(status, 3) << "the level won is not saved, and the exit says so\n" << err;
    EXPECT_EQ(Count(err, "error: "), 1) << err;
    EXPECT_NE(err.find("its saved progress was read and is played from memory"), std::string::npos)
        << err;
    ASSERT_TRUE(dump) << err;
    EXPECT_EQ((*dump)["store"][keys::Level], 3) << "level 2 won on top of the progress read";
    EXPECT_EQ((*dump)["saving"]["persistent"], false);
    EXPECT_EQ((*dump)["saving"]["failing"], true);
    EXPECT_EQ((*dump)["saving"]["unsaved"], true);
    fs::permissions(profile, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(IntOf(CheckLeftProfile(), keys::Level), 2) << "the folder was written after all";
}

TEST_F(StorageFaultTest, AFullDiskCostsTheSavingNeverTheGameNorTheProfile) {
    struct Case {
        const char* what;
        rlim_t limitBytes;
        bool withProgress;  // a profile with a level won before the disk filled
        int levels;         // won in the session
        const char* says;   // the first error line; nullptr: none
        int status;         // 3: the run's progress is not all saved
    };
    // 20 KiB: the log's index does not fit, so the profile cannot be opened for writing.
    // 32 and 64 KiB: the write-ahead log fills within three levels, and is checkpointed and
    // cut back so that every save fits. (A database that outgrows the disk itself is
    // SettingsStoreTest's.)
    const Case cases[] = {
        {"no room to open", 20 << 10, false, 1, "playing on without saving", 3},
        {"no room to open a profile with progress", 20 << 10, true, 1,
         "its saved progress was read and is played from memory", 3},
        {"the log fills, the saves fit", 32 << 10, false, 3, nullptr, 0},
        {"the log fills, the saves fit, a larger disk", 64 << 10, false, 3, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove_all(profile, ec);
        int status = 0;
        std::string err;
        int stored = 1;
        if (c.withProgress) {
            ASSERT_TRUE(Play(1, nullptr, &status, &err));
            stored = 2;
        }

        g_fileSizeLimit = c.limitBytes;
        Play(stored, LimitFileSize, &status, &err, c.levels, false, c.status == 0);
        ASSERT_EQ(status, c.status) << err;
        EXPECT_EQ(LevelUps(lastEvents), c.levels) << "the levels were won in memory";
        const engine::SettingsMap left = CheckLeftProfile();
        EXPECT_GE(IntOf(left, keys::Level, 1), stored) << "progress on disk before was lost";
        EXPECT_LE(IntOf(left, keys::Level, 1), stored + c.levels);
        if (!c.says) {
            EXPECT_EQ(Count(err, "error: "), 0) << err;
            EXPECT_EQ(IntOf(left, keys::Level), stored + c.levels) << "every win is on disk";
            // The same session with no limit, on a profile of its own: the gems it ends with.
            const fs::path limited = std::exchange(profile, dir.path() / "unlimited");
            fs::remove_all(profile, ec);
            Play(stored, nullptr, &status, &err, c.levels, false, true);
            EXPECT_EQ(status, 0) << err;
            const int gems = IntOf(CheckLeftProfile(), keys::DIAMOND);
            profile = limited;
            EXPECT_GT(gems, 0);
            EXPECT_EQ(IntOf(left, keys::DIAMOND), gems) << "every level's gems are on disk";
            continue;
        }
        // One line says the profile is not saved; a second, at the end, what that cost.
        EXPECT_EQ(Count(err, c.says), 1) << err;
        EXPECT_LE(Count(err, "error: "), 2) << err;
        EXPECT_EQ(err.find("error: "), err.find("error: settings: ")) << err;
    }
}

}  // namespace
}  // namespace leverleap::testing

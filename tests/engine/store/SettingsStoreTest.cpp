// The stored settings: what reads see at once, what reaches the profile file and when, a
// second holder turned away, and a damaged file set aside instead of lost.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsArray.h"
#include "engine/store/SettingsFile.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SettingsWriter.h"
#include "support/HeadlessTest.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

namespace fs = std::filesystem;
using engine::SettingsArray;
using engine::SettingsMap;
using engine::SettingsStore;
using ::testing::HasSubstr;

class SettingsStoreTest : public HeadlessTest {
protected:
    fs::path file() const { return dir.path() / "profile.db"; }
    void OpenProfile() {
        std::string error;
        ASSERT_TRUE(SettingsStore::Open(file(), error)) << error;
    }
    // What the file holds right now, read past the store.
    SettingsMap OnDisk() const {
        SettingsMap values;
        std::string error;
        EXPECT_TRUE(engine::SettingsFile::ReadAll(file(), values, error)) << error;
        return values;
    }
    static std::string Slurp(const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TempDir dir;
};

TEST_F(SettingsStoreTest, MissingKeysAndOtherKindsReadAsTheDefault) {
    EXPECT_EQ(SettingsStore::GetInt("CHARACTER_CHOICED", 20), 20);
    EXPECT_EQ(SettingsStore::GetString("LANGUAGE_KEY", "none"), "none");
    SettingsStore::SetFloat("claim_daily", 1);
    SettingsStore::SetInt("DIAMOND", 5);
    EXPECT_EQ(SettingsStore::GetInt("claim_daily", -1), -1);
    EXPECT_EQ(SettingsStore::GetFloat("DIAMOND", -1), -1);
    EXPECT_EQ(SettingsStore::GetString("DIAMOND", "x"), "x");
    EXPECT_EQ(SettingsStore::GetInt("DIAMOND"), 5);

    SettingsStore::DeleteKey("DIAMOND");
    EXPECT_FALSE(SettingsStore::HasKey("DIAMOND"));
    EXPECT_TRUE(SettingsStore::HasKey("claim_daily"));
    SettingsStore::DeleteAll();
    EXPECT_TRUE(SettingsStore::values().empty());
}

TEST_F(SettingsStoreTest, EveryKindSurvivesClosingAndReopening) {
    OpenProfile();
    SettingsStore::SetInt("Level", 12);
    SettingsStore::SetFloat("Player Revive Bound", 2.125f);
    SettingsStore::SetString("LANGUAGE_KEY", "Vietnamese");
    SettingsStore::SetString("weird key ' ; DROP TABLE settings; --", "value ' \"");
    SettingsArray::SetIntArray("Daily Reward Claimed", {1, 0, -1});
    SettingsArray::SetStringArray("Daily Quest Title", {"Pass {0:level;levels}", ""});
    SettingsArray::SetBoolArray("Daily Quest Locked", {false, true});
    SettingsArray::SetBool("Is Revived", true);
    SettingsArray::SetVector2("Player Revive Pos", {3.5f, -0.25f});
    Step();
    SettingsStore::SetInt("Level", 13);  // a later frame's change, committed on close
    SettingsStore::SetInt("gone", 1);
    SettingsStore::DeleteKey("gone");
    const SettingsMap written = SettingsStore::values();
    SettingsStore::Close();
    EXPECT_TRUE(SettingsStore::values().empty());

    OpenProfile();
    EXPECT_EQ(SettingsStore::values(), written);
    EXPECT_EQ(SettingsStore::GetInt("Level"), 13);
    EXPECT_FALSE(SettingsStore::HasKey("gone"));
    EXPECT_EQ(SettingsArray::GetIntArray("Daily Reward Claimed"), (std::vector<int>{1, 0, -1}));
    EXPECT_EQ(SettingsArray::GetVector2("Player Revive Pos"), (engine::Vec2{3.5f, -0.25f}));
    EXPECT_TRUE(SettingsArray::GetBool("Is Revived"));
}

// The writer commits each frame's changes by itself, with nobody flushing: the first of a
// burst, which wakes it from its sleep, and the later ones, which it finds while it stays
// up after a commit without being woken.
TEST_F(SettingsStoreTest, FramesReachTheDiskWithoutAFlushAsleepOrAwake) {
    OpenProfile();
    auto reachesDisk = [&](int gems) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < giveUp) {
            SettingsMap disk = OnDisk();
            auto it = disk.find("DIAMOND");
            if (it != disk.end() && it->second.intValue == gems) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    };
    for (int gems = 1; gems <= 3; ++gems) {
        SettingsStore::SetInt("DIAMOND", gems);
        SettingsStore::EndFrame();
        EXPECT_TRUE(reachesDisk(gems)) << "frame " << gems << " never committed";
    }
    // Long enough for the writer to go back to sleep; the next frame must wake it.
    std::this_thread::sleep_for(engine::SettingsWriter::kStayUpFor * 2);
    SettingsStore::SetInt("DIAMOND", 4);
    SettingsStore::EndFrame();
    EXPECT_TRUE(reachesDisk(4)) << "a frame after the writer slept never committed";
}

TEST_F(SettingsStoreTest, DeleteAllThenWritesInOneFrameKeepsOnlyTheWrites) {
    OpenProfile();
    for (int i = 0; i < 5; ++i) SettingsStore::SetInt("k" + std::to_string(i), i);
    SettingsStore::Flush();
    SettingsStore::DeleteAll();
    SettingsStore::SetInt("IS_MINE20", 1);
    SettingsStore::Flush();
    SettingsMap disk = OnDisk();
    ASSERT_EQ(disk.size(), 1u);
    EXPECT_EQ(disk.at("IS_MINE20").intValue, 1);
}

// Components store on hearing the app go to the background; the frame waits for the disk
// before going on, since the process may never run again.
TEST_F(SettingsStoreTest, PauseFocusLossAndQuitWaitForTheDisk) {
    struct Stamper : engine::Component {
        void OnApplicationPause(bool paused) override {
            if (paused) SettingsStore::SetInt("paused", 1);
        }
        void OnApplicationFocus(bool focused) override {
            if (!focused) SettingsStore::SetInt("unfocused", 1);
        }
        void OnApplicationQuit() override { SettingsStore::SetInt("quit", 1); }
    };
    OpenProfile();
    Make("stamper").AddComponent<Stamper>();
    Step();

    engine::Application::QueuePause(true);
    Step();
    EXPECT_EQ(OnDisk().count("paused"), 1u);
    engine::Application::QueuePause(false);
    engine::Application::QueueFocus(false);
    Step();
    EXPECT_EQ(OnDisk().count("unfocused"), 1u);
    engine::Application::Quit();
    Step();
    EXPECT_EQ(OnDisk().count("quit"), 1u);
}

// The trip to the background is synced to the disk by the writer after its commit: once it
// is, the database file holds the change by itself, with no log beside it (which a crash of
// the system or a power loss may take).
TEST_F(SettingsStoreTest, ATripToTheBackgroundReachesTheDatabaseFileItself) {
    OpenProfile();
    Step();
    SettingsStore::SetInt("DIAMOND", 60);
    Step();
    SettingsStore::Flush();
    // The database file alone, as the disk has it, without its log.
    auto fileAlone = [&] {
        const fs::path copy = dir.path() / "copy.db";
        fs::remove(copy);
        fs::copy_file(file(), copy);
        SettingsMap values;
        std::string error;
        engine::SettingsFile::ReadAll(copy, values, error);
        auto it = values.find("DIAMOND");
        return it == values.end() ? -1 : it->second.intValue;
    };
    // The writer copies the change into the file, syncs it, then says so: wait for the last.
    auto synced = [] {
        return SettingsStore::saving().syncedThroughFrame == engine::Time::frameCount;
    };
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(synced() && fileAlone() == 60) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(fileAlone(), 60) << "the change is still only in the log";
    EXPECT_EQ(SettingsStore::saving().syncedThroughFrame, engine::Time::frameCount);
}

// A disk that refuses the saves: said once, the changes kept in memory, and saved by the
// writer by itself once the disk allows, with no new frame to carry them. (A file-size limit
// on this process stands for the full disk: the database has grown past it.)
TEST_F(SettingsStoreTest, SavesTheDiskRefusedAreTriedAgainOnATimer) {
    ExpectErrors();
    OpenProfile();
    SettingsStore::SetString("filler", std::string(60 << 10, 'a'));
    SettingsStore::Flush();
    Step();
    ASSERT_FALSE(SettingsStore::saving().failing);
    struct Limit {
        rlimit before{};
        void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
        Limit() {
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit limited = before;
            limited.rlim_cur = 40 << 10;
            setrlimit(RLIMIT_FSIZE, &limited);
        }
        void Lift() { setrlimit(RLIMIT_FSIZE, &before); }
        ~Limit() {
            Lift();
            signal(SIGXFSZ, oldHandler);
        }
    } limit;
    SettingsStore::SetString("filler", std::string(60 << 10, 'b'));
    SettingsStore::SetInt("Level", 4);
    SettingsStore::Flush();
    for (int i = 0; i < 3; ++i) {
        SettingsStore::SetInt("DIE_COUNT_USER", i);
        SettingsStore::Flush();  // each fails again
    }
    Step();
    // Said once (a sync of what had been committed may fail too, and say so once).
    std::string said;
    int saveLines = 0;
    for (const auto& line : log.lines()) {
        said += line.text + "\n";
        saveLines += line.text.find("could not save the profile") != std::string::npos;
    }
    EXPECT_EQ(saveLines, 1) << said;
    EXPECT_LE(log.Count(engine::LogLevel::Error), 2) << said;
    const auto failing = SettingsStore::saving();
    EXPECT_TRUE(failing.failing);
    EXPECT_TRUE(failing.unsaved);
    EXPECT_LT(failing.savedThroughFrame, engine::Time::frameCount);
    EXPECT_EQ(OnDisk().count("Level"), 0u);

    limit.Lift();  // room again; nothing more is stored
    const auto giveUp = std::chrono::steady_clock::now() + engine::SettingsWriter::kRetryEvery * 3 +
                        std::chrono::seconds(2);
    while (OnDisk().count("Level") == 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const SettingsMap disk = OnDisk();
    ASSERT_EQ(disk.count("Level"), 1u) << "never tried again";
    EXPECT_EQ(disk.at("DIE_COUNT_USER").intValue, 2);
    EXPECT_EQ(disk.at("filler").text[0], 'b');
    EXPECT_FALSE(SettingsStore::saving().failing);
    EXPECT_TRUE(SettingsStore::Close()) << "everything reached the profile in the end";
}

TEST_F(SettingsStoreTest, ASecondHolderOfTheProfileIsTurnedAway) {
    OpenProfile();
    SettingsMap values;
    std::string error;
    EXPECT_FALSE(engine::SettingsWriter::Open(file(), values, error));
    EXPECT_THAT(error, HasSubstr("in use by another leverleap process"));

    // And another process, the case that matters.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsMap v;
        std::string e;
        _exit(engine::SettingsWriter::Open(file(), v, e) ? 0 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);

    SettingsStore::Close();
    error.clear();
    EXPECT_TRUE(engine::SettingsWriter::Open(file(), values, error)) << error;
}

// The lock is the database file's own: no file beside it can be deleted to get past it.
TEST_F(SettingsStoreTest, TheProfileStaysHeldWhenFilesBesideItAreDeleted) {
    OpenProfile();
    SettingsStore::SetInt("DIAMOND", 720);
    SettingsStore::Flush();
    std::error_code ec;
    fs::remove(file().string() + ".lock", ec);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsMap v;
        std::string e;
        if (auto second = engine::SettingsWriter::Open(file(), v, e)) _exit(0);
        _exit(e.find("in use by another leverleap process") != std::string::npos ? 3 : 4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3)
        << "a second process opened the held profile (status " << status << ")";
    EXPECT_FALSE(fs::exists(file().string() + ".lock")) << "no lock file is needed";
}

// A FIFO, a folder or a link that loops where the profile (or its log) should be: refused
// in one line at once, never opened for reading (which a FIFO would block for ever), and
// left as it was.
TEST_F(SettingsStoreTest, AProfilePathThatIsNoRegularFileIsRefusedWithoutBlocking) {
    struct Case {
        const char* what;
        const char* suffix;  // the file made into something else
        const char* says;
    };
    const Case cases[] = {
        {"a FIFO", "", "is a FIFO, not a regular file"},
        {"a folder", "", "is a folder, not a regular file"},
        {"a link that loops", "", "is a symbolic link that loops"},
        {"a FIFO as its log", "-wal", "-wal: is a FIFO, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove_all(file().string() + suffix);
        const std::string target = file().string() + c.suffix;
        if (std::string(c.what).find("FIFO") != std::string::npos)
            ASSERT_EQ(mkfifo(target.c_str(), 0644), 0);
        else if (std::string(c.what) == "a folder")
            fs::create_directory(target);
        else
            fs::create_symlink(target, target);  // a link to itself
        // In a child, so that a hang is seen as one instead of stopping the suite.
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string error;
            const bool opened = SettingsStore::Open(file(), error);
            error += "\n";
            (void)!write(pipeEnds[1], error.data(), error.size());
            _exit(opened ? 0 : 3);
        }
        close(pipeEnds[1]);
        int status = 0;
        bool ended = false;
        for (int waited = 0; waited < 500 && !ended; ++waited) {
            ended = waitpid(child, &status, WNOHANG) == child;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ended) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        char text[512] = {};
        (void)!read(pipeEnds[0], text, sizeof text - 1);
        close(pipeEnds[0]);
        ASSERT_TRUE(ended) << "opening blocked";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << text;
        EXPECT_THAT(std::string(text), HasSubstr(c.says));
        EXPECT_EQ(std::count(text, text + sizeof text, '\n'), 1) << text;
        struct stat st {};
        EXPECT_TRUE(lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) << "left as it was";
    }
    // A link to a regular file is a profile like any other.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove_all(file().string() + suffix);
    const fs::path real = dir.path() / "real.db";
    fs::create_symlink(real, file());
    OpenProfile();
    SettingsStore::SetInt("Level", 4);
    SettingsStore::Close();
    EXPECT_EQ(OnDisk().at("Level").intValue, 4);
}

// Databases that open but are not a profile: set aside like a damaged file, with the one
// line saying which, and the fresh profile saves and reads back. An empty file holds
// nothing to keep (a kill during a new profile's first moments leaves one): the fresh profile
// starts in it, with a line of information.
TEST_F(SettingsStoreTest, ADatabaseOfAnotherShapeIsSetAsideSayingWhich) {
    ExpectErrors();
    struct Case {
        const char* what;
        const char* sql;   // run on a fresh database; nullptr: a file of no bytes
        const char* says;  // in the one error line; nullptr: no error, a warning
    };
    const char* const table =
        "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
        "WITHOUT ROWID;";
    const std::string ours = std::string(table) + "INSERT INTO settings VALUES ('DIAMOND', 0, 5);";
    const Case cases[] = {
        {"kind as text",
         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) "
         "WITHOUT ROWID;",
         "has a settings table of another shape"},
        {"an extra NOT NULL column",
         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, "
         "extra NOT NULL) WITHOUT ROWID;",
         "has a settings table of another shape"},
        {"a CHECK",
         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value "
         "CHECK (value < 0)) WITHOUT ROWID;",
         "has a settings table of another shape"},
        {"a trigger", nullptr, "has a trigger 'swap'"},
        {"the settings dropped", nullptr, "holds no settings table (it was dropped)"},
        {"another program's database",
         "CREATE TABLE songs (title TEXT); INSERT INTO songs VALUES ('x');",
         "is another program's database (it holds 'songs'"},
        {"a file of no bytes", nullptr, nullptr},
    };
    std::string triggerSql = ours +
                             "CREATE TRIGGER swap AFTER INSERT ON settings BEGIN UPDATE settings "
                             "SET value = 0; END;";
    std::string droppedSql = ours;
    for (int i = 0; i < 60; ++i)
        droppedSql += "INSERT INTO settings VALUES ('k" + std::to_string(i) + "', 2, '" +
                      std::string(100, 'x') + "');";
    droppedSql += "DROP TABLE settings;";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
        std::string sql = c.sql ? c.sql : "";
        if (std::string(c.what) == "a trigger") sql = triggerSql;
        if (std::string(c.what) == "the settings dropped") sql = droppedSql;
        if (sql.empty()) {
            std::ofstream(file(), std::ios::binary);
        } else {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(db);
            sqlite3_close(db);
        }
        const std::string before = Slurp(file());
        log.Clear();
        OpenProfile();
        if (c.says) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.says));
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "starting a fresh profile"));
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "is empty (0 bytes"));
        }
        EXPECT_TRUE(SettingsStore::values().empty());
        SettingsStore::SetInt("Level", 4);
        SettingsStore::SetString("LANGUAGE_KEY", "Vietnamese");
        SettingsStore::Close();
        EXPECT_EQ(OnDisk().at("Level").intValue, 4) << "the fresh profile saves";
        EXPECT_EQ(OnDisk().at("LANGUAGE_KEY").text, "Vietnamese");
        size_t kept = 0;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".damaged-") == std::string::npos ||
                name.find("-wal") != std::string::npos || name.find("-shm") != std::string::npos)
                continue;
            ++kept;
            EXPECT_EQ(Slurp(entry.path()), before) << "set aside as it was found";
        }
        EXPECT_EQ(kept, c.says ? 1u : 0u);
    }
}

// A row this build cannot read is left in the file and said in a warning that tells what
// comes of it: the game reads the key as unset, and its first save of the key replaces it.
TEST_F(SettingsStoreTest, ARowOfTheWrongTypeIsReadAsUnsetUntilTheGameSavesTheKey) {
    OpenProfile();
    SettingsStore::SetInt("DIAMOND", 5);
    SettingsStore::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO settings VALUES ('Level', 0, 'x')", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    log.Clear();
    OpenProfile();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "stored setting 'Level' is not a 32-bit integer; the game reads it "
                             "as unset, and its first save of 'Level' replaces it"));
    EXPECT_FALSE(SettingsStore::HasKey("Level"));
    EXPECT_EQ(SettingsStore::GetInt("DIAMOND"), 5);
    SettingsStore::Close();
    EXPECT_NE(Slurp(file()).find("Level"), std::string::npos) << "left in the file until then";
    OpenProfile();
    log.Clear();
    SettingsStore::SetInt("Level", 3);
    SettingsStore::Close();
    EXPECT_EQ(OnDisk().at("Level").intValue, 3);
}

TEST_F(SettingsStoreTest, ADamagedProfileIsSetAsideAndAFreshOneStarts) {
    ExpectErrors();
    // A real profile with a few pages of data, to damage in place.
    OpenProfile();
    for (int i = 0; i < 400; ++i)
        SettingsStore::SetString("key" + std::to_string(i), std::string(40, 'x'));
    SettingsStore::Close();
    std::string good = Slurp(file());
    ASSERT_GT(good.size(), 8192u);

    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string brokenPage = good;
    for (size_t i = 4096 + 8; i < 8192; ++i) brokenPage[i] = static_cast<char>(0xA5);
    std::string brokenHeader = good;
    brokenHeader.replace(0, 16, "not a database!!");
    const Case cases[] = {
        {"text", "{\"DIAMOND\": 100}\n"},
        {"header", brokenHeader},
        {"page", brokenPage},
        {"truncated", good.substr(0, 1000)},
    };
    engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T14:05:09"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file().string() + suffix);
        std::ofstream(file(), std::ios::binary) << c.bytes;
        log.Clear();
        OpenProfile();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "starting a fresh profile"));
        EXPECT_TRUE(SettingsStore::values().empty());
        SettingsStore::SetInt("fresh", 1);
        SettingsStore::Close();
        EXPECT_EQ(OnDisk().count("fresh"), 1u);
    }
    // Every damaged file is kept, byte for byte, none written over another: the clock stood
    // still, so the later ones got numbered names.
    const std::string base = file().string() + ".damaged-20261223T140509";
    EXPECT_EQ(Slurp(base), cases[0].bytes);
    EXPECT_EQ(Slurp(base + "-2"), cases[1].bytes);
    EXPECT_EQ(Slurp(base + "-3"), cases[2].bytes);
    EXPECT_EQ(Slurp(base + "-4"), cases[3].bytes);
}

TEST_F(SettingsStoreTest, AProfileThatCannotBeOpenedIsAnErrorNotACrash) {
    std::string error;
    EXPECT_FALSE(SettingsStore::Open(dir.path() / "no such folder" / "profile.db", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(SettingsStore::isPersistent());
    SettingsStore::SetInt("DIAMOND", 3);  // the game goes on in memory
    EXPECT_EQ(SettingsStore::GetInt("DIAMOND"), 3);
}

TEST_F(SettingsStoreTest, BrokenArrayEncodingsReadAsTheDefaultWithAWarning) {
    using engine::SettingKind;
    SettingsStore::Set("Daily Quest Value",
                       engine::SettingValue::Encoded(SettingKind::IntArray, "1,x"));
    SettingsStore::Set("Player Revive Pos",
                       engine::SettingValue::Encoded(SettingKind::Vector2, "1"));
    EXPECT_TRUE(SettingsArray::GetIntArray("Daily Quest Value").empty());
    EXPECT_EQ(SettingsArray::GetVector2("Player Revive Pos", {7, 8}), (engine::Vec2{7, 8}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(SettingsStore::HasKey("Daily Quest Value"));  // left for a person to look at
}

}  // namespace
}  // namespace leverleap::testing

// The stored settings: what reads see at once, what reaches the profile file and when, a
// second holder turned away, and a damaged file set aside instead of lost.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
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

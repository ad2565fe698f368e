// A game killed at any moment: a child process writes frames to a profile as fast as it can
// and is killed with SIGKILL at a random moment, again and again. After every kill the
// profile opens cleanly and holds exactly the state after some frame: every change up to it,
// none after it, none of it lost from the kill before.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/store/SettingsArray.h"
#include "engine/store/SettingsStore.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

using engine::SettingsArray;
using engine::SettingsStore;

// One frame's changes: keys that every frame writes, keys written every few frames, a key
// deleted and written back, and an array, so a half-stored frame cannot look whole.
void WriteFrame(int frame) {
    SettingsStore::SetInt("frame", frame);
    SettingsStore::SetInt("slot" + std::to_string(frame % 7), frame);
    SettingsStore::SetString("text" + std::to_string(frame % 3), "frame " + std::to_string(frame));
    SettingsArray::SetIntArray("history", {frame - 2, frame - 1, frame});
    if (frame % 5 == 0)
        SettingsStore::DeleteKey("odd");
    else
        SettingsStore::SetInt("odd", frame);
    SettingsStore::EndFrame();
}

[[noreturn]] void WriteFramesUntilKilled(const std::filesystem::path& file) {
    std::string error;
    if (!SettingsStore::Open(file, error)) _exit(3);
    for (int frame = SettingsStore::GetInt("frame") + 1;; ++frame) WriteFrame(frame);
}

TEST(ProfileKillTest, EveryKillLeavesTheStateOfSomeWholeFrame) {
    TempDir dir;
    const auto file = dir.path() / "profile.db";
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMicros(2000, 40000);
    int lastFrame = 0;
    for (int kill = 0; kill < 25; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        SettingsStore::Reset();  // no writer thread of ours across the fork
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteFramesUntilKilled(file);
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;

        engine::Log::Capture log;
        std::string error;
        ASSERT_TRUE(SettingsStore::Open(file, error)) << error;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        const engine::SettingsMap stored = SettingsStore::values();
        const int frame = SettingsStore::GetInt("frame");
        SettingsStore::Reset();
        EXPECT_GE(frame, lastFrame) << "a committed frame was lost";
        lastFrame = frame;

        // The state after exactly that many frames, replayed in memory.
        for (int f = 1; f <= frame; ++f) WriteFrame(f);
        EXPECT_EQ(SettingsStore::values(), stored) << "not the state of frame " << frame;
        SettingsStore::Reset();
    }
    EXPECT_GT(lastFrame, 0) << "the writer never got a frame to disk";
}

}  // namespace
}  // namespace leverleap::testing

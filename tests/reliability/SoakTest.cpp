// A long session: the bot plays attempt after attempt across the levels in one process
// (`leverleap soak`: wins, deaths and retries). The game ends cleanly (in a sanitizer build,
// LeakSanitizer fails the exit on a leak), and its resident memory at the end (the most it
// held after the first look, once it has run 0.3 s on the processor) is within 10% of that
// first look; sanitizer builds check for leaks instead.
//
// LEVERLEAP_SOAK_ATTEMPTS sets the length: 30 unless set; the full soak is 2000.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "reliability/ReliabilitySupport.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

int Attempts() {
    const char* set = std::getenv("LEVERLEAP_SOAK_ATTEMPTS");
    return set ? std::max(3, std::atoi(set)) : 30;
}

// Resident memory of a process in KiB, from /proc; 0 when it cannot be read.
long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// The processor time a process has had, user and system, from /proc; 0 when unreadable.
// A loaded machine stretches the wall clock, not this: the first look comes as far into
// the run whatever else is running.
std::chrono::milliseconds CpuTime(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t afterName = line.rfind(')');  // the name may hold spaces
    if (afterName == std::string::npos) return {};
    std::istringstream fields(line.substr(afterName + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; fields >> field; ++i)  // fields 14 and 15: utime and stime, in ticks
        if (i == 14 || i == 15) ticks += std::atol(field.c_str());
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

TEST(SoakTest, ManyAttemptsInOneRunKeepMemoryFlat) {
    const int attempts = Attempts();
    TempDir run;
    // The bot's soak: wins, deaths, ragdolls and retries, one attempt after another.
    const std::string out = run / "stdout.txt";
    ProgramProcess game({"soak", "--attempts", std::to_string(attempts)}, nullptr,
                        run / "stderr.txt", out);
    ASSERT_TRUE(game.started());
    // A fifth of the way in is when its memory is first read; the most it holds after that
    // is what counts.
    long baseline = 0, last = 0;
    while (game.running()) {
        const long now = ResidentKiB(game.pid());
        if (now > 0 && baseline == 0 && CpuTime(game.pid()) > std::chrono::milliseconds(300)) {
            baseline = now;
        }
        if (now > 0 && baseline > 0) last = std::max(last, now);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(game.Wait(), 0) << engine::ReadTextFile(run / "stderr.txt").value_or("");
    const std::string summary = engine::ReadTextFile(out).value_or("");
    EXPECT_NE(summary.find("attempts " + std::to_string(attempts) + ":"), std::string::npos)
        << summary;
    ASSERT_GT(baseline, 0) << "the run ended before its memory could be read";
#if defined(LEVERLEAP_SANITIZED)
    // AddressSanitizer holds freed memory back (its quarantine, 256 MiB) to catch late
    // uses, so resident memory climbs whatever the game does: here only its leak check
    // at the exit counts.
    const bool compareMemory = false;
#else
    const bool compareMemory = true;
#endif
    if (compareMemory) {
        EXPECT_LE(last, baseline + baseline / 10)
            << "resident memory grew from " << baseline << " KiB at the first look to " << last
            << " KiB after " << attempts << " attempts";
    }
    RecordProperty("attempts", attempts);
    RecordProperty("rss_baseline_kib", static_cast<int>(baseline));
    RecordProperty("rss_end_kib", static_cast<int>(last));
    std::printf("%d attempts; resident memory %ld KiB at the first look, %ld KiB at the end\n",
                attempts, baseline, last);
}

}  // namespace
}  // namespace leverleap::testing

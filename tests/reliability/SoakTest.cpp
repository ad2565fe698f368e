// A long session: the scripted presses win level after level in one process (the shipped
// layouts, the last one again and again). Every attempt is won, the game ends cleanly (in a
// sanitizer build, LeakSanitizer fails the exit on a leak), and its resident memory at the
// end (the most it held after the first look) is within 10% of what it was a third of the
// way in (after 100 attempts at most); sanitizer builds check for leaks instead.
//
// LEVERLEAP_SOAK_ATTEMPTS sets the length: 30 unless set; the full soak is 2000.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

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

TEST(SoakTest, ManyAttemptsInOneRunKeepMemoryFlat) {
    const int attempts = Attempts();
    const int baselineAt = std::min(100, attempts / 3);
    TempDir run;
    double seconds = 0;
    const std::string script =
        run.Write("soak.jsonl", WinningScript(1, attempts, run / "won", &seconds));
    const std::string events = run / "events.ndjson";
    ProgramProcess game(
        {"--headless", "--scene", "GamePlayScreen", "--seconds", std::to_string(seconds + 2),
         "--profile", run / "profile", "--events", events, "--script", script},
        nullptr, run / "stderr.txt");
    ASSERT_TRUE(game.started());
    long baseline = 0, last = 0;
    int won = 0;
    while (game.running()) {
        won = LevelUps(events);
        const long now = ResidentKiB(game.pid());
        if (now > 0 && won >= baselineAt && baseline == 0) baseline = now;
        if (now > 0 && baseline > 0) last = std::max(last, now);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(game.Wait(), 0) << engine::ReadTextFile(run / "stderr.txt").value_or("");
    EXPECT_EQ(LevelUps(events), attempts) << "an attempt was not won";
    ASSERT_GT(baseline, 0) << "the run ended before its memory could be read";
    if (last == 0) last = baseline;  // the run ended between two looks
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back (its quarantine, 256 MiB) to catch late
    // uses, so resident memory climbs whatever the game does: here only its leak check
    // at the exit counts.
    const bool compareMemory = false;
#else
    const bool compareMemory = true;
#endif
    if (compareMemory) {
        EXPECT_LE(last, baseline + baseline / 10)
            << "resident memory grew from " << baseline << " KiB after " << baselineAt
            << " attempts to " << last << " KiB after " << attempts;
    }
    RecordProperty("attempts", attempts);
    RecordProperty("rss_baseline_kib", static_cast<int>(baseline));
    RecordProperty("rss_end_kib", static_cast<int>(last));
    std::printf("%d attempts; resident memory %ld KiB after %d, %ld KiB at the end\n", attempts,
                baseline, baselineAt, last);
}

}  // namespace
}  // namespace leverleap::testing

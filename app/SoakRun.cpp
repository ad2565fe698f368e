/*
 * Plays levels with the bot until a number of attempts is reached, then judges how much the
 * process's memory grew. RunSoak reads the arguments, opens a ToolRun on a temporary profile and
 * drives BotPilot one frame at a time. An attempt ends with a death or a win, and a win moves on
 * through the level range, round and round. A memory reading early in the run is the baseline for
 * the one at the end.
 */
#include "app/SoakRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "app/BotPilot.h"
#include "app/ToolRun.h"
#include "game/level/DataLevel.h"
#include "game/profile/GameDataController.h"

namespace leverleap {

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "leverleap soak: %s\n", message.c_str());
    return 2;
}

// The process's resident memory in KiB, from /proc; 0 where there is no /proc.
long ResidentKiB() {
    // The file counts in pages, total size first and resident size second. With 4096-byte pages,
    // 5000 resident pages make 20000 KiB.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Memory taken up during the first attempts lies within the baseline and so does not count as
// growth.
constexpr int kBaselineAttempts = 100;
constexpr double kMaxGrowth = 0.10;

}  // namespace

int RunSoak(const std::vector<std::string>& args, const std::filesystem::path& contentDir) {
    // A last of 0 means that no range was given; ParseLevelRange never yields it, as its levels
    // start at 1.
    int first = 1, last = 0, attempts = 2000;  // every shipped level unless --levels says
    for (size_t i = 0; i < args.size(); ++i) {
        // An option that is the last word has no value and falls through to the usage message.
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--levels" && hasValue) {
            if (!ParseLevelRange(args[++i], first, last))
                return Fail("--levels '" + args[i] + "' is not a range like 1-30");
        } else if (args[i] == "--attempts" && hasValue) {
            char* end = nullptr;
            const long n = std::strtol(args[++i].c_str(), &end, 10);
            // The empty word is tested on its own because strtol stops at its end without
            // complaint. A number too big for long comes back as the largest long and fails the
            // upper limit.
            if (args[i].empty() || *end || n < 1 || n > 1000000)
                return Fail("--attempts '" + args[i] + "' is not a count from 1");
            attempts = static_cast<int>(n);
        } else {
            return Fail("unknown argument '" + args[i] +
                        "'; usage: leverleap soak [--attempts N] [--levels A-B]");
        }
    }
    ToolRun tool(contentDir, "");
    if (!tool.ok()) return Fail(tool.error());
    if (!last) {
        std::string error;
        const auto data = DataLevel::Load(&error);
        if (!data) return Fail(error);
        last = data->maxLevel;
    }

    BotPilot pilot;
    pilot.missEvery = 6;
    int done = 0, wins = 0;
    long baseline = 0;
    double simulated = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    int level = first;
    tool.LoadLevel(level);
    while (done < attempts) {
        GameDataController& store = *GameDataController::dataController;
        const int deathsBefore = pilot.deaths();
        // One attempt: until a death or the win, with a generous bound on game time.
        double attempt = 0;
        // A win shows as the stored wave passing the level being played. At 0.01 s a frame, the
        // bound is about 30,000 frames.
        while (pilot.deaths() == deathsBefore && store.GetWave() <= level && attempt < 300 &&
               pilot.stuck().empty()) {
            pilot.BeforeFrame();
            tool.Step();
            attempt += 0.01;
        }
        simulated += attempt;
        if (!pilot.stuck().empty() || attempt >= 300) {
            std::fprintf(stderr, "leverleap soak: level %d could not be played: %s\n", level,
                         pilot.stuck().empty() ? "no outcome in 300 s" : pilot.stuck().c_str());
            return 1;
        }
        ++done;
        // After a death the level stays the same and nothing is loaded here.
        if (store.GetWave() > level) {
            ++wins;
            // Round and round the range; a win past its end starts it again.
            level = level < last ? level + 1 : first;
            // With the range 1-3, winning level 1 leaves the store at 2, as wanted, and play runs
            // on. Winning level 3 leaves it at 4 while level 1 is next, so that is loaded.
            if (store.GetWave() != level) tool.LoadLevel(level);
        }
        if (done == kBaselineAttempts) baseline = ResidentKiB();
    }
    const long end = ResidentKiB();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("attempts %d: %d won, %d died; %.0f s simulated in %.1f s\n", done, wins,
                pilot.deaths(), simulated, wall);
    // The baseline is still 0 after a run of fewer than 100 attempts or where there is no /proc,
    // and memory is then not judged.
    if (baseline > 0) {
        // A fraction of the baseline: from 200000 to 224000 KiB is 0.12, which fails. Shrinking
        // gives a negative value, which passes.
        const double growth = static_cast<double>(end - baseline) / static_cast<double>(baseline);
        std::printf("resident memory: %ld KiB after %d attempts, %ld KiB at the end (%+.1f%%)\n",
                    baseline, kBaselineAttempts, end, growth * 100);
        if (growth > kMaxGrowth) {
            std::fprintf(stderr, "leverleap soak: resident memory grew by %.1f%%\n", growth * 100);
            return 1;
        }
    }
    return 0;
}

}  // namespace leverleap

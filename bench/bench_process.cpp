// What only a whole process of the game shows, the binary run as a child: the time from its
// start to the end of its first frame of the home scene (headless, and in a window on SDL's
// offscreen driver), and the peak resident memory of a headless level run and of a level
// run in the window. A run of --frames 1 exits right after that frame, so its time is the
// start to the first frame plus the process's own teardown: an upper bound. Start-ups are
// a returning player's: the profile exists (one run makes it before the measure).

#include <benchmark/benchmark.h>

#include <fstream>

#include "ChildProcess.h"
#include "game/rewards/DataAchievementNew.h"
#include "game/rewards/DataDailyRewardNew.h"

namespace {

using leverleap::bench::ChildRun;
using leverleap::bench::PeakRun;
using leverleap::bench::ResidentHighWaterMb;
using leverleap::bench::RunForPeakMemory;
using leverleap::bench::RunGame;
using leverleap::bench::TempFolder;

// The window runs draw with the software renderer into memory and play sound into nothing,
// so that they need neither a display nor a sound card.
const std::vector<std::string> kOffscreenWindow = {"SDL_VIDEODRIVER=offscreen",
                                                   "SDL_AUDIODRIVER=dummy"};

// Times each run; then runs once more, untimed, to read the peak resident memory.
void Measure(benchmark::State& state, const std::vector<std::string>& args,
             const std::vector<std::string>& env) {
    for (auto _ : state) {
        ChildRun run = RunGame(args, env);
        if (run.exitStatus != 0) {
            state.SkipWithError("the game's run failed");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
    PeakRun peak = RunForPeakMemory(args, env);
    if (peak.exitStatus != 0) {
        state.SkipWithError("the game's run for its peak memory failed");
        return;
    }
    if (!peak.peakMb) {
        state.SkipWithError("the game's run could not be traced to its exit for its peak memory");
        return;
    }
    state.counters["peak_rss_MB"] = *peak.peakMb;
}

std::vector<std::string> WithProfile(std::vector<std::string> args, const TempFolder& profile) {
    args.insert(args.end(), {"--profile", profile.path.string(), "--seed", "1"});
    return args;
}

// The floor: starting and reaping a process that does nothing. Its peak memory, read as the
// game's is, is the measure's own floor: about a megabyte, whatever this program holds
// (`bench_rss_MB`), as the memory a child inherits is not counted.
void BM_SpawnOfAnEmptyProcess(benchmark::State& state) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        char* argv[] = {const_cast<char*>("/bin/true"), nullptr};
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start /bin/true");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    PeakRun peak = RunForPeakMemory({}, {}, "/bin/true");
    if (!peak.peakMb) {
        state.SkipWithError("/bin/true could not be traced to its exit for its peak memory");
        return;
    }
    state.counters["peak_rss_MB"] = *peak.peakMb;
    state.counters["bench_rss_MB"] = ResidentHighWaterMb(getpid()).value_or(0);
}
BENCHMARK(BM_SpawnOfAnEmptyProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game's own floor: loading the binary and its libraries, printing the help and exiting,
// with no engine started at all.
void BM_StartOfTheBinaryAlone(benchmark::State& state) {
    Measure(state, {"--help"}, {});
}
BENCHMARK(BM_StartOfTheBinaryAlone)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartToFirstHomeFrameHeadless(benchmark::State& state) {
    TempFolder profile;
    auto args = WithProfile({"--headless", "--scene", "MainScreen", "--frames", "1"}, profile);
    RunGame(args);  // the first run sets the profile up
    Measure(state, args, {});
}
BENCHMARK(BM_StartToFirstHomeFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartToFirstHomeFrameInTheWindow(benchmark::State& state) {
    TempFolder profile;
    auto args = WithProfile({"--scene", "MainScreen", "--frames", "1"}, profile);
    RunGame(args, kOffscreenWindow);
    Measure(state, args, kOffscreenWindow);
}
BENCHMARK(BM_StartToFirstHomeFrameInTheWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// The shipped content with every list the progress store and the heroes screen read at its
// bound (120 calendar days, 30 quests of 30 steps), or, with
// `oversized`, a calendar of 140,000 days (a file too large to be read, refused in a line).
void WriteContentAtItsBounds(const TempFolder& folder, bool oversized) {
    const auto content = folder.path / "content";
    std::filesystem::copy(LEVERLEAP_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    auto list = [](int n, const std::string& item) {
        std::string out = "[";
        for (int i = 0; i < n; ++i) out += (i ? "," : "") + item;
        return out + "]";
    };
    std::ofstream(content / "JSON/DailyReward.json")
        << R"({"dailyRewardCurrentDay": 0, "lstEachDayReward": )"
        << list(
               oversized ? 140000 : static_cast<int>(leverleap::DataDailyRewardNew::kMaxDays),
               R"({"day": 1, "dailyRewardType": 0, "dailyRewardDiamond": 20, "dailyRewardHero": 0})")
        << "}";
    if (oversized) return;
    const std::string step = R"({"dailyQuestMaxValue": 5, "dailyQuestReward": 10})";
    std::ofstream(content / "JSON/Achievement.json")
        << R"({"lstAchievement": )"
        << list(static_cast<int>(leverleap::DataAchievementNew::kMaxQuests),
                R"({"type": 1, "dailyQuestTitle": "Pass {0:level;levels}", )"
                R"("dailyQuestValue": 0, "dailyQuestCurrent": 0, "isLocked": false, )"
                R"("lstAchievementStep": )" +
                    list(static_cast<int>(leverleap::DataAchievementNew::kMaxSteps), step) + "}")
        << "}";
}

void StartWithContent(benchmark::State& state, bool oversized) {
    TempFolder profile;
    WriteContentAtItsBounds(profile, oversized);
    auto args = WithProfile({"--headless", "--scene", "MainScreen", "--frames", "1", "--content",
                             (profile.path / "content").string()},
                            profile);
    RunGame(args);
    Measure(state, args, {});
}

void BM_StartToFirstHomeFrameHeadlessContentAtItsBounds(benchmark::State& state) {
    StartWithContent(state, false);
}
BENCHMARK(BM_StartToFirstHomeFrameHeadlessContentAtItsBounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_StartToFirstHomeFrameHeadlessCalendarOf140000Days(benchmark::State& state) {
    StartWithContent(state, true);
}
BENCHMARK(BM_StartToFirstHomeFrameHeadlessCalendarOf140000Days)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A level attempt: the hero charges for a second, flies and lands or falls; the run goes on
// to 10 s so that the level's reload is in it too.
std::string AttemptScript(const TempFolder& folder) {
    std::string file = (folder.path / "attempt.jsonl").string();
    std::ofstream(file) << R"({"at": 2.0, "pointer": "down", "target": "TapButton"})"
                        << "\n"
                        << R"({"at": 3.0, "pointer": "up"})"
                        << "\n";
    return file;
}

void BM_HeadlessLevelRun(benchmark::State& state) {
    TempFolder profile;
    auto args = WithProfile({"--headless", "--scene", "GamePlayScreen", "--seconds", "10",
                             "--script", AttemptScript(profile)},
                            profile);
    Measure(state, args, {});
}
BENCHMARK(BM_HeadlessLevelRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The window runs in real time, 3 s of it.
void BM_LevelRunInTheWindow(benchmark::State& state) {
    TempFolder profile;
    auto args = WithProfile(
        {"--scene", "GamePlayScreen", "--seconds", "3", "--script", AttemptScript(profile)},
        profile);
    Measure(state, args, kOffscreenWindow);
}
BENCHMARK(BM_LevelRunInTheWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

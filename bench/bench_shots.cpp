// The judgement of a server's launch coefficients ("level_config_player") against every
// shipped level: the stored table of the levels' shots read and parsed, and the checker's
// measure of every lever of every level at both screen shapes under a value that keeps
// every lever winnable (the dearest case: no lever ends the search early); one level's
// levers beside it.

#include <benchmark/benchmark.h>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "game/level/ShotTable.h"
#include "game/services/LevelConfigCheck.h"

namespace {

using namespace leverleap;

const ShotTable& Table() {
    static const ShotTable table = [] {
        engine::Resources::SetRoot(LEVERLEAP_CONTENT_DIR);
        return *ShotTable::Load();
    }();
    return table;
}

void BM_ReadShotTable(benchmark::State& state) {
    engine::Resources::SetRoot(LEVERLEAP_CONTENT_DIR);
    for (auto _ : state) benchmark::DoNotOptimize(ShotTable::Load());
}
BENCHMARK(BM_ReadShotTable)->Unit(benchmark::kMillisecond);

void BM_JudgeEveryLevel(benchmark::State& state) {
    const ShotTable& table = Table();
    for (auto _ : state) {
        const std::string verdict = LevelConfigCheck::Judge(table, "0,1.0");
        if (!verdict.empty()) state.SkipWithError(("refused: " + verdict).c_str());
        benchmark::DoNotOptimize(verdict);
    }
}
BENCHMARK(BM_JudgeEveryLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// One level's levers, at the first screen shape (the argument: the level).
void BM_JudgeOneLevel(benchmark::State& state) {
    const ShotTable& table = Table();
    const ShotTableLevel& level = table.screens[0].levels[static_cast<size_t>(state.range(0) - 1)];
    const std::vector<LeverShot> shots = LeverShotsOf(level.shots);
    for (auto _ : state) benchmark::DoNotOptimize(MeasureLeverShots(shots, table.grid, 0, 1));
}
BENCHMARK(BM_JudgeOneLevel)->Unit(benchmark::kMillisecond)->Arg(2)->Arg(50);

}  // namespace

// The level frame of a recorded run, natively, for the browser build's figures: the same
// script the page replays (tests/web writes it and names it in LEVERLEAP_REPLAY_SCRIPT), run
// headless on the same screen, each frame of the level timed as the page times its own.
//     LEVERLEAP_REPLAY_SCRIPT=FILE build-bench/bench/bench_web
// One iteration: a second run in the same process finds the day's calendar already shown.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FrameTimes.h"
#include "app/RunServices.h"
#include "app/ScriptPlayer.h"
#include "app/StateDump.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "game/scenes/GameScenes.h"

namespace leverleap {
namespace {

using bench::FrameTimes;

void BM_ReplayedLevelFrames(benchmark::State& state) {
    const char* file = std::getenv("LEVERLEAP_REPLAY_SCRIPT");
    if (!file) {
        state.SkipWithError("LEVERLEAP_REPLAY_SCRIPT names no script");
        return;
    }
    std::string error;
    auto script = LoadScript(file, error);
    if (!script) {
        state.SkipWithError(error.c_str());
        return;
    }
    RegisterGameScenes();
    const auto profile = std::filesystem::temp_directory_path() / "leverleap-bench-web";
    FrameTimes frames;
    for (auto _ : state) {
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        engine::HeadlessRunner runner;
        engine::Resources::SetRoot(LEVERLEAP_CONTENT_DIR);
        engine::Random::InitState(1);
        engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T10:00:00"));
        engine::Screen::width = 2400;
        engine::Screen::height = 1080;
        RunSettings run;
        run.contentDir = LEVERLEAP_CONTENT_DIR;
        run.profileDir = profile;
        if (!OpenRunServices(run, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        ScriptPlayer player(*script, StateDump::Write);
        engine::SceneManager::LoadSceneNow("MainScreen");
        for (int frame = 1; frame <= 1600; ++frame) {
            if (!player.ApplyDue(frame * engine::HeadlessRunner::kFrameSeconds, error)) {
                state.SkipWithError(error.c_str());
                CloseRunServices();
                return;
            }
            if (engine::SceneManager::GetActiveScene().name() == "GamePlayScreen")
                frames.Time([&] { runner.Step(); });
            else
                runner.Step();
        }
        CloseRunServices();
    }
    frames.Report(state);
    state.counters["frames"] = static_cast<double>(frames.count());
}
BENCHMARK(BM_ReplayedLevelFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace leverleap

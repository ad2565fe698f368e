// The level scene's load: built from nothing (the first attempt of a run), and reloaded from
// a level in play (every retry, revive and next level), each up to the end of its first
// frame, where its components have started.

#include <benchmark/benchmark.h>

#include <memory>

#include "LevelSetup.h"

namespace {

using namespace leverleap;

void BM_LevelSceneLoadFromNothing(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto runner = std::make_unique<engine::HeadlessRunner>();
        bench::PrepareLevel();
        state.ResumeTiming();
        engine::SceneManager::LoadSceneNow(kGamePlayScreen);
        runner->Step();
        state.PauseTiming();
        runner.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelSceneLoadFromNothing)->Unit(benchmark::kMicrosecond);

// The load a frame asks for: the old level's objects destroyed at the end of that frame,
// the new one built, and its first frame.
void BM_LevelSceneReloadInPlay(benchmark::State& state) {
    engine::HeadlessRunner runner;
    bench::StartLevel(runner);
    for (auto _ : state) {
        engine::SceneManager::LoadScene(kGamePlayScreen);
        runner.Step(2);
        state.PauseTiming();
        runner.StepSeconds(1.5);  // the hero stands ready again, as in play
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelSceneReloadInPlay)->Unit(benchmark::kMicrosecond);

}  // namespace

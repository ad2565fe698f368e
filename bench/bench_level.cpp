// One frame of the level scene headless, with every component, physics, routines and tweens
// and no drawing: while the player charges the weight, and while the hero flies.

#include <benchmark/benchmark.h>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/GameDataController.h"
#include "game/scenes/GameScenes.h"

namespace {

using namespace leverleap;

// A level of the shipped content, past the tutorial, run until the hero stands ready.
void StartLevel(engine::HeadlessRunner& runner) {
    engine::Log::logEnabled = false;  // the game's console lines are not what is measured
    engine::Resources::SetRoot(LEVERLEAP_CONTENT_DIR);
    RegisterGameScenes();
    engine::SettingsStore::SetInt("Wave", 2);
    engine::SettingsStore::SetInt("NEW_PLAYER", 1);
    engine::SettingsStore::SetInt("hint_tutorial", 1);
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    runner.StepSeconds(1.5);
}

engine::Vec2 TapButton() {
    auto* button = engine::GameObject::Find("TapButton");
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->screenCenter() : engine::Vec2{640, 600};
}

void BM_LevelFrameWhileCharging(benchmark::State& state) {
    engine::HeadlessRunner runner;
    StartLevel(runner);
    engine::Input::QueuePointerDown(TapButton());
    runner.Step();
    for (auto _ : state) runner.Step();  // the bar swings for as long as the press is held
}
BENCHMARK(BM_LevelFrameWhileCharging)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameInFlight(benchmark::State& state) {
    engine::HeadlessRunner runner;
    StartLevel(runner);
    for (auto _ : state) {
        // Each round: a release that launches him, then the frames of his flight.
        state.PauseTiming();
        engine::Input::QueuePointerDown(TapButton());
        runner.StepSeconds(1.0);
        engine::Input::QueuePointerUp();
        runner.StepSeconds(0.3);
        state.ResumeTiming();
        runner.Step(50);
        state.PauseTiming();
        StartLevel(runner);  // a fresh attempt, outside the measure
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_LevelFrameInFlight)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

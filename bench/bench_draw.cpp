// Drawing one frame of the level scene offscreen at 1280 x 720, the way a screenshot (and,
// on the software renderer, the window) draws it: the scene pass, the interface pass and
// the present. The game does not step between the measured draws; a second case draws
// while the hero charges, so the dotted line and the moving bar are in the picture too.

#include <benchmark/benchmark.h>

#include "LevelSetup.h"
#include "engine/platform/Window.h"
#include "engine/render/SceneRenderer.h"

namespace {

using namespace leverleap;

std::unique_ptr<engine::Window> OpenOffscreen(benchmark::State& state) {
    engine::WindowSettings settings;
    settings.offscreen = true;
    std::string error;
    auto window = engine::Window::Open(settings, error);
    if (!window) state.SkipWithError(error.c_str());
    return window;
}

void BM_LevelFrameDrawnOffscreen(benchmark::State& state) {
    engine::HeadlessRunner runner;
    auto window = OpenOffscreen(state);
    if (!window) return;
    bench::StartLevel(runner);
    for (auto _ : state) {
        engine::SceneRenderer::Render(window->renderer());
        window->Present();
    }
    window.reset();
    engine::Window::ShutDown();
}
BENCHMARK(BM_LevelFrameDrawnOffscreen)->Unit(benchmark::kMillisecond);

// A step and a draw each round, while the bar swings: the frame a player sees.
void BM_LevelFrameSteppedAndDrawnWhileCharging(benchmark::State& state) {
    engine::HeadlessRunner runner;
    auto window = OpenOffscreen(state);
    if (!window) return;
    bench::StartLevel(runner);
    engine::Input::QueuePointerDown(bench::TapButton());
    runner.Step();
    for (auto _ : state) {
        runner.Step();
        engine::SceneRenderer::Render(window->renderer());
        window->Present();
    }
    window.reset();
    engine::Window::ShutDown();
}
BENCHMARK(BM_LevelFrameSteppedAndDrawnWhileCharging)->Unit(benchmark::kMillisecond);

}  // namespace

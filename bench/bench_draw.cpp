// Drawing one frame of the level scene offscreen at 1280 x 720, the way a screenshot (and,
// on the software renderer, the window) draws it: the scene pass, the interface pass and
// the present, on Level 2 and on the largest shipped level (the argument). The game does
// not step between the measured draws; a second case draws while the hero charges, so the
// dotted line and the moving bar are in the picture too; a third draws the largest level
// with 3 gems and with 1,000, the rest far out of view; a fourth draws it while the view
// moves.

#include <benchmark/benchmark.h>

#include "LevelSetup.h"
#include "SyntheticLevel.h"
#include "engine/core/Transform.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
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

void DrawFrames(benchmark::State& state, int level, const std::string& content = "") {
    engine::HeadlessRunner runner;
    auto window = OpenOffscreen(state);
    if (!window) return;
    bench::StartLevel(runner, level, content);
    for (auto _ : state) {
        engine::SceneRenderer::Render(window->renderer());
        window->Present();
    }
    window.reset();
    engine::Window::ShutDown();
}

void BM_LevelFrameDrawnOffscreen(benchmark::State& state) {
    DrawFrames(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LevelFrameDrawnOffscreen)
    ->Unit(benchmark::kMillisecond)
    ->Arg(bench::kSmallLevel)
    ->Arg(bench::kLargestLevel);

// The largest level's layout with its own gems (arg 0) or 1,000 in all (arg 1), the extra
// ones far to the right of the view.
void BM_LevelFrameDrawnWithGemsOutOfView(benchmark::State& state) {
    bench::SyntheticContent content(bench::kLargestLevel);
    if (state.range(0))
        content.AddGemsOutOfView(1000 - static_cast<int>(content.layout["gems"].size()));
    state.counters["gems"] = static_cast<double>(content.layout["gems"].size());
    DrawFrames(state, bench::kSmallLevel, content.Write());
}
BENCHMARK(BM_LevelFrameDrawnWithGemsOutOfView)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

// The largest level drawn while the view moves (the camera sways by a hair each frame): the
// frame as the camera travels to the next lever, where nothing is kept from the frame
// before and everything is drawn anew.
void BM_LevelFrameDrawnWhileTheViewMoves(benchmark::State& state) {
    engine::HeadlessRunner runner;
    auto window = OpenOffscreen(state);
    if (!window) return;
    bench::StartLevel(runner, static_cast<int>(state.range(0)));
    engine::Transform& camera = engine::Camera::main()->transform();
    const engine::Vec3 at = camera.position();
    bool right = false;
    for (auto _ : state) {
        right = !right;
        camera.SetPosition({at.x + (right ? 0.001f : 0.0f), at.y, at.z});
        engine::SceneRenderer::Render(window->renderer());
        window->Present();
    }
    window.reset();
    engine::Window::ShutDown();
}
BENCHMARK(BM_LevelFrameDrawnWhileTheViewMoves)
    ->Unit(benchmark::kMillisecond)
    ->Arg(bench::kLargestLevel);

// A step and a draw each round, while the bar swings: the frame a player sees.
void BM_LevelFrameSteppedAndDrawnWhileCharging(benchmark::State& state) {
    engine::HeadlessRunner runner;
    auto window = OpenOffscreen(state);
    if (!window) return;
    bench::StartLevel(runner, static_cast<int>(state.range(0)));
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
BENCHMARK(BM_LevelFrameSteppedAndDrawnWhileCharging)
    ->Unit(benchmark::kMillisecond)
    ->Arg(bench::kSmallLevel)
    ->Arg(bench::kLargestLevel);

}  // namespace

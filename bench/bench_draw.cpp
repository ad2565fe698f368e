// Drawing one frame of the level scene offscreen at 1280 x 720, the way a screenshot (and,
// on the software renderer, the window) draws it: the scene pass, the interface pass and
// the present, on Level 2 and on the largest shipped level (the argument). The game does
// not step between the measured draws; a second case draws while the hero charges, so the
// dotted line and the moving bar are in the picture too; a third draws the largest level
// with 3 gems and with 1,000, the rest far out of view (and the two in alternating rounds
// in one sitting, for their ratio); a fourth draws it while the view moves, a fifth while
// the view zooms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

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

// The two layouts above drawn in alternating rounds in one sitting: each round loads one,
// draws a few frames untimed (its layers' copies are made) and times the next ones one by
// one. The least and the median frame of each, and their ratios: the machine's drift
// between two separate benchmarks, which scatters their ratio from run to run, falls on
// both alike.
void BM_LevelFrameDrawnWithGemsOutOfViewInTurn(benchmark::State& state) {
    bench::SyntheticContent own(bench::kLargestLevel), many(bench::kLargestLevel);
    many.AddGemsOutOfView(1000 - static_cast<int>(own.layout["gems"].size()));
    const std::string content[2] = {own.Write(), many.Write()};
    engine::HeadlessRunner runner;
    auto window = OpenOffscreen(state);
    if (!window) return;
    constexpr int kUntimed = 3, kTimed = 20;
    std::vector<double> times[2];
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            bench::StartLevel(runner, bench::kSmallLevel, content[k]);
            for (int i = 0; i < kUntimed + kTimed; ++i) {
                const auto start = std::chrono::steady_clock::now();
                engine::SceneRenderer::Render(window->renderer());
                window->Present();
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - start;
                if (i >= kUntimed) times[k].push_back(took.count());
            }
        }
    }
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double least[2] = {*std::min_element(times[0].begin(), times[0].end()),
                             *std::min_element(times[1].begin(), times[1].end())};
    const double middle[2] = {median(times[0]), median(times[1])};
    state.counters["own_gems_least_ms"] = least[0];
    state.counters["gems_1000_least_ms"] = least[1];
    state.counters["least_ratio"] = least[1] / least[0];
    state.counters["own_gems_median_ms"] = middle[0];
    state.counters["gems_1000_median_ms"] = middle[1];
    state.counters["median_ratio"] = middle[1] / middle[0];
    window.reset();
    engine::Window::ShutDown();
}
BENCHMARK(BM_LevelFrameDrawnWithGemsOutOfViewInTurn)->Unit(benchmark::kMillisecond)->Iterations(10);

// The largest level drawn while the view zooms: the camera's size steps by 0.08 each frame,
// as the zoom onto the hero after a fall does, so every layer's pixels scale every frame.
void BM_LevelFrameDrawnWhileTheViewZooms(benchmark::State& state) {
    engine::HeadlessRunner runner;
    auto window = OpenOffscreen(state);
    if (!window) return;
    bench::StartLevel(runner, static_cast<int>(state.range(0)));
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        state.SkipWithError("the level has no camera");
        return;
    }
    const float size = camera->orthographicSize;
    int frame = 0;
    for (auto _ : state) {
        camera->orthographicSize = size - 0.08f * static_cast<float>(frame++ % 8);
        engine::SceneRenderer::Render(window->renderer());
        window->Present();
    }
    camera->orthographicSize = size;
    window.reset();
    engine::Window::ShutDown();
}
BENCHMARK(BM_LevelFrameDrawnWhileTheViewZooms)
    ->Unit(benchmark::kMillisecond)
    ->Arg(bench::kLargestLevel);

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

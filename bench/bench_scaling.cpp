// How the level's cost grows with what it holds: a layout with 10, 50, 200 and 1,000 levers,
// as many hazards and as many gems (most static colliders, a few bodies each), loaded and
// run headless, against a bare Box2D world of the same bodies and shapes in the same run.
//
// - BM_ScalingLoad: the scene's load to the end of its first frame, beside making the bare
//   copy of its world (bodies and fixtures) from nothing.
// - BM_ScalingFrame: frames while the player charges (every other one steps the world),
//   one by one, beside the bare b2World::Step of the copy; and the engine's physics step
//   alone (bodies following transforms, colliders following theirs, the step, the poses
//   written back, contacts delivered) beside the same bare step.

#include <benchmark/benchmark.h>

#include "FrameTimes.h"
#include "LevelSetup.h"
#include "SyntheticLevel.h"
#include "WorldCopy.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace leverleap;
using bench::FrameTimes;

int CountBodies(b2World& world) {
    return world.GetBodyCount();
}

void BM_ScalingLoad(benchmark::State& state) {
    bench::SyntheticContent content(bench::kSmallLevel);
    content.Grow(static_cast<int>(state.range(0)));
    const std::string dir = content.Write();
    engine::HeadlessRunner runner;
    FrameTimes loads, bare;
    int bodies = 0;
    for (auto _ : state) {
        loads.Time([&] {
            bench::PrepareLevel(bench::kSmallLevel, dir);
            engine::SceneManager::LoadSceneNow(kGamePlayScreen);
            runner.Step();
        });
        state.PauseTiming();
        b2World& world = engine::PhysicsWorld::Get().world();
        bodies = CountBodies(world);
        std::unique_ptr<b2World> copy;
        bare.Time([&] { copy = bench::CopyWorld(world); });
        copy.reset();
        state.ResumeTiming();
    }
    loads.Report(state, "load_");
    bare.Report(state, "bare_load_");
    state.counters["bodies"] = bodies;
    state.counters["load_per_bare_load"] = bare.median() > 0 ? loads.median() / bare.median() : 0;
}
BENCHMARK(BM_ScalingLoad)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000);

void BM_ScalingFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    bench::SyntheticContent content(bench::kSmallLevel);
    content.Grow(n);
    const std::string dir = content.Write();
    engine::HeadlessRunner runner;
    bench::StartLevel(runner, bench::kSmallLevel, dir);
    engine::Input::QueuePointerDown(bench::TapButton());
    runner.Step();
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Get();
    auto copy = bench::CopyWorld(physics.world());
    const float dt = engine::Time::fixedDeltaTime;
    FrameTimes frames, steps, bare, bareSteps;
    const long stepsBefore = physics.stepCount();
    for (auto _ : state) {
        frames.Time([&] { runner.Step(); });
        // The step alone, and the bare one, in turn with the frames: the same machine state.
        state.PauseTiming();
        steps.Time([&] { physics.Step(dt); });
        bareSteps.Time([&] { copy->Step(dt, 8, 3); });
        state.ResumeTiming();
    }
    // The bare world stepped as often as the frames stepped the engine's.
    const long frameSteps = physics.stepCount() - stepsBefore - static_cast<long>(steps.count());
    for (long i = 0; i < frameSteps; ++i) bare.Time([&] { copy->Step(dt, 8, 3); });
    frames.Report(state);
    steps.Report(state, "step_");
    bareSteps.Report(state, "bare_step_");
    const double barePerFrame = bare.total() / static_cast<double>(frames.count());
    const double framePerFrame = frames.total() / static_cast<double>(frames.count());
    state.counters["bodies"] = CountBodies(physics.world());
    state.counters["frame_mean_us"] = framePerFrame;
    state.counters["bare_step_per_frame_us"] = barePerFrame;
    state.counters["frame_per_bare_step"] = barePerFrame > 0 ? framePerFrame / barePerFrame : 0;
    state.counters["step_per_bare_step"] =
        bareSteps.median() > 0 ? steps.median() / bareSteps.median() : 0;
}
BENCHMARK(BM_ScalingFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(400)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000);

}  // namespace

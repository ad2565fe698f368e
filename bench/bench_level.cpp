// One frame of the level scene headless, with every component, physics, routines and tweens
// and no drawing: while the player charges the weight, and while the hero flies. The mean
// frame, then the frames one by one (median and 99th percentile) beside a bare
// b2World::Step of a copy of the same world; and a whole attempt's simulated seconds per
// second of wall-clock time.

#include <benchmark/benchmark.h>

#include <memory>

#include "FrameTimes.h"
#include "LevelSetup.h"
#include "WorldCopy.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace leverleap;
using bench::FrameTimes;

constexpr int kFlightFrames = 50;

void BM_LevelFrameWhileCharging(benchmark::State& state) {
    engine::HeadlessRunner runner;
    bench::StartLevel(runner);
    engine::Input::QueuePointerDown(bench::TapButton());
    runner.Step();
    for (auto _ : state) runner.Step();  // the bar swings for as long as the press is held
}
BENCHMARK(BM_LevelFrameWhileCharging)->Unit(benchmark::kMicrosecond);

// A release that launches him and 0.3 s for the weight to fall: he is in the air after it.
void Launch(engine::HeadlessRunner& runner) {
    engine::Input::QueuePointerDown(bench::TapButton());
    runner.StepSeconds(1.0);
    engine::Input::QueuePointerUp();
    runner.StepSeconds(0.3);
}

void BM_LevelFrameInFlight(benchmark::State& state) {
    engine::HeadlessRunner runner;
    bench::StartLevel(runner);
    for (auto _ : state) {
        // Each round: a release that launches him, then the frames of his flight.
        state.PauseTiming();
        Launch(runner);
        state.ResumeTiming();
        runner.Step(kFlightFrames);
        state.PauseTiming();
        bench::StartLevel(runner);  // a fresh attempt, outside the measure
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFlightFrames);
}
BENCHMARK(BM_LevelFrameInFlight)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same world in bare Box2D, stepped as often as the engine stepped it, one step timed
// at a time.
void StepBareCopy(b2World& copy, long steps, FrameTimes& raw) {
    const float dt = engine::Time::fixedDeltaTime;
    for (long i = 0; i < steps; ++i) raw.Time([&] { copy.Step(dt, 8, 3); });
}

// One frame timed, filed by whether it ran a physics step: at 100 frames a second and 50
// steps a second, every other frame carries one, so the times fall in two groups.
void TimeFrame(engine::HeadlessRunner& runner, FrameTimes& all, FrameTimes& withStep,
               FrameTimes& withoutStep) {
    const long before = engine::PhysicsWorld::Get().stepCount();
    double us = all.Time([&] { runner.Step(); });
    (engine::PhysicsWorld::Get().stepCount() != before ? withStep : withoutStep).Add(us);
}

// The frames against the bare steps: how many times their cost, and the budget the frame
// has at 1.3 x the bare step (per frame) plus 0.05 ms.
void ReportAgainstBareStep(benchmark::State& state, const FrameTimes& frames, const FrameTimes& raw,
                           const FrameTimes& withStep, const FrameTimes& withoutStep) {
    frames.Report(state);
    withStep.Report(state, "step_frame_");
    withoutStep.Report(state, "plain_frame_");
    const double rawPerFrame = raw.total() / static_cast<double>(frames.count());
    const double framePerFrame = frames.total() / static_cast<double>(frames.count());
    state.counters["bare_step_median_us"] = raw.median();
    state.counters["bare_step_per_frame_us"] = rawPerFrame;
    state.counters["frame_per_bare_step"] = rawPerFrame > 0 ? framePerFrame / rawPerFrame : 0;
    state.counters["budget_us"] = 1.3 * rawPerFrame + 50;
    state.counters["frame_mean_us"] = framePerFrame;
}

void BM_LevelFrameTimesWhileCharging(benchmark::State& state) {
    engine::HeadlessRunner runner;
    bench::StartLevel(runner);
    engine::Input::QueuePointerDown(bench::TapButton());
    runner.Step();
    auto copy = bench::CopyWorld(engine::PhysicsWorld::Get().world());
    const long stepsBefore = engine::PhysicsWorld::Get().stepCount();
    FrameTimes frames, raw, withStep, withoutStep;
    for (auto _ : state) TimeFrame(runner, frames, withStep, withoutStep);
    StepBareCopy(*copy, engine::PhysicsWorld::Get().stepCount() - stepsBefore, raw);
    ReportAgainstBareStep(state, frames, raw, withStep, withoutStep);
}
BENCHMARK(BM_LevelFrameTimesWhileCharging)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_LevelFrameTimesInFlight(benchmark::State& state) {
    engine::HeadlessRunner runner;
    bench::StartLevel(runner);
    FrameTimes frames, raw, withStep, withoutStep;
    for (auto _ : state) {
        state.PauseTiming();
        Launch(runner);
        auto copy = bench::CopyWorld(engine::PhysicsWorld::Get().world());
        const long stepsBefore = engine::PhysicsWorld::Get().stepCount();
        state.ResumeTiming();
        for (int i = 0; i < kFlightFrames; ++i) TimeFrame(runner, frames, withStep, withoutStep);
        state.PauseTiming();
        StepBareCopy(*copy, engine::PhysicsWorld::Get().stepCount() - stepsBefore, raw);
        copy.reset();
        bench::StartLevel(runner);
        state.ResumeTiming();
    }
    ReportAgainstBareStep(state, frames, raw, withStep, withoutStep);
}
BENCHMARK(BM_LevelFrameTimesInFlight)->Unit(benchmark::kMillisecond)->Iterations(40);

// A whole attempt as a headless run plays it: the level scene loads, the hero hops on, the
// player charges for a second and lets go, and the flight, landing or fall play out (7.5 s
// of game time). The counter is simulated seconds per wall-clock second.
void BM_WholeAttemptHeadless(benchmark::State& state) {
    constexpr double kAttemptSeconds = 1.5 + 1.0 + 5.0;
    for (auto _ : state) {
        auto runner = std::make_unique<engine::HeadlessRunner>();
        bench::StartLevel(*runner);
        engine::Input::QueuePointerDown(bench::TapButton());
        runner->StepSeconds(1.0);
        engine::Input::QueuePointerUp();
        runner->StepSeconds(5.0);
        state.PauseTiming();
        runner.reset();  // the teardown is the process's end, not the attempt's
        state.ResumeTiming();
    }
    state.counters["simulated_per_wall"] = benchmark::Counter(
        kAttemptSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeAttemptHeadless)->Unit(benchmark::kMillisecond);

}  // namespace

// The cost of the frame loop itself: one frame of a scene of 1,000 objects that each have an
// Update (moving their object, or doing nothing), and starting and resuming 10,000 routines.

#include <benchmark/benchmark.h>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

using engine::Component;
using engine::GameObject;

struct Spinner : Component {
    void Update() override {
        auto p = transform().localPosition();
        p.x += engine::Time::deltaTime;
        transform().SetLocalPosition(p);
    }
};

void BM_FrameOfThousandObjects(benchmark::State& state) {
    engine::HeadlessRunner runner;
    for (int i = 0; i < 1000; ++i) GameObject::Create("spinner").AddComponent<Spinner>();
    runner.Step();  // Start runs once, outside the measure
    for (auto _ : state) runner.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOfThousandObjects)->Unit(benchmark::kMicrosecond);

// A component whose Update does nothing: what is left is the frame loop's own cost of
// reaching 1,000 of them (and of walking them for Start, routines and LateUpdate).
struct Idle : Component {
    void Update() override {}
};

void BM_FrameOfThousandEmptyUpdates(benchmark::State& state) {
    engine::HeadlessRunner runner;
    for (int i = 0; i < 1000; ++i) GameObject::Create("idle").AddComponent<Idle>();
    runner.Step();
    for (auto _ : state) runner.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOfThousandEmptyUpdates)->Unit(benchmark::kMicrosecond);

struct Owner : Component {};

engine::Routine Tick(int& resumed) {
    for (;;) {
        co_await engine::NextFrame();
        ++resumed;
    }
}

void BM_StartTenThousandRoutines(benchmark::State& state) {
    engine::HeadlessRunner runner;
    Owner& owner = GameObject::Create("owner").AddComponent<Owner>();
    int resumed = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) owner.StartRoutine(Tick(resumed));
        state.PauseTiming();
        owner.StopAllRoutines();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_StartTenThousandRoutines)->Unit(benchmark::kMicrosecond);

void BM_ResumeTenThousandRoutines(benchmark::State& state) {
    engine::HeadlessRunner runner;
    // Spread over 100 owners, as routines are in a real scene.
    int resumed = 0;
    for (int o = 0; o < 100; ++o) {
        Owner& owner = GameObject::Create("owner").AddComponent<Owner>();
        for (int i = 0; i < 100; ++i) owner.StartRoutine(Tick(resumed));
    }
    runner.Step();
    for (auto _ : state) runner.Step();
    benchmark::DoNotOptimize(resumed);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ResumeTenThousandRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

// The cost of one frame's tween step over 10,000 running tweens: the menus' and the level's
// pop-ups, gems and labels add up to a few hundred at once, so this is far beyond need. The
// per-item rate is the cost of advancing one tween among many; a step with a single tween
// running gives the cost with the step's own overhead included.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace {

namespace tween = engine::tween;

constexpr int kTweens = 10000;
constexpr float kForever = 1e6f;  // no tween completes while the benchmark runs

struct Label : engine::Component {
    engine::Color colour;
    std::string text;
};

// One frame as the frame loop drives it: the frame count moves on, then the tween step.
void StepFrames(benchmark::State& state) {
    engine::Time::deltaTime = 0.01f;
    for (auto _ : state) {
        ++engine::Time::frameCount;
        tween::Step();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    state.counters["tweens"] = tween::ActiveCount();
}

// Every tween a world move, the commonest kind.
void BM_StepMoves(benchmark::State& state) {
    engine::HeadlessRunner runner;  // a fresh engine, torn down again at the end
    for (int i = 0; i < kTweens; ++i)
        tween::MoveX(engine::GameObject::Create().transform(), 5, kForever);
    StepFrames(state);
}
BENCHMARK(BM_StepMoves)->Unit(benchmark::kMicrosecond);

// A mix of the kinds an interface runs: moves, scales, rotations, fades and typed texts.
void BM_StepMixed(benchmark::State& state) {
    engine::HeadlessRunner runner;
    for (int i = 0; i < kTweens; ++i) {
        auto& object = engine::GameObject::Create();
        auto& t = object.transform();
        switch (i % 5) {
            case 0:
                tween::Move(t, {5, 5, 0}, kForever).SetEase(tween::Ease::OutBack);
                break;
            case 1:
                tween::Scale(t, 2, kForever);
                break;
            case 2:
                tween::Rotate(t, {0, 0, 350}, kForever).SetEase(tween::Ease::Linear);
                break;
            case 3: {
                auto& label = object.AddComponent<Label>();
                tween::Fade(label, label.colour, 0, kForever);
                break;
            }
            case 4: {
                auto& label = object.AddComponent<Label>();
                tween::TypeText(label, label.text, "Level complete!", kForever);
                break;
            }
        }
    }
    StepFrames(state);
}
BENCHMARK(BM_StepMixed)->Unit(benchmark::kMicrosecond);

void BM_StepOneMove(benchmark::State& state) {
    engine::HeadlessRunner runner;
    tween::MoveX(engine::GameObject::Create().transform(), 5, kForever);
    engine::Time::deltaTime = 0.01f;
    for (auto _ : state) {
        ++engine::Time::frameCount;
        tween::Step();
    }
    state.counters["tweens"] = tween::ActiveCount();
}
BENCHMARK(BM_StepOneMove);

}  // namespace

// One frame of the level scene headless, with every component, physics, routines and tweens
// and no drawing, on Level 2 and on the largest shipped level (the benchmark's argument):
// while the player charges the weight, and while the hero flies. The mean frame, then the
// frames one by one (median and 99th percentile) beside a bare b2World::Step of a copy of
// the same world; whole attempts frame by frame, every frame from the first after the
// scene's load to the end (the press, the launch, the landing or the blow, the ragdoll, the
// get-up and the finisher); and a whole attempt's simulated seconds per second of
// wall-clock time.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define LEVERLEAP_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define LEVERLEAP_TOGGLE_COLLECT() ((void)0)
#endif

#include "FrameTimes.h"
#include "LevelSetup.h"
#include "WorldCopy.h"
#include "app/BotPilot.h"
#include "app/ToolRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/EventLog.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "game/hero/Player.h"
#include "game/scenes/GameScenes.h"

namespace {

using namespace leverleap;
using bench::FrameTimes;

constexpr int kFlightFrames = 50;

int LevelOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

void BM_LevelFrameWhileCharging(benchmark::State& state) {
    engine::HeadlessRunner runner;
    bench::StartLevel(runner, LevelOf(state));
    engine::Input::QueuePointerDown(bench::TapButton());
    runner.Step();
    for (auto _ : state) runner.Step();  // the bar swings for as long as the press is held
}
BENCHMARK(BM_LevelFrameWhileCharging)
    ->Unit(benchmark::kMicrosecond)
    ->Arg(bench::kSmallLevel)
    ->Arg(bench::kLargestLevel);

// A release that launches him and 0.3 s for the weight to fall: he is in the air after it.
void Launch(engine::HeadlessRunner& runner) {
    engine::Input::QueuePointerDown(bench::TapButton());
    runner.StepSeconds(1.0);
    engine::Input::QueuePointerUp();
    runner.StepSeconds(0.3);
}

void BM_LevelFrameInFlight(benchmark::State& state) {
    engine::HeadlessRunner runner;
    bench::StartLevel(runner, LevelOf(state));
    for (auto _ : state) {
        // Each round: a release that launches him, then the frames of his flight.
        state.PauseTiming();
        Launch(runner);
        state.ResumeTiming();
        runner.Step(kFlightFrames);
        state.PauseTiming();
        bench::StartLevel(runner, LevelOf(state));  // a fresh attempt, outside the measure
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFlightFrames);
}
BENCHMARK(BM_LevelFrameInFlight)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Arg(bench::kSmallLevel)
    ->Arg(bench::kLargestLevel);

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

// The frames against the bare steps: how many times their cost, as it is.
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
    state.counters["frame_mean_us"] = framePerFrame;
}

void BM_LevelFrameTimesWhileCharging(benchmark::State& state) {
    engine::HeadlessRunner runner;
    bench::StartLevel(runner, LevelOf(state));
    engine::Input::QueuePointerDown(bench::TapButton());
    runner.Step();
    auto copy = bench::CopyWorld(engine::PhysicsWorld::Get().world());
    const long stepsBefore = engine::PhysicsWorld::Get().stepCount();
    FrameTimes frames, raw, withStep, withoutStep;
    for (auto _ : state) TimeFrame(runner, frames, withStep, withoutStep);
    StepBareCopy(*copy, engine::PhysicsWorld::Get().stepCount() - stepsBefore, raw);
    ReportAgainstBareStep(state, frames, raw, withStep, withoutStep);
}
BENCHMARK(BM_LevelFrameTimesWhileCharging)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Arg(bench::kSmallLevel)
    ->Arg(bench::kLargestLevel);

void BM_LevelFrameTimesInFlight(benchmark::State& state) {
    engine::HeadlessRunner runner;
    bench::StartLevel(runner, LevelOf(state));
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
        bench::StartLevel(runner, LevelOf(state));
        state.ResumeTiming();
    }
    ReportAgainstBareStep(state, frames, raw, withStep, withoutStep);
}
BENCHMARK(BM_LevelFrameTimesInFlight)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Arg(bench::kSmallLevel)
    ->Arg(bench::kLargestLevel);

// Whole attempts as the bot plays them, with the game's services open on a fresh profile
// (the event log, the store): its planned shot, which lands on the next lever, and a shot
// thrown short on purpose, which ends in a blow, the ragdoll, the get-up and a finisher.
// Every frame after the scene's load is timed, up to the next load (a retry, the next
// level); the bot's look at the level before each frame is not. The loads themselves are
// the scene benchmark's figures.
enum class Shot { Lands, Short };

// The thread's own CPU time in microseconds: unlike the wall clock, it does not run on while
// the scheduler has the thread off its core, which on a loaded machine is most of a worst
// frame.
double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// What one frame of an attempt did, for the listing of the slowest frames: its times, the
// physics steps it ran, the bodies, joints and objects it made (or removed), the event-log
// lines it wrote, whether the finger went down or up in it and whether the hero died in it.
struct FrameNote {
    int frame = 0;
    double us = 0, cpuUs = 0;
    long steps = 0, events = 0;
    int bodies = 0, bodiesMade = 0, joints = 0, jointsMade = 0, objectsMade = 0;
    bool press = false, release = false, death = false;

    /// The same frame played again: the same steps, bodies, joints, objects, events, input
    /// and death.
    bool SameFrameAs(const FrameNote& o) const {
        return frame == o.frame && steps == o.steps && events == o.events && bodies == o.bodies &&
               bodiesMade == o.bodiesMade && joints == o.joints && jointsMade == o.jointsMade &&
               objectsMade == o.objectsMade && press == o.press && release == o.release &&
               death == o.death;
    }
};

bool HeroIsDead() {
    const Player* player = Player::instance.get();
    return player && player->isDie;
}

// Game objects and components in the loaded scenes.
int CountObjects() {
    int n = 0;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        if (scene)
            for (const auto& o : scene->objects())
                n += 1 + static_cast<int>(o->components().size());
    return n;
}

// With LEVERLEAP_BENCH_SLOWEST=N in the environment, the N slowest frames of each attempt
// (in CPU time) on standard error, with what happened in them.
int SlowestToList() {
    const char* n = std::getenv("LEVERLEAP_BENCH_SLOWEST");
    return n ? std::max(0, std::atoi(n)) : 0;
}

void PrintFrame(const char* prefix, int level, Shot shot, const FrameNote& f) {
    std::fprintf(stderr,
                 "%slevel %d %s frame %4d: %7.1f us (cpu %7.1f) steps %ld bodies %d (%+d) "
                 "joints %d (%+d) objects %+d events %ld%s%s%s\n",
                 prefix, level, shot == Shot::Short ? "short" : "lands", f.frame, f.us, f.cpuUs,
                 f.steps, f.bodies, f.bodiesMade, f.joints, f.jointsMade, f.objectsMade, f.events,
                 f.press ? " press" : "", f.release ? " release" : "", f.death ? " death" : "");
}

void ListSlowest(int level, Shot shot, std::vector<FrameNote> notes, int n) {
    std::sort(notes.begin(), notes.end(),
              [](const FrameNote& a, const FrameNote& b) { return a.cpuUs > b.cpuUs; });
    notes.resize(std::min(notes.size(), static_cast<size_t>(n)));
    for (const FrameNote& f : notes) PrintFrame("", level, shot, f);
}

// With LEVERLEAP_BENCH_COLLECT_FRAME=N in the environment, callgrind (started with
// --collect-atstart=no) counts only the frames of index N of the attempts.
int FrameToCollect() {
    const char* n = std::getenv("LEVERLEAP_BENCH_COLLECT_FRAME");
    return n ? std::atoi(n) : -1;
}

// The frames of one attempt at a level, appended to frames (wall clock) and cpu (the
// thread's CPU time); with record given, what each frame did and its times too.
// listSlowest lists the attempt's slowest frames when LEVERLEAP_BENCH_SLOWEST asks for them.
void PlayAttempt(ToolRun& tool, int level, Shot shot, FrameTimes& frames, FrameTimes& cpu,
                 std::vector<FrameNote>* record = nullptr, bool listSlowest = true) {
    const int slowest = listSlowest ? SlowestToList() : 0;
    const bool noting = slowest || record;
    const int collectFrame = FrameToCollect();
    std::vector<FrameNote> notes;
    constexpr double kAttemptSeconds = 9.0;
    // An attempt may end with the finger still down (a charge held when its time ran out):
    // each one starts with it up, as a new attempt in play does, else the next attempt's
    // presses would be taken for the same held press and it would take no shot at all.
    engine::Input::Reset();
    engine::EventSystem::Reset();
    tool.LoadLevel(level);
    tool.Step();  // the scene's first frame, its load
    BotPilot pilot;
    if (shot == Shot::Short) pilot.missEvery = 1;
    const int frameCount =
        static_cast<int>(kAttemptSeconds / engine::HeadlessRunner::kFrameSeconds);
    const int loads = engine::SceneManager::loadCount();
    for (int i = 0; i < frameCount; ++i) {
        pilot.BeforeFrame();
        FrameNote note;
        if (noting) {
            note.frame = i;
            note.events = engine::EventLog::lineCount();
            note.steps = engine::Physics2D::stepCount();
            note.bodiesMade = engine::Physics2D::bodyCount();
            note.jointsMade = engine::Physics2D::jointCount();
            note.objectsMade = CountObjects();
            note.death = HeroIsDead();
        }
        const bool collect = i == collectFrame;
        if (collect) LEVERLEAP_TOGGLE_COLLECT();
        const double cpuStart = ThreadCpuMicros();
        const double us = FrameTimes::Measure([&] { tool.Step(); });
        if (collect) LEVERLEAP_TOGGLE_COLLECT();
        const double cpuUs = ThreadCpuMicros() - cpuStart;
        // The attempt ends where the next scene loads (a retry, the next level): the load
        // is the scene benchmark's figure, not a frame of this attempt.
        if (engine::SceneManager::loadCount() != loads) break;
        frames.Add(us);
        cpu.Add(cpuUs);
        if (noting) {
            note.us = us;
            note.cpuUs = cpuUs;
            note.events = engine::EventLog::lineCount() - note.events;
            note.steps = engine::Physics2D::stepCount() - note.steps;
            note.bodies = engine::Physics2D::bodyCount();
            note.bodiesMade = note.bodies - note.bodiesMade;
            note.joints = engine::Physics2D::jointCount();
            note.jointsMade = note.joints - note.jointsMade;
            note.objectsMade = CountObjects() - note.objectsMade;
            note.press = engine::Input::GetMouseButtonDown(0);
            note.release = engine::Input::GetMouseButtonUp(0);
            note.death = !note.death && HeroIsDead();
            notes.push_back(note);
        }
    }
    if (record) *record = notes;
    if (slowest) ListSlowest(level, shot, std::move(notes), slowest);
}

// The simulation is deterministic: every replay of an attempt plays the same frames, and a
// frame's least time over the replays is its own cost with the machine's interruptions (the
// scheduler, the other engineers' builds) taken out. Every play of an attempt starts from the
// profile as it stood before the first, so that each plays what a first play plays (Level 1's
// tutorial among it). The replays are checked to be the same frames (their count, and each
// one's steps, bodies, joints, objects, events, input and death); if they are not, there is
// no least time to report and the error says where they part.
constexpr int kReplays = 5;

struct LeastTimes {
    FrameTimes wall, cpu;
    std::vector<FrameNote> frames;  // what each frame did, with its least times
    std::string error;              // empty when the replays were the same frames
};

// Puts the profile back as it was: every key and value of before, and nothing else.
void RestoreProfile(const engine::SettingsMap& before) {
    engine::SettingsStore::DeleteAll();
    for (const auto& [key, value] : before) engine::SettingsStore::Set(key, value);
    engine::SettingsStore::EndFrame();
}

LeastTimes PlayReplays(ToolRun& tool, int level, Shot shot) {
    LeastTimes least;
    std::vector<FrameNote> first, again;
    const engine::SettingsMap profile = engine::SettingsStore::values();
    // The first play, untimed, warms the caches; the replays after it are timed.
    for (int replay = -1; replay < kReplays; ++replay) {
        RestoreProfile(profile);
        // A level load outside a frame keeps the fixed-step clock's phase where the last
        // attempt left it, and a replay started so would step on other frames: a load at
        // the end of a frame (untimed) starts the clock afresh, as a retry does in play.
        engine::SceneManager::LoadScene(kGamePlayScreen);
        tool.Step();
        FrameTimes unusedWall, unusedCpu;
        PlayAttempt(tool, level, shot, unusedWall, unusedCpu, replay > 0 ? &again : &first, false);
        if (replay <= 0) continue;
        const std::string which = "level " + std::to_string(level) +
                                  (shot == Shot::Short ? " short" : " lands") + ", replay " +
                                  std::to_string(replay + 1) + ": ";
        if (again.size() != first.size()) {
            least.error = which + std::to_string(again.size()) + " frames, not " +
                          std::to_string(first.size());
            return least;
        }
        for (size_t i = 0; i < first.size(); ++i) {
            if (!again[i].SameFrameAs(first[i])) {
                const FrameNote &a = first[i], &b = again[i];
                least.error = which + "frame " + std::to_string(i) +
                              " did other work (steps, events, bodies made, joints made, "
                              "objects made, press, release, death: " +
                              std::to_string(a.steps) + "/" + std::to_string(b.steps) + ", " +
                              std::to_string(a.events) + "/" + std::to_string(b.events) + ", " +
                              std::to_string(a.bodiesMade) + "/" + std::to_string(b.bodiesMade) +
                              ", " + std::to_string(a.jointsMade) + "/" +
                              std::to_string(b.jointsMade) + ", " + std::to_string(a.objectsMade) +
                              "/" + std::to_string(b.objectsMade) + ", " + std::to_string(a.press) +
                              "/" + std::to_string(b.press) + ", " + std::to_string(a.release) +
                              "/" + std::to_string(b.release) + ", " + std::to_string(a.death) +
                              "/" + std::to_string(b.death) + ")";
                return least;
            }
            first[i].us = std::min(first[i].us, again[i].us);
            first[i].cpuUs = std::min(first[i].cpuUs, again[i].cpuUs);
        }
    }
    // The first play's own times are left out: the replay after it sets them.
    for (const FrameNote& f : first) least.wall.Add(f.us), least.cpu.Add(f.cpuUs);
    least.frames = std::move(first);
    return least;
}

void ReportAttempt(benchmark::State& state, const FrameTimes& frames, const FrameTimes& cpu) {
    frames.Report(state);
    cpu.Report(state, "cpu_");
    state.counters["worst_us"] = frames.max();
    state.counters["cpu_worst_us"] = cpu.max();
    state.counters["frames"] = static_cast<double>(frames.count());
}

// One level, one kind of shot, args: level, shot (0 lands, 1 short).
void BM_WholeAttemptFrames(benchmark::State& state) {
    ToolRun tool(LEVERLEAP_CONTENT_DIR, "");
    if (!tool.ok()) return state.SkipWithError(tool.error().c_str());
    engine::Log::logEnabled = false;
    FrameTimes frames, cpu;
    for (auto _ : state)
        PlayAttempt(tool, LevelOf(state), state.range(1) ? Shot::Short : Shot::Lands, frames, cpu);
    ReportAttempt(state, frames, cpu);
}
BENCHMARK(BM_WholeAttemptFrames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Args({bench::kSmallLevel, 0})
    ->Args({bench::kSmallLevel, 1})
    ->Args({bench::kLargestLevel, 0})
    ->Args({bench::kLargestLevel, 1});

// Every shipped level, both shots: the worst frame of all, and the worst attempt's p99 over
// its median.
void BM_WorstFrameEveryLevel(benchmark::State& state) {
    ToolRun tool(LEVERLEAP_CONTENT_DIR, "");
    if (!tool.ok()) return state.SkipWithError(tool.error().c_str());
    engine::Log::logEnabled = false;
    double worst = 0, worstRatio = 0, medianSum = 0, cpuWorst = 0, cpuWorstRatio = 0;
    int worstLevel = 0, cpuWorstLevel = 0, attempts = 0;
    FrameTimes all, allCpu;
    for (auto _ : state)
        for (int level = 1, last = bench::ShippedLevels(); level <= last; ++level)
            for (Shot shot : {Shot::Lands, Shot::Short}) {
                FrameTimes frames, cpu;
                PlayAttempt(tool, level, shot, frames, cpu);
                if (frames.max() > worst) worst = frames.max(), worstLevel = level;
                if (cpu.max() > cpuWorst) cpuWorst = cpu.max(), cpuWorstLevel = level;
                worstRatio = std::max(worstRatio, frames.p99() / frames.median());
                cpuWorstRatio = std::max(cpuWorstRatio, cpu.p99() / cpu.median());
                for (double us : cpu.values()) allCpu.Add(us);
                medianSum += frames.median();
                ++attempts;
                for (double us : frames.values()) all.Add(us);
            }
    all.Report(state);
    allCpu.Report(state, "cpu_");
    state.counters["cpu_worst_us"] = cpuWorst;
    state.counters["cpu_worst_level"] = cpuWorstLevel;
    state.counters["cpu_worst_attempt_p99_per_median"] = cpuWorstRatio;
    state.counters["worst_us"] = worst;
    state.counters["worst_level"] = worstLevel;
    state.counters["worst_attempt_p99_per_median"] = worstRatio;
    state.counters["attempt_median_us"] = attempts ? medianSum / attempts : 0;
}
BENCHMARK(BM_WorstFrameEveryLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every shipped level, both shots, each attempt replayed kReplays times: the figures of each
// frame's least time over the replays (wall clock, and the thread's CPU time with cpu_). With
// LEVERLEAP_BENCH_SLOWEST=N, the N frames of all with the greatest least CPU time, and what
// happened in them, on standard error.
struct LeastFrame {
    int level = 0;
    Shot shot = Shot::Lands;
    FrameNote note;
};

void BM_LeastFrameEveryLevel(benchmark::State& state) {
    ToolRun tool(LEVERLEAP_CONTENT_DIR, "");
    if (!tool.ok()) return state.SkipWithError(tool.error().c_str());
    engine::Log::logEnabled = false;
    double worst = 0, worstRatio = 0, cpuWorst = 0, cpuWorstRatio = 0;
    int worstLevel = 0, cpuWorstLevel = 0;
    FrameTimes all;
    const size_t slowest = static_cast<size_t>(SlowestToList());
    std::vector<LeastFrame> kept;  // the slowest so far, when listing
    for (auto _ : state)
        for (int level = 1, last = bench::ShippedLevels(); level <= last; ++level)
            for (Shot shot : {Shot::Lands, Shot::Short}) {
                const LeastTimes least = PlayReplays(tool, level, shot);
                if (!least.error.empty()) return state.SkipWithError(least.error.c_str());
                if (least.wall.max() > worst) worst = least.wall.max(), worstLevel = level;
                if (least.cpu.max() > cpuWorst) cpuWorst = least.cpu.max(), cpuWorstLevel = level;
                worstRatio = std::max(worstRatio, least.wall.p99() / least.wall.median());
                cpuWorstRatio = std::max(cpuWorstRatio, least.cpu.p99() / least.cpu.median());
                for (double us : least.wall.values()) all.Add(us);
                if (!slowest) continue;
                for (const FrameNote& f : least.frames) kept.push_back({level, shot, f});
                std::sort(kept.begin(), kept.end(), [](const LeastFrame& a, const LeastFrame& b) {
                    return a.note.cpuUs > b.note.cpuUs;
                });
                kept.resize(std::min(kept.size(), slowest));
            }
    for (const LeastFrame& f : kept) PrintFrame("least of replays: ", f.level, f.shot, f.note);
    all.Report(state, "least_");
    state.counters["least_worst_us"] = worst;
    state.counters["least_worst_level"] = worstLevel;
    state.counters["least_worst_attempt_p99_per_median"] = worstRatio;
    state.counters["least_cpu_worst_us"] = cpuWorst;
    state.counters["least_cpu_worst_level"] = cpuWorstLevel;
    state.counters["least_cpu_worst_attempt_p99_per_median"] = cpuWorstRatio;
    state.counters["replays"] = kReplays;
}
BENCHMARK(BM_LeastFrameEveryLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

// A whole attempt as a headless run plays it: the level scene loads, the hero hops on, the
// player charges for a second and lets go, and the flight, landing or fall play out (7.5 s
// of game time). The counter is simulated seconds per wall-clock second.
void BM_WholeAttemptHeadless(benchmark::State& state) {
    constexpr double kAttemptSeconds = 1.5 + 1.0 + 5.0;
    for (auto _ : state) {
        auto runner = std::make_unique<engine::HeadlessRunner>();
        bench::StartLevel(*runner, LevelOf(state));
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
BENCHMARK(BM_WholeAttemptHeadless)
    ->Unit(benchmark::kMillisecond)
    ->Arg(bench::kSmallLevel)
    ->Arg(bench::kLargestLevel);

}  // namespace

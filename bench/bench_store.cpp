// The stored settings as the frame sees them: one int written (with the frame's hand-over
// to the writer thread), one read, both in a frame; the longest the frame thread waits
// while the writer commits frame after frame and checkpoints; and the progress store's
// wake-up on a profile that holds every key a long-played game has.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "FrameTimes.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsArray.h"
#include "engine/store/SettingsStore.h"
#include "game/profile/GameDataController.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

struct Profile {
    fs::path dir;
    Profile() {
        std::string pattern = (fs::temp_directory_path() / "leverleap-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~Profile() {
        SettingsStore::Reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path file() const { return dir / "profile.db"; }
};

void BM_StoredIntWriteAndReadInAFrame(benchmark::State& state) {
    engine::HeadlessRunner runner;
    Profile profile;
    std::string error;
    if (!SettingsStore::Open(profile.file(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int gems = 0;
    for (auto _ : state) {
        SettingsStore::SetInt("DIAMOND", SettingsStore::GetInt("DIAMOND") + 1);
        benchmark::DoNotOptimize(gems = SettingsStore::GetInt("DIAMOND"));
        SettingsStore::EndFrame();  // the frame's end: hand-over, no disk wait
    }
    SettingsStore::Flush();
}
BENCHMARK(BM_StoredIntWriteAndReadInAFrame);

bool OpenProfile(benchmark::State& state, const Profile& profile) {
    std::string error;
    if (SettingsStore::Open(profile.file(), error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

// What one write costs the frame that makes it: the write to the in-memory copy and the
// end of frame's hand-over of that one change to the writer. The first argument is the
// time between frames in microseconds, which is not counted: 200 (a stream of writes),
// 10,000 (the game's own frame rate) and 400,000, longer than the writer stays up after a
// commit, so that every write finds it asleep and pays for waking it. The second says
// whether the frame thread sleeps between frames, as the game's frame loop does, or spins:
// a thread that slept comes back to cold caches, which costs its next frame too. The third
// says whether there is a profile on disk at all: the same frames on a store in memory
// alone, with no writer, show what the sleep costs without it.
void BM_StoredIntWriteInAFrame(benchmark::State& state) {
    engine::HeadlessRunner runner;
    Profile profile;
    if (state.range(2) != 0 && !OpenProfile(state, profile)) return;
    const auto gap = std::chrono::microseconds(state.range(0));
    const bool sleeps = state.range(1) != 0;
    int gems = 0;
    leverleap::bench::FrameTimes frames;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        double us = frames.Time([&] {
            SettingsStore::SetInt("DIAMOND", ++gems);
            SettingsStore::EndFrame();
        });
        state.SetIterationTime(us * 1e-6);
        if (sleeps) std::this_thread::sleep_until(start + gap);
        while (std::chrono::steady_clock::now() - start < gap) {
        }
    }
    SettingsStore::Flush();
    frames.Report(state);
}
BENCHMARK(BM_StoredIntWriteInAFrame)
    ->ArgNames({"gap_us", "sleeps", "on_disk"})
    ->Args({200, 0, 1})
    ->UseManualTime()
    ->Iterations(20000);
BENCHMARK(BM_StoredIntWriteInAFrame)
    ->ArgNames({"gap_us", "sleeps", "on_disk"})
    ->Args({10000, 0, 1})
    ->Args({10000, 1, 1})
    ->Args({10000, 1, 0})
    ->UseManualTime()
    ->Iterations(500);
BENCHMARK(BM_StoredIntWriteInAFrame)
    ->ArgNames({"gap_us", "sleeps", "on_disk"})
    ->Args({400000, 1, 1})
    ->UseManualTime()
    ->Iterations(25);

void BM_StoredIntRead(benchmark::State& state) {
    engine::HeadlessRunner runner;
    Profile profile;
    if (!OpenProfile(state, profile)) return;
    SettingsStore::SetInt("DIAMOND", 1234);
    SettingsStore::Flush();
    for (auto _ : state) benchmark::DoNotOptimize(SettingsStore::GetInt("DIAMOND"));
}
BENCHMARK(BM_StoredIntRead);

// Frames 0.2 ms apart, each storing what a busy frame of play stores (gems, statistics, the
// revive point), so that the writer commits nearly every frame on its own and the WAL
// checkpoints every few hundred commits. Each frame's own share (the writes and the end of
// frame) is timed; the counters give the median, the 99th percentile and the longest. The
// same frames on a store in memory alone, with no writer at all, give the machine's own
// hiccups to set that against.
void FramesOfStoring(benchmark::State& state, bool persistent) {
    engine::HeadlessRunner runner;
    Profile profile;
    if (persistent && !OpenProfile(state, profile)) return;
    leverleap::bench::FrameTimes frames;
    int frame = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        frames.Time([&] {
            ++frame;
            SettingsStore::SetInt("DIAMOND", frame);
            SettingsStore::SetInt("IN_GAME_GEM", frame / 3);
            SettingsStore::SetInt("DIE_COUNT_USER", frame / 7);
            SettingsStore::SetInt("Level", frame % 40);
            engine::SettingsArray::SetVector2("Player Revive Pos",
                                              {static_cast<float>(frame % 97), -3});
            SettingsStore::EndFrame();
        });
        while (std::chrono::steady_clock::now() - start < std::chrono::microseconds(200)) {
        }
    }
    SettingsStore::Flush();
    frames.Report(state);
    state.counters["longest_us"] = frames.max();
    if (persistent) {
        std::error_code ec;
        // About 4 MB once it has checkpointed: SQLite checkpoints at 1,000 pages and then
        // reuses the file from its start.
        state.counters["wal_kB"] =
            static_cast<double>(fs::file_size(profile.dir / "profile.db-wal", ec)) / 1024;
    }
}

void BM_FrameStallWhileTheWriterCommits(benchmark::State& state) {
    FramesOfStoring(state, true);
}
BENCHMARK(BM_FrameStallWhileTheWriterCommits)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_FrameStallWithoutAWriter(benchmark::State& state) {
    FramesOfStoring(state, false);
}
BENCHMARK(BM_FrameStallWithoutAWriter)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// Every key of a long-played profile: 60 heroes' per-id keys, statistics, quests, calendar.
void FillProfile() {
    for (int id = 1; id <= 60; ++id)
        for (const char* prefix : {"IS_MINE", "new_player", "COUNT_VIEWADSCHARACTER"})
            SettingsStore::SetInt(prefix + std::to_string(id), id % 2);
    for (const char* key :
         {"DIAMOND", "Level", "Wave", "bgId", "DIE_COUNT_USER", "COLLECTED_CHARACTER",
          "DAILY_LOGIN_GEM", "OFFLINE_REWARD_GEM", "IN_GAME_GEM", "QUEST_GEM"})
        SettingsStore::SetInt(key, 1234);
    SettingsStore::SetInt("IsGameStartForTheFirstTime", 0);
    engine::SettingsArray::SetVector2("Player Revive Pos", {12.5f, -3});
}

void BM_StoreWakeUpOnAFullProfile(benchmark::State& state) {
    engine::Resources::SetRoot(fs::path(__FILE__).parent_path().parent_path() / "content");
    Profile profile;
    {
        engine::HeadlessRunner runner;
        std::string error;
        if (!SettingsStore::Open(profile.file(), error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        FillProfile();
        leverleap::GameDataController::CreateOrWake(engine::SceneManager::GetActiveScene());
        runner.Step();
        state.counters["keys"] = static_cast<double>(SettingsStore::values().size());
    }
    for (auto _ : state) {
        engine::HeadlessRunner runner;  // a fresh process, as far as the engine knows
        engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T14:05:09"));
        std::string error;
        if (!SettingsStore::Open(profile.file(), error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        leverleap::GameDataController::CreateOrWake(engine::SceneManager::GetActiveScene());
        runner.Step();  // the first frame's rules
        state.PauseTiming();
        SettingsStore::Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StoreWakeUpOnAFullProfile)->Unit(benchmark::kMicrosecond);

}  // namespace

// The stored settings as the frame sees them: one int written and read back, with the
// frame's hand-over to the writer thread; and the progress store's wake-up on a profile
// that holds every key a long-played game has.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsArray.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/GameDataController.h"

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
        leverleap::GameDataController::ResetStatics();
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

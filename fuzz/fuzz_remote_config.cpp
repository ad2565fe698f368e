// The remote configuration's answer comes from a server: any bytes are fetched, activated
// key by key against the built-in defaults, and read by every part of the game that reads
// tuning values, without a crash and with the offline reward kept within its cap.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "fuzz/FuzzSupport.h"
#include "game/gameplay/Player.h"
#include "game/progress/GameDataController.h"
#include "game/services/TuloRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace leverleap;
    fuzz::ContentRoot();
    static const bool content = [] {
        fuzz::WriteResource("JSON/Achievement", R"({"lstAchievement": []})");
        fuzz::WriteResource("JSON/DailyReward", R"({"lstEachDayReward": []})");
        return true;
    }();
    (void)content;
    const std::string server = (fuzz::ContentRoot() / "server.json").string();
    {
        std::ofstream out(server, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    {
        engine::HeadlessRunner runner;
        GameDataController::ResetStatics();
        TuloRemoteConfig::isInit = false;
        engine::Services::SetRemoteConfig(std::make_unique<engine::LocalRemoteConfig>(server));
        engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T14:05:09"));
        auto& wrapper = engine::GameObject::Create("RemoteConfig").AddComponent<TuloRemoteConfig>();
        runner.Step();
        runner.StepSeconds(engine::LocalRemoteConfig::kLatencySeconds + 0.02);
        for (const auto& [key, value] : TuloRemoteConfig::Defaults()) {
            auto read = TuloRemoteConfig::GetConfig(key);
            read.LongValue();
            read.StringValue();
        }
        wrapper.PushNotication();  // the notification settings with the fetched values
        Player::LevelConfig();

        // The offline reward after a long absence, read with the fetched tuning values.
        engine::SettingsStore::SetString("Offline Reward Old Day", "0001-01-01T00:00:00");
        engine::SettingsStore::SetInt("IsGameStartForTheFirstTime", 0);
        engine::Clock::SetNow(*engine::DateTime::Parse("9999-12-31T23:59:59"));
        GameDataController& store =
            GameDataController::CreateOrWake(engine::SceneManager::GetActiveScene());
        runner.Step();
        const int64_t cap =
            TuloRemoteConfig::GetConfig("offline_reward_max_coin_per_day").LongValue();
        if (store.GetOfflineRewardReward() > cap && cap <= INT32_MAX) fuzz::Broken();
    }
    GameDataController::ResetStatics();
    return 0;
}

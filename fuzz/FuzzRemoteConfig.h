#pragma once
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
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "fuzz/FuzzSupport.h"
#include "game/hero/Player.h"
#include "game/profile/GameDataController.h"
#include "game/services/TuloRemoteConfig.h"

namespace leverleap::fuzz {

inline int FuzzRemoteConfig(const uint8_t* data, size_t size) {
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
        engine::Services::SetRemoteConfig(std::make_unique<engine::LocalRemoteConfig>(server));
        engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T14:05:09"));
        auto& wrapper = engine::GameObject::Create("RemoteConfig").AddComponent<TuloRemoteConfig>();
        runner.Step();
        runner.StepSeconds(engine::LocalRemoteConfig::kLatencySeconds + 0.02);
        // A number the server sends is taken as it is or refused for the default, never
        // read as another number: a value of zero or more never reads negative (every
        // default is), whatever its size.
        const auto sent =
            engine::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
        for (const auto& [key, value] : TuloRemoteConfig::Defaults()) {
            auto read = TuloRemoteConfig::GetConfig(key);
            read.StringValue();
            if (!std::holds_alternative<int64_t>(value) || !sent || !sent->is_object()) continue;
            auto it = sent->find(key);
            if (it != sent->end() && it->is_number() && it->get<double>() >= 0 &&
                read.LongValue() < 0)
                Broken();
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
        // Gems per block and the cap are narrowed to 32 bits; a positive rate over a long
        // absence pays between nothing and the cap, whatever the values.
        const int32_t reward = store.GetOfflineRewardReward();
        if (cap >= 0 && reward > cap) fuzz::Broken();
        if (cap >= 0 && store.diamondPerBlock >= 0 && store.offlineRewardBlockTimeSecs > 0 &&
            reward < 0)
            fuzz::Broken();
    }
    return 0;
}

}  // namespace leverleap::fuzz

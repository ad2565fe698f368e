#include "game/services/TuloRemoteConfig.h"

#include <charconv>
#include <cmath>
#include <map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "game/profile/StoredKeys.h"
#include "game/services/LevelConfigCheck.h"
#include "game/services/LocalPushManager.h"

namespace leverleap {

namespace {

constexpr double kCacheExpirationSeconds = 30 * 60;

engine::RemoteConfigService& Service() {
    return engine::Services::remoteConfig();
}

// "level_config_player" is two finite decimal numbers, "a,b"; the launch formula reads both.
bool IsTwoNumbers(const engine::ConfigDefault& value) {
    const std::string* text = std::get_if<std::string>(&value);
    if (!text) return false;
    size_t comma = text->find(',');
    if (comma == std::string::npos) return false;
    auto isNumber = [](std::string_view part) {
        double d = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), d);
        // Finite as the launch formula's floats: "inf", "nan" and 1e39 are no launch.
        return !part.empty() && ec == std::errc() && end == part.data() + part.size() &&
               std::isfinite(static_cast<float>(d));
    };
    std::string_view all(*text);
    return isNumber(all.substr(0, comma)) && isNumber(all.substr(comma + 1));
}

// The values activated in an earlier run, as the profile keeps them; a damaged record costs
// only the record (the defaults stay), with one warning.
std::map<std::string, engine::ConfigDefault> KeptValues() {
    std::map<std::string, engine::ConfigDefault> values;
    const std::string text = engine::SettingsStore::GetString(keys::RemoteConfigValues, "");
    if (text.empty()) return values;
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) {
        engine::Log::Warning(std::string("remote configuration: the kept values (\"") +
                             keys::RemoteConfigValues +
                             "\") are damaged; the defaults stay until a fetch");
        return values;
    }
    for (const auto& [key, value] : json->items()) {
        if (value.is_number_integer())
            values[key] = value.get<int64_t>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
    }
    return values;
}

void KeepValues(const std::map<std::string, engine::ConfigDefault>& values) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int64_t* n = std::get_if<int64_t>(&value))
            json[key] = *n;
        else
            json[key] = std::get<std::string>(value);
    }
    engine::SettingsStore::SetString(keys::RemoteConfigValues, json.dump());
}

}  // namespace

const std::vector<std::pair<std::string, engine::ConfigDefault>>& TuloRemoteConfig::Defaults() {
    using D = engine::ConfigDefault;
    static const std::vector<std::pair<std::string, D>> defaults = {
        {"daily_reward_limit", D{int64_t{30}}},
        {"map_config", D{std::string("1,2")}},
        {"interstitial_ads_interval_secs", D{int64_t{30}}},
        {"interstitial_ads_play_count", D{int64_t{1}}},
        {"push_interval_milis", D{int64_t{86400000}}},
        {"push_text", D{std::string("Gems are fully loaded. Collect them now.")}},
        {"push_time_milis", D{int64_t{28800000}}},
        {"time_from_open_milis", D{int64_t{28800000}}},
        {"hint_limited", D{int64_t{2}}},
        {"rate_dialog_show_per_level", D{int64_t{2}}},
        {"offline_reward_time_block_secs", D{int64_t{120}}},
        {"offline_reward_gems_per_block", D{int64_t{1}}},
        {"offline_reward_max_coin_per_day", D{int64_t{720}}},
        {"level_config_player", D{std::string("0,1")}},
        {"offline_reward_video_limited", D{int64_t{5}}},
        {"interstitial_ads_first_level", D{int64_t{3}}},
        {"interstitial_ads_session_offset_secs", D{int64_t{30}}},
    };
    return defaults;
}

void TuloRemoteConfig::RegisterDefaults() {
    // Once per process, and again only when a run or a test installed another service.
    static int registeredWith = -1;
    if (isInit && registeredWith == engine::Services::generation()) return;
    isInit = true;
    registeredWith = engine::Services::generation();
    std::map<std::string, engine::ConfigDefault> map(Defaults().begin(), Defaults().end());
    Service().SetDefaults(map);
    Service().SetValidator("level_config_player", IsTwoNumbers);
    // What the last fetch activated is in force from the start, before anything reads a
    // value: a fetch takes a while, and the first readers (the offline gems, the video limit,
    // the notification schedule) run at once.
    Service().RestoreActivated(KeptValues());
    // The launch coefficients play only once every shipped level is known winnable under
    // them; a value judged in an earlier run is in force at once.
    LevelConfigCheck::Reset();
    LevelConfigCheck::Consider(Service().GetValue(LevelConfigCheck::kKey).StringValue());
}

void TuloRemoteConfig::InitRemoteConfig() {
    RegisterDefaults();
    FetchData();
}

void TuloRemoteConfig::FetchData() {
    Service().FetchAsync(kCacheExpirationSeconds, FetchComplete);
}

void TuloRemoteConfig::FetchComplete(const engine::FetchTask& task) {
    if (task.isCanceled) DebugLog("Fetch canceled.");
    if (task.isFaulted) DebugLog("Fetch encountered an error.");
    if (task.isCompleted) DebugLog("Fetch completed successfully!");
    engine::ConfigInfo info = Service().Info();
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success:
            Service().ActivateFetched();
            KeepValues(Service().ActivatedValues());
            LevelConfigCheck::Consider(Service().GetValue(LevelConfigCheck::kKey).StringValue());
            DebugLog("Remote data loaded and ready (last fetch time " + info.fetchTime.ToIso() +
                     ").");
            break;
        case engine::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
                DebugLog("Fetch throttled until " + info.throttledEndTime.ToIso());
            break;
        case engine::LastFetchStatus::Pending:
            break;
    }
}

engine::ConfigValue TuloRemoteConfig::GetConfig(const std::string& key) {
    // Whatever starts first in a scene, a read never sees a key without its default.
    RegisterDefaults();
    if (key == LevelConfigCheck::kKey) {
        // The value the levels were found winnable under, not one still being judged or
        // refused.
        const std::string inForce = LevelConfigCheck::InForce();
        return {inForce, inForce == LevelConfigCheck::kDefault
                             ? engine::ConfigValue::Source::Default
                             : engine::ConfigValue::Source::Remote};
    }
    return Service().GetValue(key);
}

void TuloRemoteConfig::GetConfigLive(
    const std::string& key, const std::function<void(const engine::ConfigValue&)>& OnFetchSuccess,
    const std::function<void()>& OnFetchError) {
    switch (Service().Info().lastFetchStatus) {
        case engine::LastFetchStatus::Success:
            if (OnFetchSuccess) OnFetchSuccess(GetConfig(key));
            break;
        case engine::LastFetchStatus::Failure:
        case engine::LastFetchStatus::Pending:
            if (OnFetchError) OnFetchError();
            break;
    }
}

void TuloRemoteConfig::DebugLog(const std::string&) {}

void TuloRemoteConfig::Start() {
    InitRemoteConfig();
    PushNotication();
}

void TuloRemoteConfig::PushNotication() {
    std::string pushText = GetConfig("push_text").StringValue();
    int64_t pushTime = GetConfig("push_time_milis").LongValue();
    int64_t timeFromOpen = GetConfig("time_from_open_milis").LongValue();
    int64_t pushInterval = GetConfig("push_interval_milis").LongValue();
    LocalPushManager::UpdatePushConfig(pushTime, pushText, timeFromOpen, pushInterval);
}

}  // namespace leverleap

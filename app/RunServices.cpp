#include "app/RunServices.h"

#include <cstdio>

#include "app/StateDump.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/EventLog.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/Services.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/store/SettingsStore.h"
#include "game/hero/Player.h"
#include "game/level/Game.h"
#include "game/services/TuloRemoteConfig.h"

namespace leverleap {

namespace {

// Every tuning value as the game reads it now, and where it came from.
nlohmann::json RemoteConfigDump() {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, fallback] : TuloRemoteConfig::Defaults()) {
        engine::ConfigValue value = TuloRemoteConfig::GetConfig(key);
        bool isInteger = std::holds_alternative<int64_t>(fallback);
        values[key] = {
            {"value",
             isInteger ? nlohmann::json(value.LongValue()) : nlohmann::json(value.StringValue())},
            {"source",
             value.source() == engine::ConfigValue::Source::Remote ? "remote" : "default"}};
    }
    return values;
}

}  // namespace

bool OpenRunServices(const RunSettings& run, std::string& error) {
    // The player's stored settings; a second process on the same profile is turned away
    // here, before it can write anything. A profile that cannot be opened at all (a
    // read-only folder, a full disk) costs the player the saving, not the game: play on
    // from memory, and say so once.
    bool inUse = false;
    if (!engine::SettingsStore::Open(run.profileDir / "profile.db", error, &inUse)) {
        if (inUse) return false;
        engine::Log::Error("settings: " + error +
                           "; playing on without saving (progress lasts until the game closes)");
        error.clear();
    } else {
        engine::Log::Info("profile: " + (run.profileDir / "profile.db").string());
    }
    StateDump::storeProvider = [] { return engine::SettingsStore::ToJson(); };
    StateDump::savingProvider = [] { return engine::SettingsStore::SavingJson(); };
    engine::Application::persistentDataPath = run.profileDir.string();

    // An --events file the run cannot write is a wrong argument; the profile's own log
    // failing only loses the log.
    const std::string& events = run.options.eventsFile;
    if (!engine::EventLog::Open(
            events.empty() ? (run.profileDir / "events.ndjson").string() : events, error)) {
        if (!events.empty()) {
            CloseRunServices();
            return false;
        }
        engine::Log::Error("events: " + error + "; playing on without an event log");
        error.clear();
    }
    engine::Services::SetRemoteConfig(
        std::make_unique<engine::LocalRemoteConfig>(run.options.remoteConfigFile));
    StateDump::remoteConfigProvider = RemoteConfigDump;
    StateDump::gameProvider = []() -> std::optional<nlohmann::json> {
        Game* game = Game::instance.get();
        if (!game) return std::nullopt;
        nlohmann::json dump{{"score", game->score}, {"isRevived", game->isRevived}};
        if (Player* hero = game->player.get()) {
            const engine::Vec3 at = hero->transform().position();
            dump["hero"] = {{"x", at.x}, {"y", at.y}};
        }
        return dump;
    };
    using Ads = Options::Ads;
    if (run.options.ads == Ads::Offline)
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::Services::SetAds(std::make_unique<engine::SimulatedAdNetwork>(
        run.options.ads == Ads::NoFill ? engine::SimulatedAdNetwork::Fill::NoFill
                                       : engine::SimulatedAdNetwork::Fill::Fill));
    return true;
}

bool CloseRunServices() {
    StateDump::storeProvider = nullptr;
    StateDump::savingProvider = nullptr;
    StateDump::remoteConfigProvider = nullptr;
    StateDump::gameProvider = nullptr;
    const bool saved = engine::SettingsStore::Close();  // waits until everything is on disk
    engine::EventLog::Close();
    return saved;
}

int ReportUnsaved() {
    std::fprintf(stderr,
                 "leverleap: the run's progress is not all saved in the profile (exit status "
                 "%d)\n",
                 kUnsavedStatus);
    return kUnsavedStatus;
}

}  // namespace leverleap

#pragma once
// The game's tuning values: a built-in default for every key, the values the last fetch
// activated (kept in the profile, in force from the start), one fetch per start-up, and each
// key's current value for any part of the game to read.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/RemoteConfig.h"
#include "game/core/SceneContext.h"

namespace leverleap {

class TuloRemoteConfig : public engine::Component {
public:
    /// The defaults have been registered with the service in this process; kept in the
    /// context's run state (game/core/SceneContext.h), which only a fresh start clears.
    static inline bool& isInit = sceneContext.run.remoteConfigInit;

    /// Every key with its built-in default, in the order they are registered.
    static const std::vector<std::pair<std::string, engine::ConfigDefault>>& Defaults();

    /// Registers the defaults and puts the kept values back in force (the first time only),
    /// then starts a fetch.
    static void InitRemoteConfig();
    /// Fetches the server's values with a 30-minute cache; FetchComplete runs at its end.
    static void FetchData();
    /// Activates the fetched values when the fetch succeeded and keeps them in the profile;
    /// throttled or failed fetches leave the values in force.
    static void FetchComplete(const engine::FetchTask& task);
    /// The key's current value: the activated server value, else its default. Reads made
    /// before any start-up still see the defaults.
    static engine::ConfigValue GetConfig(const std::string& key);
    /// By the last fetch's outcome: success calls OnFetchSuccess with the value; failure or
    /// a fetch still running calls OnFetchError.
    static void GetConfigLive(const std::string& key,
                              const std::function<void(const engine::ConfigValue&)>& OnFetchSuccess,
                              const std::function<void()>& OnFetchError);
    /// Where the wrapper's diagnostics go: nowhere, the player never sees a fetch outcome.
    static void DebugLog(const std::string& s);

    /// On the first frame: InitRemoteConfig, then PushNotication.
    void Start() override;
    /// Hands the notification settings in force now to the local-notification plugin.
    void PushNotication();

private:
    static void RegisterDefaults();
};

}  // namespace leverleap

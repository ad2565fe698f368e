#pragma once
// The remote-configuration service of this machine: the "server" is a JSON object in a local
// file (--remote-config FILE), read on a worker thread when the network is reachable.

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/RemoteConfig.h"

namespace engine {

class LocalRemoteConfig : public RemoteConfigService {
public:
    /// How long a fetch takes, in seconds of the process's time: its outcome reaches the main
    /// thread then, however fast the file was read.
    static constexpr double kLatencySeconds = 0.25;

    /// serverFile: the file holding the server's values; empty means no server (every fetch
    /// fails). At most throttleLimit fetches reach the server within throttleWindowSeconds;
    /// further ones fail as throttled until the window has passed.
    explicit LocalRemoteConfig(std::string serverFile = "", int throttleLimit = 5,
                               double throttleWindowSeconds = 3600);
    ~LocalRemoteConfig() override;

    void SetDefaults(const std::map<std::string, ConfigDefault>& defaults) override;
    void FetchAsync(double cacheExpirationSeconds,
                    std::function<void(const FetchTask&)> onComplete) override;
    bool ActivateFetched() override;
    std::map<std::string, ConfigDefault> ActivatedValues() const override { return m_active; }
    void RestoreActivated(const std::map<std::string, ConfigDefault>& values) override;
    ConfigValue GetValue(const std::string& key) const override;
    ConfigInfo Info() const override;

    void SetValidator(const std::string& key,
                      std::function<bool(const ConfigDefault&)> valid) override;
    /// Waits for fetches still reading the file (tests, shutdown).
    void WaitForFetches();

private:
    struct Fetched {
        /// Unreachable: no server or no network, which is no news worth a warning.
        enum class Outcome { Values, Throttled, Unreachable, Failed };
        Outcome outcome = Outcome::Failed;
        std::string error;  // why, when Failed
        std::map<std::string, ConfigDefault> values;
    };
    struct Pending {
        std::thread reader;
        Fetched result;
        ~Pending() {
            if (reader.joinable()) reader.join();
        }
    };
    void Finish(const Fetched& result, const std::function<void(const FetchTask&)>& onComplete);
    /// Reads the server's file on a thread of its own, or fails at once without a server.
    void StartReading(Pending& pending);
    /// Hands the outcome to the main thread a fixed simulated time after the fetch began.
    void Deliver(std::shared_ptr<Pending> pending,
                 std::function<void(const FetchTask&)> onComplete);
    bool Throttled(double now);
    /// The values the game can use, each in the kind of its default; the others are left out
    /// with a warning each.
    std::map<std::string, ConfigDefault> Accepted(
        const std::map<std::string, ConfigDefault>& values) const;

    std::string m_serverFile;
    int m_throttleLimit;
    double m_throttleWindow;
    std::deque<double> m_recentFetches;  // Clock seconds of fetches that reached the server
    std::map<std::string, ConfigDefault> m_defaults;
    std::map<std::string, ConfigDefault> m_fetched;
    std::map<std::string, ConfigDefault> m_active;
    std::map<std::string, std::function<bool(const ConfigDefault&)>> m_validators;
    bool m_hasFetched = false;
    ConfigInfo m_info;
    std::vector<std::shared_ptr<Pending>> m_pending;
    // The completion may run after this service is gone (a run ends mid-fetch): it checks.
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace engine

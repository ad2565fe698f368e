#pragma once
// The crash reporter's platform check and the push-messaging service, as the game starts
// them: a dependency check that answers on a worker thread, then token and message events.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableMissing,
    UnavailableUpdating,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

class CrashReportingService {
public:
    virtual ~CrashReportingService() = default;
    /// Checks (and where it can, fixes) what the services need; answer runs on a worker
    /// thread of the services, never the main thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) = 0;
    /// Push messaging: a registration token, and messages with their sender. Handlers may be
    /// added from any thread; they run on the main thread.
    virtual void OnTokenReceived(std::function<void(const std::string& token)> handler) = 0;
    virtual void OnMessageReceived(std::function<void(const std::string& from)> handler) = 0;
};

/// On this machine: the check answers with a set status on a thread of its own, and its
/// answer is complete a fixed 0.25 s of the process's time after it began, so that runs are
/// the same however fast the thread is; token handlers subscribed by then get a token then
/// (later ones on the next frame). Messages are those a test or tool sends.
class LocalCrashReporting : public CrashReportingService {
public:
    explicit LocalCrashReporting(DependencyStatus status = DependencyStatus::Available)
        : m_status(status) {}
    ~LocalCrashReporting() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) override;
    void OnTokenReceived(std::function<void(const std::string&)> handler) override;
    void OnMessageReceived(std::function<void(const std::string&)> handler) override;
    /// A push message arrives from a sender.
    void SendMessage(const std::string& from);
    /// Waits for the checks still answering (tests, shutdown).
    void WaitForChecks();

private:
    static constexpr double kLatencySeconds = 0.25;
    void DeliverTokens();

    DependencyStatus m_status;
    std::mutex m_lock;  // handlers are added from the check's thread
    std::vector<std::function<void(const std::string&)>> m_messageHandlers;
    std::vector<std::function<void(const std::string&)>> m_tokenHandlers;  // not yet served
    int m_checksInFlight = 0;
    std::vector<std::thread> m_checks;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace engine

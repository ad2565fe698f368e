#pragma once
// The social network's SDK as the game uses it: start-up, app activation and its app-event
// log.

#include <functional>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"

namespace engine {

class SocialNetworkService {
public:
    virtual ~SocialNetworkService() = default;
    virtual bool IsInitialized() const = 0;
    /// Starts the SDK; onInitComplete runs on the main thread once it has tried. onHideUnity
    /// hears false when the SDK covers the game and true when it shows it again.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideUnity) = 0;
    virtual void ActivateApp() = 0;
    /// An app event with no value to sum.
    virtual void LogAppEvent(const std::string& name,
                             const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions) = 0;
    virtual void LogOut() = 0;
    virtual void ShareLink(const std::string& link, const std::string& title,
                           const std::string& description, const std::string& picture) = 0;
    virtual void AppRequest(const std::string& message, const std::string& title) = 0;
    virtual void AppInvite(const std::string& link) = 0;
    /// A graph request; the raw answer reaches onResult on the main thread.
    virtual void GraphGet(const std::string& query,
                          std::function<void(const std::string& raw)> onResult) = 0;
};

/// On this machine: starts at once (answering on the next frame unless told to fail), keeps
/// app events in the event log under "social", and records its SDK calls.
class LocalSocialNetwork : public SocialNetworkService {
public:
    explicit LocalSocialNetwork(bool initSucceeds = true) : m_initSucceeds(initSucceeds) {}
    bool IsInitialized() const override { return m_initialized; }
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideUnity) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name,
                     const std::vector<AnalyticsParameter>& parameters) override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions) override;
    void LogOut() override;
    void ShareLink(const std::string& link, const std::string& title,
                   const std::string& description, const std::string& picture) override;
    void AppRequest(const std::string& message, const std::string& title) override;
    void AppInvite(const std::string& link) override;
    /// Answers "/me/friends" with friendsAnswer on the next frame.
    void GraphGet(const std::string& query,
                  std::function<void(const std::string& raw)> onResult) override;
    /// What the SDK does when it covers the game (a login page) and uncovers it.
    void SimulateHide(bool isGameShown);
    /// The friends a graph request finds: nobody on this machine unless a test says.
    std::string friendsAnswer = R"({"data": []})";

private:
    bool m_initSucceeds;
    bool m_initialized = false;
    std::function<void(bool)> m_onHide;
};

}  // namespace engine

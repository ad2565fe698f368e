#include "engine/services/Services.h"

#include "engine/services/EventLog.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalRemoteConfig.h"

namespace engine {

namespace {
struct Installed {
    std::unique_ptr<RemoteConfigService> remoteConfig = std::make_unique<LocalRemoteConfig>();
    std::unique_ptr<AnalyticsService> analytics =
        std::make_unique<LocalAnalytics>("analytics", LocalAnalytics::Booleans::AsText);
    std::unique_ptr<SocialNetworkService> social = std::make_unique<LocalSocialNetwork>();
};
Installed& State() {
    static Installed installed;
    return installed;
}
}  // namespace

RemoteConfigService& Services::remoteConfig() {
    return *State().remoteConfig;
}
AnalyticsService& Services::analytics() {
    return *State().analytics;
}
SocialNetworkService& Services::social() {
    return *State().social;
}

void Services::SetRemoteConfig(std::unique_ptr<RemoteConfigService> s) {
    State().remoteConfig = std::move(s);
}
void Services::SetAnalytics(std::unique_ptr<AnalyticsService> s) {
    State().analytics = std::move(s);
}
void Services::SetSocial(std::unique_ptr<SocialNetworkService> s) {
    State().social = std::move(s);
}

void Services::Reset() {
    State() = Installed{};
    EventLog::Close();
}

}  // namespace engine

/*
 * Holds the one set of outside services that the accessors hand out by reference. The setters swap
 * in another implementation, which destroys the old one, and raise a counter; code that remembers
 * the counter can tell that its registrations went with the old service. A reference taken before
 * a swap dangles afterwards, so callers should ask the accessor again.
 */
#include "engine/services/Services.h"

#include "engine/services/EventLog.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace engine {

namespace {
struct Installed {
    std::unique_ptr<RemoteConfigService> remoteConfig = std::make_unique<LocalRemoteConfig>();
    std::unique_ptr<AnalyticsService> analytics =
        std::make_unique<LocalAnalytics>("analytics", LocalAnalytics::Booleans::AsText);
    std::unique_ptr<SocialNetworkService> social = std::make_unique<LocalSocialNetwork>();
    std::unique_ptr<RewardedVideoService> ads = std::make_unique<SimulatedAdNetwork>();
    std::unique_ptr<CrashReportingService> crashReporting = std::make_unique<LocalCrashReporting>();
};
// Built on the first call, so the default services exist before any setter replaces one of them.
Installed& State() {
    static Installed installed;
    return installed;
}
int s_generation = 0;
}  // namespace

RemoteConfigService& Services::remoteConfig() {
    return *State().remoteConfig;
}
AnalyticsService& Services::analytics() {
    return *State().analytics;
}
RewardedVideoService& Services::ads() {
    return *State().ads;
}
CrashReportingService& Services::crashReporting() {
    return *State().crashReporting;
}

SocialNetworkService& Services::social() {
    return *State().social;
}

void Services::SetRemoteConfig(std::unique_ptr<RemoteConfigService> s) {
    State().remoteConfig = std::move(s);
    ++s_generation;
}
void Services::SetAnalytics(std::unique_ptr<AnalyticsService> s) {
    State().analytics = std::move(s);
    ++s_generation;
}
void Services::SetSocial(std::unique_ptr<SocialNetworkService> s) {
    State().social = std::move(s);
    ++s_generation;
}

void Services::SetAds(std::unique_ptr<RewardedVideoService> s) {
    State().ads = std::move(s);
    ++s_generation;
}

void Services::SetCrashReporting(std::unique_ptr<CrashReportingService> s) {
    State().crashReporting = std::move(s);
    ++s_generation;
}

void Services::Reset() {
    // The new set is complete before the old services are destroyed by the assignment, and the log
    // closes only after that.
    State() = Installed{};
    EventLog::Close();
    ++s_generation;
}

int Services::generation() {
    return s_generation;
}

}  // namespace engine

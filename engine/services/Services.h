#pragma once
// The outside services a run talks to. Each is an interface; a run installs the local
// implementations, and tests may install their own.

#include <memory>

#include "engine/services/Analytics.h"
#include "engine/services/CrashReporting.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/SocialNetwork.h"

namespace engine {

class Services {
public:
    static RemoteConfigService& remoteConfig();
    static AnalyticsService& analytics();
    static SocialNetworkService& social();
    static RewardedVideoService& ads();
    static CrashReportingService& crashReporting();

    static void SetRemoteConfig(std::unique_ptr<RemoteConfigService> service);
    static void SetAnalytics(std::unique_ptr<AnalyticsService> service);
    static void SetSocial(std::unique_ptr<SocialNetworkService> service);
    static void SetAds(std::unique_ptr<RewardedVideoService> service);
    static void SetCrashReporting(std::unique_ptr<CrashReportingService> service);
    /// Back to local services with no remote-configuration server and a closed event log.
    static void Reset();
    /// Changes whenever a service is replaced, so that what was registered with the old one
    /// can be registered again.
    static int generation();
};

}  // namespace engine

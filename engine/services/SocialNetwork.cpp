#include "engine/services/SocialNetwork.h"

#include "engine/core/MainThread.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/SdkCalls.h"

namespace engine {

void LocalSocialNetwork::Init(std::function<void()> onInitComplete,
                              std::function<void(bool)> onHideUnity) {
    RecordSdkCall("social", "Init");
    m_onHide = std::move(onHideUnity);
    bool succeeds = m_initSucceeds;
    MainThread::Post([this, succeeds, done = std::move(onInitComplete)] {
        m_initialized = succeeds;
        if (done) done();
    });
}

void LocalSocialNetwork::ActivateApp() {
    RecordSdkCall("social", "ActivateApp");
}

void LocalSocialNetwork::LogAppEvent(const std::string& name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    LocalAnalytics("social", LocalAnalytics::Booleans::AsJson).LogEvent(name, parameters);
}

void LocalSocialNetwork::SimulateHide(bool isGameShown) {
    if (m_onHide) m_onHide(isGameShown);
}

}  // namespace engine

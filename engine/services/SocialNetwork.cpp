/*
 * Stands in for a social-network SDK by recording calls in the event log. Init and GraphGet also
 * reply, through callbacks posted to the main thread instead of run inside the call. The hide
 * callback handed to Init is kept until SimulateHide runs it.
 */
#include "engine/services/SocialNetwork.h"

#include "engine/core/MainThread.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/SdkCalls.h"

namespace engine {

void LocalSocialNetwork::Init(std::function<void()> onInitComplete,
                              std::function<void(bool)> onHideUnity) {
    RecordSdkCall("social", "Init");
    m_onHide = std::move(onHideUnity);
    // Copied now, so the outcome is fixed at the call even if the setting changes before the
    // posted callback runs.
    bool succeeds = m_initSucceeds;
    MainThread::Post([this, succeeds, done = std::move(onInitComplete)] {
        // Stored before the completion runs, so the completion can already see the result; it runs
        // on failure as well.
        m_initialized = succeeds;
        if (done) done();
    });
}

void LocalSocialNetwork::ActivateApp() {
    RecordSdkCall("social", "ActivateApp");
}

void LocalSocialNetwork::LogAppEvent(const std::string& name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    // A temporary logger is enough here; it files the event under "social", with booleans as JSON,
    // unlike the main analytics service, which writes them as text.
    LocalAnalytics("social", LocalAnalytics::Booleans::AsJson).LogEvent(name, parameters);
}

void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions) {
    RecordSdkCall("social", "LogInWithReadPermissions", {{"permissions", permissions}});
}

void LocalSocialNetwork::LogOut() {
    RecordSdkCall("social", "LogOut");
}

void LocalSocialNetwork::ShareLink(const std::string& link, const std::string& title,
                                   const std::string& description, const std::string& picture) {
    RecordSdkCall(
        "social", "ShareLink",
        {{"link", link}, {"title", title}, {"description", description}, {"picture", picture}});
}

void LocalSocialNetwork::AppRequest(const std::string& message, const std::string& title) {
    RecordSdkCall("social", "AppRequest", {{"message", message}, {"title", title}});
}

void LocalSocialNetwork::AppInvite(const std::string& link) {
    RecordSdkCall("social", "AppInvite", {{"link", link}});
}

void LocalSocialNetwork::GraphGet(const std::string& query,
                                  std::function<void(const std::string&)> onResult) {
    RecordSdkCall("social", "API", {{"query", query}, {"method", "GET"}});
    // The match is exact: "/me/friends" gets the configured answer, while "/me" gets an empty JSON
    // object.
    std::string answer = query == "/me/friends" ? friendsAnswer : "{}";
    MainThread::Post([answer, done = std::move(onResult)] {
        if (done) done(answer);
    });
}

void LocalSocialNetwork::SimulateHide(bool isGameShown) {
    // Does nothing until Init has supplied a callback.
    if (m_onHide) m_onHide(isGameShown);
}

}  // namespace engine

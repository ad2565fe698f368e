#include "engine/services/CrashReporting.h"

#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/services/SdkCalls.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

LocalCrashReporting::~LocalCrashReporting() {
    *m_alive = false;
    WaitForChecks();
}

void LocalCrashReporting::WaitForChecks() {
    for (std::thread& t : m_checks)
        if (t.joinable()) t.join();
    m_checks.clear();
}

void LocalCrashReporting::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> answer) {
    RecordSdkCall("crash_reporting", "CheckAndFixDependenciesAsync");
    m_checks.emplace_back([status = m_status, answer = std::move(answer)] { answer(status); });
}

void LocalCrashReporting::OnTokenReceived(std::function<void(const std::string&)> handler) {
    // A token made up of the game's random numbers, so runs stay the same; handed over on
    // the main thread, as the push service would.
    MainThread::Post([alive = m_alive, handler = std::move(handler)] {
        if (!*alive) return;
        static const char* const hex = "0123456789abcdef";
        std::string token;
        for (int i = 0; i < 32; ++i) token += hex[Random::Range(0, 16)];
        handler(token);
    });
}

void LocalCrashReporting::OnMessageReceived(std::function<void(const std::string&)> handler) {
    std::lock_guard guard(m_lock);
    m_messageHandlers.push_back(std::move(handler));
}

void LocalCrashReporting::SendMessage(const std::string& from) {
    std::vector<std::function<void(const std::string&)>> handlers;
    {
        std::lock_guard guard(m_lock);
        handlers = m_messageHandlers;
    }
    for (auto& handler : handlers) handler(from);
}

}  // namespace engine

/*
 * Runs the platform check and the push-message events on this machine. A check's answer runs on a
 * worker, and a main-thread callback at a fixed later time joins that worker before it delivers
 * tokens, so handlers subscribed by the answer are already listed. The handler lists and the count
 * of running checks are shared between threads under m_lock; handlers are called after it is
 * released.
 */
#include "engine/services/CrashReporting.h"

#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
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
    // Reached only by a value outside the enum.
    return "UnavailableOther";
}

LocalCrashReporting::~LocalCrashReporting() {
    *m_alive = false;
    // An answer may still be calling into this object, so its thread must end before the members
    // go.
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
    {
        std::lock_guard guard(m_lock);
        // Counted before the thread starts, so that an answer calling OnTokenReceived finds a
        // check running and leaves delivery to the timed callback.
        ++m_checksInFlight;
    }
    m_checks.push_back(
        StartWorker([status = m_status, answer = std::move(answer)] { answer(status); }));
    MainThread::PostAt(Time::realtimeSinceStartup + kLatencySeconds, [this, alive = m_alive] {
        if (!*alive) return;
        WaitForChecks();  // the answer, and what it subscribed, is complete now
        {
            std::lock_guard guard(m_lock);
            --m_checksInFlight;
        }
        DeliverTokens();
    });
}

void LocalCrashReporting::OnTokenReceived(std::function<void(const std::string&)> handler) {
    bool checking;
    {
        std::lock_guard guard(m_lock);
        m_tokenHandlers.push_back(std::move(handler));
        checking = m_checksInFlight > 0;
    }
    // Outside a check, the push service answers on the next frame.
    if (!checking)
        MainThread::Post([this, alive = m_alive] {
            if (*alive) DeliverTokens();
        });
}

void LocalCrashReporting::DeliverTokens() {
    std::vector<std::function<void(const std::string&)>> handlers;
    {
        std::lock_guard guard(m_lock);
        // Swapping empties the list, so each subscription gets one token, and a handler may
        // subscribe again without locking m_lock twice.
        handlers.swap(m_tokenHandlers);
    }
    for (auto& handler : handlers) {
        // Made of the game's random numbers, so runs stay the same.
        static const char* const hex = "0123456789abcdef";
        std::string token;
        for (int i = 0; i < 32; ++i) token += hex[Random::Range(0, 16)];
        handler(token);
    }
}

void LocalCrashReporting::OnMessageReceived(std::function<void(const std::string&)> handler) {
    std::lock_guard guard(m_lock);
    m_messageHandlers.push_back(std::move(handler));
}

void LocalCrashReporting::SendMessage(const std::string& from) {
    std::vector<std::function<void(const std::string&)>> handlers;
    {
        std::lock_guard guard(m_lock);
        // Copied, not swapped: message handlers stay subscribed for later messages.
        handlers = m_messageHandlers;
    }
    for (auto& handler : handlers) handler(from);
}

}  // namespace engine

#include "game/services/CrashlyticsInit.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace leverleap {

void CrashlyticsInit::Start() {
    engine::Services::crashReporting().CheckAndFixDependenciesAsync(
        [](engine::DependencyStatus status) {
            // A worker thread of the services: touch nothing of the game here.
            if (status == engine::DependencyStatus::Available) {
                engine::CrashReportingService& services = engine::Services::crashReporting();
                services.OnTokenReceived(OnTokenReceived);
                services.OnMessageReceived(OnMessageReceived);
            } else {
                engine::Log::Error(
                    std::string("Could not resolve all dependencies of the services: ") +
                    engine::DependencyStatusName(status));
            }
        });
}

void CrashlyticsInit::OnTokenReceived(const std::string&) {
    // The token identifies the device to the push service: it stays out of the log.
    engine::Log::Debug("Received a registration token");
}

void CrashlyticsInit::OnMessageReceived(const std::string& from) {
    engine::Log::Debug("Received a new message from: " + from);
}

}  // namespace leverleap

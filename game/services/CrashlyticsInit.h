#pragma once
// Starts crash reporting and push messaging on the home scene's first frame.

#include <string>

#include "engine/core/Component.h"

namespace leverleap {

class CrashlyticsInit : public engine::Component {
public:
    /// Asks the services to check their dependencies; when they are available, subscribes
    /// to push tokens and messages (on the services' worker thread: only that and logging).
    void Start() override;

    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const std::string& from);
};

}  // namespace leverleap

/*
 * Turns each outside-service call into one event-log entry under the "sdk" sink, arguments
 * included.
 */
#include "engine/services/SdkCalls.h"

#include "engine/services/EventLog.h"

namespace engine {

void RecordSdkCall(const std::string& service, const std::string& call,
                   nlohmann::ordered_json args) {
    EventLog::Append("sdk", {{"service", service}, {"call", call}, {"args", std::move(args)}});
}

}  // namespace engine

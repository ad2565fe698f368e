#pragma once
// The stand-in SDKs of this machine do their job by leaving a record: every call, with its
// arguments, becomes a line {"sink": "sdk", "service", "call", "args"} of the event log.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

/// Records one call to an outside service.
void RecordSdkCall(const std::string& service, const std::string& call,
                   nlohmann::ordered_json args = nlohmann::ordered_json::object());

}  // namespace engine

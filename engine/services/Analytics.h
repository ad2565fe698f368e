#pragma once
// Analytics as the game sees it: named events with typed parameters, and user properties.
// The social network's app-event log has the same shape.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string, bool> value;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace engine

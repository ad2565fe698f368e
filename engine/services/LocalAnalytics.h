#pragma once
// Analytics on this machine: every event and user property becomes a line of the event log
// under its sink's name ("analytics", "social").

#include "engine/services/Analytics.h"

namespace engine {

class LocalAnalytics : public AnalyticsService {
public:
    /// How a boolean parameter is written: the analytics service takes only numbers and
    /// texts, so its booleans arrive as "True"/"False"; the social network keeps booleans.
    enum class Booleans { AsText, AsJson };

    LocalAnalytics(std::string sink, Booleans booleans)
        : m_sink(std::move(sink)), m_booleans(booleans) {}

    /// {"event": name, "params": {...}}
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;
    /// {"user_property": name, "value": value}
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    std::string m_sink;
    Booleans m_booleans;
};

}  // namespace engine

/*
 * Shapes each event or user property into the fields of one event-log line, with an event's
 * parameters gathered in a nested object.
 */
#include "engine/services/LocalAnalytics.h"

#include "engine/services/EventLog.h"

namespace engine {

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<AnalyticsParameter>& parameters) {
    // Made an object from the start, so an event without parameters logs {} and not null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, bool>) {
                    if (m_booleans == Booleans::AsText)
                        params[p.name] = v ? "True" : "False";
                    else
                        params[p.name] = v;
                } else {
                    // Integers, doubles and texts keep their JSON type; a repeated name overwrites
                    // the earlier value.
                    params[p.name] = v;
                }
            },
            p.value);
    }
    EventLog::Append(m_sink, {{"event", name}, {"params", std::move(params)}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    EventLog::Append(m_sink, {{"user_property", name}, {"value", value}});
}

}  // namespace engine

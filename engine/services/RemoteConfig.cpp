/*
 * Reads a configuration value as either of its two kinds, converting when it is stored as the
 * other.
 */
#include "engine/services/RemoteConfig.h"

#include <charconv>

namespace engine {

int64_t ConfigValue::LongValue() const {
    if (const int64_t* n = std::get_if<int64_t>(&m_value)) return *n;
    const std::string& text = std::get<std::string>(m_value);
    int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Both conditions matter: "12a" parses as 12 but stops early, so it gives 0.
    return ec == std::errc() && end == text.data() + text.size() ? n : 0;
}

std::string ConfigValue::StringValue() const {
    if (const int64_t* n = std::get_if<int64_t>(&m_value)) return std::to_string(*n);
    return std::get<std::string>(m_value);
}

}  // namespace engine

/*
 * Checks a raw number before it becomes a setting kind, and gives each kind its name for messages.
 */
#include "engine/store/SettingValue.h"

namespace engine {

std::optional<SettingKind> SettingKindFromNumber(int64_t number) {
    // Compared at 64 bits before the cast, so 4294967296 is refused and not cut down to 0, an Int.
    // A kind added after Vector2 must move this bound.
    if (number < 0 || number > static_cast<int>(SettingKind::Vector2)) return std::nullopt;
    return static_cast<SettingKind>(number);
}

std::string_view SettingKindName(SettingKind kind) {
    switch (kind) {
        case SettingKind::Int:
            return "int";
        case SettingKind::Float:
            return "float";
        case SettingKind::String:
            return "string";
        case SettingKind::Bool:
            return "bool";
        case SettingKind::IntArray:
            return "int array";
        case SettingKind::StringArray:
            return "string array";
        case SettingKind::BoolArray:
            return "bool array";
        case SettingKind::Vector2:
            return "2D vector";
    }
    return "unknown";
}

}  // namespace engine

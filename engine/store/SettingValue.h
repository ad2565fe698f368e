#pragma once
// One stored setting: its kind and its value. The kind is kept with the value so that a
// dump of the profile can show arrays and vectors decoded rather than as their encoding.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The numbers are written to the profile file: never renumber them.
enum class SettingKind : int {
    Int = 0,
    Float = 1,
    String = 2,
    Bool = 3,  // an int that holds 1 or 0
    IntArray = 4,
    StringArray = 5,
    BoolArray = 6,
    Vector2 = 7,
};

struct SettingValue {
    SettingKind kind = SettingKind::Int;
    int32_t intValue = 0;  // Int and Bool
    float floatValue = 0;  // Float
    std::string text;      // String, and the encoding of arrays and vectors

    static SettingValue Int(int32_t v) { return {SettingKind::Int, v, 0, {}}; }
    static SettingValue Float(float v) { return {SettingKind::Float, 0, v, {}}; }
    static SettingValue String(std::string v) { return {SettingKind::String, 0, 0, std::move(v)}; }
    static SettingValue Encoded(SettingKind kind, std::string v) {
        return {kind, 0, 0, std::move(v)};
    }

    /// True for the kinds whose value sits in intValue.
    bool isInteger() const { return kind == SettingKind::Int || kind == SettingKind::Bool; }
    /// True for the kinds whose value sits in text.
    bool isText() const { return !isInteger() && kind != SettingKind::Float; }
    bool operator==(const SettingValue&) const = default;
};

/// Every stored setting by key, in key order.
using SettingsMap = std::map<std::string, SettingValue, std::less<>>;

/// The kind a number read back from the profile file stands for; nullopt for a number no
/// build has written.
std::optional<SettingKind> SettingKindFromNumber(int64_t number);
/// "int", "float", "string", "bool", "int array", ...: for log lines.
std::string_view SettingKindName(SettingKind kind);

}  // namespace engine

#pragma once
// Arrays, bools and 2D vectors kept under one stored key each, on top of SettingsStore. The
// kind goes with the value, so a state dump shows them decoded, and every value reads back
// exactly as it was written.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct SettingsArray {
    /// A missing key, or one holding another kind or an encoding that does not decode
    /// (with a warning), reads as an empty array.
    static std::vector<int> GetIntArray(std::string_view key);
    static void SetIntArray(std::string_view key, const std::vector<int>& values);
    static std::vector<std::string> GetStringArray(std::string_view key);
    static void SetStringArray(std::string_view key, const std::vector<std::string>& values);
    static std::vector<bool> GetBoolArray(std::string_view key);
    static void SetBoolArray(std::string_view key, const std::vector<bool>& values);

    /// Kept as the integer 1 or 0; true only for 1, defaultValue when missing.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    /// defaultValue when missing or undecodable.
    static Vec2 GetVector2(std::string_view key, Vec2 defaultValue = {});
    static void SetVector2(std::string_view key, Vec2 value);
};

}  // namespace engine

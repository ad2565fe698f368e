#pragma once
// How arrays and 2D vectors are written inside one stored text, and read back exactly.
// Numbers are written without the locale ("1.5" everywhere), strings with their length in
// front so that any byte, commas and colons included, survives.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/store/SettingValue.h"

namespace engine {

struct ArrayCodec {
    /// "1,-2,3"; an empty array is "".
    static std::string EncodeInts(const std::vector<int>& values);
    /// nullopt when the text is not such a list of 32-bit integers.
    static std::optional<std::vector<int>> DecodeInts(std::string_view text);
    /// "1,0,1".
    static std::string EncodeBools(const std::vector<bool>& values);
    /// nullopt unless every element is 0 or 1.
    static std::optional<std::vector<bool>> DecodeBools(std::string_view text);
    /// Each element as <byte count>:<bytes>, "3:abc0:" for {"abc", ""}.
    static std::string EncodeStrings(const std::vector<std::string>& values);
    static std::optional<std::vector<std::string>> DecodeStrings(std::string_view text);
    /// "x,y", each the shortest text that reads back as the same float.
    static std::string EncodeVector2(Vec2 v);
    static std::optional<Vec2> DecodeVector2(std::string_view text);

    /// A stored value as JSON, arrays and vectors decoded ({"x":..,"y":..} for a vector).
    /// A value whose encoding does not decode comes out as {"undecodable": text}.
    /// Text bytes that are not UTF-8 are shown as U+FFFD, so that the JSON can be written.
    static nlohmann::json ToJson(const SettingValue& value);
    /// The text with every byte sequence that is not UTF-8 replaced by U+FFFD.
    static std::string ValidText(const std::string& text);
};

}  // namespace engine

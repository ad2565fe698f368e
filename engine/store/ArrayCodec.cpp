/*
 * Turns lists and float pairs into one text and back, and shows a stored value as JSON. Decoding
 * is strict: number, flag and vector texts are split at commas and each part must parse whole,
 * string lists are walked by their length prefixes, and one bad element gives nullopt for the
 * whole text. ToJson picks the decoder by kind and marks what it refuses as undecodable. No state
 * is kept between calls.
 */
#include "engine/store/ArrayCodec.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // from_chars stops at the first character it cannot use, so only the ptr check refuses "12x".
    // An empty part, a leading space or plus sign, and a number too large for T fail through ec.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits "a,b,c" into its parts; "" has none.
std::vector<std::string_view> SplitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    // An empty part is kept: "1,,2" gives three parts and "1," gives two. The decoders then refuse
    // the empty one, so a stray comma fails the whole text.
    for (;;) {
        size_t comma = text.find(',', start);
        parts.push_back(
            text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

std::string FloatText(float v) {
    // to_chars writes no terminating zero, so the string is built from the range up to ptr. The
    // shortest form of a float, such as -1.1754944e-38, fits well within the buffer.
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

// JSON has no infinities or NaN: those are shown as text rather than lost as null.
nlohmann::json FloatJson(float v) {
    if (std::isfinite(v)) return v;
    return FloatText(v);
}

}  // namespace

// The dump swaps the bad bytes while quoting and escaping the text; parsing it again undoes the
// quotes and escapes and leaves only the swap.
std::string ArrayCodec::ValidText(const std::string& text) {
    // A profile edited by hand may hold any bytes; JSON text must be UTF-8.
    return nlohmann::json::parse(
               nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
        .get<std::string>();
}

std::string ArrayCodec::EncodeInts(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

std::optional<std::vector<int>> ArrayCodec::DecodeInts(std::string_view text) {
    std::vector<int> values;
    for (std::string_view part : SplitCommas(text)) {
        int v = 0;
        if (!ParseNumber(part, v)) return std::nullopt;
        values.push_back(v);
    }
    return values;
}

std::string ArrayCodec::EncodeBools(const std::vector<bool>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += ',';
        text += values[i] ? '1' : '0';
    }
    return text;
}

std::optional<std::vector<bool>> ArrayCodec::DecodeBools(std::string_view text) {
    std::vector<bool> values;
    for (std::string_view part : SplitCommas(text)) {
        if (part != "0" && part != "1") return std::nullopt;
        values.push_back(part == "1");
    }
    return values;
}

std::string ArrayCodec::EncodeStrings(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& v : values) {
        text += std::to_string(v.size());
        text += ':';
        text += v;
    }
    return text;
}

std::optional<std::vector<std::string>> ArrayCodec::DecodeStrings(std::string_view text) {
    std::vector<std::string> values;
    while (!text.empty()) {
        // "3:abc0:" has its colon at 1 and length 3, with 7 - 1 - 1 = 5 bytes left, so "abc" is
        // taken and "0:" remains, which gives "". The length is compared with the bytes left
        // rather than added to the colon's place, since a huge length could wrap the sum.
        size_t colon = text.find(':');
        size_t length = 0;
        if (colon == std::string_view::npos || !ParseNumber(text.substr(0, colon), length) ||
            length > text.size() - colon - 1)
            return std::nullopt;
        values.emplace_back(text.substr(colon + 1, length));
        text.remove_prefix(colon + 1 + length);
    }
    return values;
}

std::string ArrayCodec::EncodeVector2(Vec2 v) {
    return FloatText(v.x) + "," + FloatText(v.y);
}

std::optional<Vec2> ArrayCodec::DecodeVector2(std::string_view text) {
    auto parts = SplitCommas(text);
    Vec2 v;
    // The count is tested first, so parts[0] and parts[1] are read only when both exist.
    if (parts.size() != 2 || !ParseNumber(parts[0], v.x) || !ParseNumber(parts[1], v.y))
        return std::nullopt;
    return v;
}

nlohmann::json ArrayCodec::ToJson(const SettingValue& value) {
    auto undecodable = [&] { return nlohmann::json{{"undecodable", ValidText(value.text)}}; };
    switch (value.kind) {
        case SettingKind::Int:
            return value.intValue;
        case SettingKind::Bool:
            // Any integer but 1 shows as false, just as GetBool reads it.
            return value.intValue == 1;
        case SettingKind::Float:
            return FloatJson(value.floatValue);
        case SettingKind::String:
            return ValidText(value.text);
        case SettingKind::IntArray: {
            auto v = DecodeInts(value.text);
            return v ? nlohmann::json(*v) : undecodable();
        }
        case SettingKind::BoolArray: {
            auto v = DecodeBools(value.text);
            if (!v) return undecodable();
            nlohmann::json array = nlohmann::json::array();
            for (bool b : *v) array.push_back(b);
            return array;
        }
        case SettingKind::StringArray: {
            auto v = DecodeStrings(value.text);
            if (!v) return undecodable();
            nlohmann::json array = nlohmann::json::array();
            // The bytes are replaced after decoding, element by element. U+FFFD takes three bytes,
            // so replacing them in the encoded text could put the length prefixes out of step.
            for (const std::string& text : *v) array.push_back(ValidText(text));
            return array;
        }
        case SettingKind::Vector2: {
            auto v = DecodeVector2(value.text);
            return v ? nlohmann::json{{"x", FloatJson(v->x)}, {"y", FloatJson(v->y)}}
                     : undecodable();
        }
    }
    // Reached only by a kind outside the enumerators, since each case above returns.
    return undecodable();
}

}  // namespace engine

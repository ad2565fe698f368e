/*
 * Keeps each array, bool or vector as a single SettingValue in SettingsStore. The array and vector
 * setters encode through ArrayCodec and tag the text with its kind; their getters go through Read,
 * which decodes only when the kind matches, and fall back to an empty array or the caller's
 * default. Bools skip the codec and sit in intValue.
 */
#include "engine/store/SettingsArray.h"

#include "engine/core/Log.h"
#include "engine/store/ArrayCodec.h"
#include "engine/store/SettingsStore.h"

namespace engine {

namespace {

// Decodes the text under key when it holds that kind. A value of the right kind that does
// not decode is a broken profile entry: say so, and read the default, leaving it stored.
template <class T, class Decode>
std::optional<T> Read(std::string_view key, SettingKind kind, Decode decode) {
    const SettingValue* v = SettingsStore::Find(key);
    // The kind must match because the encodings overlap: "1,0" would decode as ints, as bools and
    // as a vector. A missing key or another kind gives the default without a warning.
    if (!v || v->kind != kind) return std::nullopt;
    auto decoded = decode(v->text);
    // Nothing is written back here, so the warning comes again at each read while the entry stays
    // as it is.
    if (!decoded)
        Log::Warning("settings: '" + std::string(key) + "' does not hold a readable " +
                     std::string(SettingKindName(kind)) + "; read as the default");
    return decoded;
}

}  // namespace

// An array stored empty and a missing key both come back empty, so a caller cannot tell them
// apart.
std::vector<int> SettingsArray::GetIntArray(std::string_view key) {
    return Read<std::vector<int>>(key, SettingKind::IntArray, ArrayCodec::DecodeInts)
        .value_or(std::vector<int>{});
}

void SettingsArray::SetIntArray(std::string_view key, const std::vector<int>& values) {
    SettingsStore::Set(
        key, SettingValue::Encoded(SettingKind::IntArray, ArrayCodec::EncodeInts(values)));
}

std::vector<std::string> SettingsArray::GetStringArray(std::string_view key) {
    return Read<std::vector<std::string>>(key, SettingKind::StringArray, ArrayCodec::DecodeStrings)
        .value_or(std::vector<std::string>{});
}

void SettingsArray::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    SettingsStore::Set(
        key, SettingValue::Encoded(SettingKind::StringArray, ArrayCodec::EncodeStrings(values)));
}

std::vector<bool> SettingsArray::GetBoolArray(std::string_view key) {
    return Read<std::vector<bool>>(key, SettingKind::BoolArray, ArrayCodec::DecodeBools)
        .value_or(std::vector<bool>{});
}

void SettingsArray::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    SettingsStore::Set(
        key, SettingValue::Encoded(SettingKind::BoolArray, ArrayCodec::EncodeBools(values)));
}

bool SettingsArray::GetBool(std::string_view key, bool defaultValue) {
    const SettingValue* v = SettingsStore::Find(key);
    // An Int entry is accepted as well as a Bool one. A stored 2 gives false, not defaultValue,
    // which is only for a missing key or a kind not held in intValue.
    if (!v || !v->isInteger()) return defaultValue;
    return v->intValue == 1;
}

void SettingsArray::SetBool(std::string_view key, bool value) {
    SettingsStore::Set(key, {SettingKind::Bool, value ? 1 : 0, 0, {}});
}

Vec2 SettingsArray::GetVector2(std::string_view key, Vec2 defaultValue) {
    // One unreadable coordinate gives defaultValue for both; the two are never mixed.
    return Read<Vec2>(key, SettingKind::Vector2, ArrayCodec::DecodeVector2).value_or(defaultValue);
}

void SettingsArray::SetVector2(std::string_view key, Vec2 value) {
    SettingsStore::Set(
        key, SettingValue::Encoded(SettingKind::Vector2, ArrayCodec::EncodeVector2(value)));
}

}  // namespace engine

#pragma once
// Arrays and vectors are stored as text, and a profile may hold any text after damage or a
// hand edit: every decoder accepts or refuses any bytes without a crash, and whatever it
// accepts encodes back to text that decodes to the same values.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/store/ArrayCodec.h"
#include "engine/store/SettingsArray.h"
#include "engine/store/SettingsStore.h"
#include "fuzz/FuzzSupport.h"

namespace leverleap::fuzz::detail {

inline bool SameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace leverleap::fuzz::detail

namespace leverleap::fuzz {

inline int FuzzArrayCodec(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (auto ints = engine::ArrayCodec::DecodeInts(text))
        if (engine::ArrayCodec::DecodeInts(engine::ArrayCodec::EncodeInts(*ints)) != *ints)
            Broken();
    if (auto bools = engine::ArrayCodec::DecodeBools(text))
        if (engine::ArrayCodec::DecodeBools(engine::ArrayCodec::EncodeBools(*bools)) != *bools)
            Broken();
    if (auto strings = engine::ArrayCodec::DecodeStrings(text))
        if (engine::ArrayCodec::DecodeStrings(engine::ArrayCodec::EncodeStrings(*strings)) !=
            *strings)
            Broken();
    if (auto v = engine::ArrayCodec::DecodeVector2(text)) {
        auto again = engine::ArrayCodec::DecodeVector2(engine::ArrayCodec::EncodeVector2(*v));
        if (!again || !detail::SameFloat(again->x, v->x) || !detail::SameFloat(again->y, v->y))
            Broken();
    }

    // The same text stored under every kind, as a damaged profile could hold it, read back
    // through the array helper and written out as a state dump.
    for (auto kind : {engine::SettingKind::Int, engine::SettingKind::Float,
                      engine::SettingKind::String, engine::SettingKind::Bool,
                      engine::SettingKind::IntArray, engine::SettingKind::StringArray,
                      engine::SettingKind::BoolArray, engine::SettingKind::Vector2}) {
        engine::SettingValue value;
        value.kind = kind;
        value.text = text;
        engine::SettingsStore::Set("k", value);
        engine::SettingsArray::GetIntArray("k");
        engine::SettingsArray::GetBoolArray("k");
        engine::SettingsArray::GetStringArray("k");
        engine::SettingsArray::GetVector2("k");
        engine::SettingsArray::GetBool("k");
        engine::SettingsStore::ToJson().dump();
    }
    engine::SettingsStore::Reset();
    return 0;
}

}  // namespace leverleap::fuzz

#pragma once
// Stored date-time texts can be anything after a damaged profile: parsing never crashes, and
// what it accepts is written back in a form that parses to the same moment.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "fuzz/FuzzSupport.h"

namespace leverleap::fuzz {

inline int FuzzDateTime(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto when = engine::DateTime::Parse(text);
    if (!when) return 0;
    auto again = engine::DateTime::Parse(when->ToIso());
    if (!again || again->ToIso() != when->ToIso()) Broken();
    engine::SecondsBetween(*when, *again);
    when->AddSeconds(1e9).AddDays(-400);
    return 0;
}

}  // namespace leverleap::fuzz

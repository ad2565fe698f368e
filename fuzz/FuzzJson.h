#pragma once
// Every content file, stored value and server answer goes through ParseJson: whatever it
// accepts must also survive being copied, compared and written out, which recurse.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "fuzz/FuzzSupport.h"

namespace leverleap::fuzz {

inline int FuzzJson(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto json = engine::ParseJson(text, &error);
    if (!json) return 0;
    nlohmann::json copy = *json;
    if (copy != *json) Broken();
    std::string out = copy.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!engine::ParseJson(out)) Broken();  // what we write, we can read back
    return 0;
}

}  // namespace leverleap::fuzz

// Every content file, stored value and server answer goes through ParseJson: whatever it
// accepts must also survive being copied, compared and written out, which recurse.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto json = engine::ParseJson(text, &error);
    if (!json) return 0;
    nlohmann::json copy = *json;
    if (copy != *json) __builtin_trap();
    std::string out = copy.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!engine::ParseJson(out)) __builtin_trap();  // what we write, we can read back
    return 0;
}

// Script files come from users: any bytes must parse or be refused with a reason.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = leverleap::ParseScript(text, "fuzz.jsonl", error);
    if (!script && error.rfind("fuzz.jsonl:", 0) != 0) __builtin_trap();  // a reason names the line
    return 0;
}

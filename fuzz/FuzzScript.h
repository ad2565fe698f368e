#pragma once
// Script files come from users: any bytes must parse or be refused with a reason.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Script.h"
#include "fuzz/FuzzSupport.h"

namespace leverleap::fuzz {

inline int FuzzScript(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = ParseScript(text, "fuzz.jsonl", error);
    if (!script && error.rfind("fuzz.jsonl:", 0) != 0) Broken();  // a reason names the line
    return 0;
}

}  // namespace leverleap::fuzz

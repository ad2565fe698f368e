#pragma once
// What the fuzz targets share: a content folder of their own to write inputs into, and a
// log that swallows the error lines bad input is expected to produce.

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace leverleap::fuzz {

/// The content root every target reads from, made once per process.
inline const std::filesystem::path& ContentRoot() {
    static const std::filesystem::path root = [] {
        char pattern[] = "/tmp/leverleap-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        std::filesystem::path dir = made ? made : "/tmp/leverleap-fuzz";
        // Gone when the process ends; kept in a plain array, which outlives every static.
        static char kept[sizeof pattern];
        std::snprintf(kept, sizeof kept, "%s", dir.c_str());
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(kept, ec);
        });
        std::filesystem::create_directories(dir / "JSON");
        std::filesystem::create_directories(dir / "Level");
        engine::Resources::SetRoot(dir);
        // Bad input must be refused with a line, not crash; the lines themselves are noise.
        engine::Log::SetSink([](const engine::LogLine&) {});
        return dir;
    }();
    return root;
}

/// Writes bytes as the resource name + ".json" under the content root.
inline void WriteResource(std::string_view name, std::string_view bytes) {
    std::ofstream out(ContentRoot() / (std::string(name) + ".json"),
                      std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// What happens when a property a target checks does not hold: a deliberate crash under the
/// fuzzer, so that it keeps the input; the regression suite throws instead.
inline void (*onBroken)() = [] { __builtin_trap(); };

[[noreturn]] inline void Broken() {
    onBroken();
    __builtin_trap();  // onBroken returned
}

}  // namespace leverleap::fuzz

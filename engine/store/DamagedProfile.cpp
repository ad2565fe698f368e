#include "engine/store/DamagedProfile.h"

#include <cstdio>

#include "engine/core/Clock.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Stamp() {
    DateTime t = Clock::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

bool Taken(const fs::path& name) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(name.string() + suffix, ec) || ec) return true;
    return false;
}

}  // namespace

std::optional<fs::path> DamagedProfile::SetAside(const fs::path& file, std::string& error) {
    const std::string base = file.string() + ".damaged-" + Stamp();
    fs::path aside = base;
    for (int n = 2; Taken(aside); ++n) aside = base + "-" + std::to_string(n);
    // The main file goes last: should a rename fail, the profile is not reopened, and every
    // file still sits under one of the two names.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        fs::path from = file.string() + suffix;
        std::error_code ec;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, aside.string() + suffix, ec);
        if (ec) {
            error = from.string() + ": cannot be moved aside: " + ec.message();
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace engine

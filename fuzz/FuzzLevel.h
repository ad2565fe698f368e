#pragma once
// Level layouts and the level map's limits come from content files: any bytes give a layout
// whose every number is finite and in range, or a one-line reason.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "fuzz/FuzzSupport.h"
#include "game/level/DataLevel.h"
#include "game/level/LevelLayout.h"

namespace leverleap::fuzz::detail {

inline bool InRange(float v, float limit) {
    return std::isfinite(v) && std::fabs(v) <= limit;
}

}  // namespace leverleap::fuzz::detail

namespace leverleap::fuzz {

inline int FuzzLevel(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::ContentRoot();

    std::string error;
    if (auto json = engine::ParseJson(text, &error)) {
        auto level = ReadLevelDef(*json, &error);
        if (!level && error.empty()) fuzz::Broken();  // a refusal always says why
        if (level) {
            if (level->levers.empty() || !level->levers.front().first) fuzz::Broken();
            for (const LeverDef& l : level->levers)
                if (!detail::InRange(l.x, 1e4f) || !detail::InRange(l.y, 1e4f) ||
                    !(l.landWidth >= 0.5f) || !(l.dieWidth >= 0.5f) || !(l.thickness >= 0.05f))
                    fuzz::Broken();
            if (!detail::InRange(level->finish.x, 1e4f) || !detail::InRange(level->start.x, 1e4f))
                fuzz::Broken();
        }
    }

    // The same bytes as the shipped level file and as the map's limits, read by name.
    fuzz::WriteResource("Level/Level1", text);
    fuzz::WriteResource("DataLevel", text);
    error.clear();
    auto loaded = LoadLevelDef(1, &error);
    if (!loaded && error.empty()) fuzz::Broken();
    error.clear();
    auto limits = DataLevel::Load(&error);
    if (!limits && error.empty()) fuzz::Broken();
    if (limits && (limits->maxLevel < 1 || limits->maxIdBg < 1)) fuzz::Broken();
    return 0;
}

}  // namespace leverleap::fuzz

#pragma once
// A level layout as the content stores it ("Level/Level" + n): the lever units in order, the
// finish platform and the "start" marker, each a plain definition the prefab builders copy.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace leverleap {

/// One seesaw: a board resting on a pivot. x, y is the top of the pivot (the board's centre
/// line); the landing part is the left half, the "LeverDie" part where the weight falls the
/// right half.
struct LeverDef {
    float x = 0;
    float y = 0;
    float landWidth = 1.3f;
    float dieWidth = 1.1f;
    float thickness = 0.2f;
    /// The lever the hero stands on at the start is tagged "Lever0", the rest "Lever1".
    bool first = false;
};

/// The platform at the end; x, y is the centre of its top.
struct FinishDef {
    float x = 0;
    float y = 0;
    float width = 2.4f;
    float thickness = 0.3f;
};

/// Where the view starts: its left edge 0.7 left of the marker.
struct StartDef {
    float x = 0;
    float y = 0;
};

struct LevelDef {
    std::vector<LeverDef> levers;
    FinishDef finish;
    StartDef start;
};

/// Reads a layout; nullopt with *error set to one line naming what is wrong (a missing or
/// mistyped field, no lever, no first lever, a size out of range).
std::optional<LevelDef> ReadLevelDef(const nlohmann::json& json, std::string* error = nullptr);
/// Loads and reads the layout "Level/Level" + number.
std::optional<LevelDef> LoadLevelDef(int number, std::string* error = nullptr);

}  // namespace leverleap

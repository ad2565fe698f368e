#pragma once
// A level layout as the content stores it ("Level/Level" + n): the lever units in order, the
// finish platform, the "start" marker, the hazards and the gems, each a plain definition the
// prefab builders copy.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/hazards/Direction.h"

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

/// What a hazard is made of; the tag of its collider tells the hero's contacts how it kills.
enum class HazardKind {
    spike,  // "spike", solid: a knock-down on the spikes
    wood,   // "Wood", a trigger: a blow of wood
    box,    // "box", a trigger: a crate to the head, fatal
    stone,  // "stone", solid: a stone's blow
};

/// An obstacle standing in the level, or moving to and fro when it has a direction. x, y is
/// its centre (a spike row's: the middle of its base).
struct HazardDef {
    HazardKind kind = HazardKind::wood;
    float x = 0;
    float y = 0;
    float width = 0.6f;
    float height = 0.6f;
    Direction direction = Direction::stay;
    float speed = 0.5f;
    float distance = 0;
};

/// A gem the hero takes in flight; x, y is its centre.
struct GemDef {
    float x = 0;
    float y = 0;
};

/// A falling-rock pick-up: a small rock hanging in the air that pays gems when the hero
/// flies through it; x, y is its centre.
struct RockDef {
    float x = 0;
    float y = 0;
};

/// Where the hero's hop at the start lands: the first lever's pivot.
inline constexpr float kFirstLeverX = 0;
inline constexpr float kFirstLeverY = -1.5f;

struct LevelDef {
    std::vector<LeverDef> levers;
    FinishDef finish;
    StartDef start;
    std::vector<HazardDef> hazards;
    std::vector<GemDef> gems;
    std::vector<RockDef> rocks;
};

/// The collider tag of a hazard kind ("spike", "Wood", "box", "stone").
const char* HazardTag(HazardKind kind);

/// Reads a layout; nullopt with *error set to one line naming what is wrong (a missing or
/// mistyped field, no lever, no first lever, a first lever away from where the start hop
/// lands, a later lever over the first one, a size out of range, an unknown hazard kind or
/// direction).
std::optional<LevelDef> ReadLevelDef(const nlohmann::json& json, std::string* error = nullptr);
/// Loads and reads the layout "Level/Level" + number.
std::optional<LevelDef> LoadLevelDef(int number, std::string* error = nullptr);

}  // namespace leverleap

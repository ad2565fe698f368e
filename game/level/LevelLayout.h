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
    /// The pivot's top, across, in world units; ReadLevelDef reads it from the lever's "x"
    /// (lever 0: 0, where the start hop lands).
    float x = 0;
    /// The pivot's top, up, in world units; from the lever's "y" (lever 0: -1.5).
    float y = 0;
    /// The width of the landing half, left of the pivot, in world units; from the lever's
    /// "landWidth" (0.5..10), this default when it is absent.
    float landWidth = 1.3f;
    /// The width of the "LeverDie" half the weight falls on, right of the pivot, in world
    /// units; from the lever's "dieWidth" (0.5..10).
    float dieWidth = 1.1f;
    /// The board's thickness, in world units; from the lever's "thickness" (0.05..2).
    float thickness = 0.2f;
    /// The lever the hero stands on at the start is tagged "Lever0", the rest "Lever1".
    bool first = false;
};

/// The platform at the end; x, y is the centre of its top.
struct FinishDef {
    /// The centre of the platform's top, across, in world units; from the finish's "x".
    float x = 0;
    /// The centre of the platform's top, up, in world units; from the finish's "y".
    float y = 0;
    /// The platform's width, in world units; from the finish's "width" (0.5..20).
    float width = 2.4f;
    /// The platform's thickness, in world units; from the finish's "thickness" (0.05..2).
    float thickness = 0.3f;
};

/// Where the view starts: its left edge 0.7 left of the marker.
struct StartDef {
    /// The marker's place across, in world units: the first view's left edge is 0.7 left of
    /// it (GameController); from the start's "x".
    float x = 0;
    /// The marker's height, in world units; from the start's "y" (only the marker's place).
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
    /// What it is, hence its tag and looks; from the hazard's "kind" (spike, wood, box, stone).
    HazardKind kind = HazardKind::wood;
    /// Its centre across, in world units; from the hazard's "x".
    float x = 0;
    /// Its centre up (a spike row's: its base), in world units; from the hazard's "y".
    float y = 0;
    /// Its width, in world units; from the hazard's "width" (0.1..10).
    float width = 0.6f;
    /// Its height, in world units; from the hazard's "height" (0.1..10).
    float height = 0.6f;
    /// The way it first moves; stay (it stands still) unless its "move" has a "direction".
    Direction direction = Direction::stay;
    /// How fast it moves: the run's length times speed world units per second
    /// (BlockController::speed); from its move's "speed" (0..20).
    float speed = 0.5f;
    /// The length of its run, in world units; from its move's "distance" (0..50).
    float distance = 0;
};

/// A gem the hero takes in flight; x, y is its centre.
struct GemDef {
    /// Its centre across, in world units; from the gem's "x".
    float x = 0;
    /// Its centre up, in world units; from the gem's "y".
    float y = 0;
};

/// A falling-rock pick-up: a small rock hanging in the air that pays gems when the hero
/// flies through it; x, y is its centre.
struct RockDef {
    /// Its centre across, in world units; from the rock's "x".
    float x = 0;
    /// Its centre up, in world units; from the rock's "y".
    float y = 0;
};

/// Where the hero's hop at the start lands: the first lever's pivot.
inline constexpr float kFirstLeverX = 0;
inline constexpr float kFirstLeverY = -1.5f;

/// A whole layout, as ReadLevelDef reads it from a level file; BuildLevel builds it.
struct LevelDef {
    /// The levers in the file's order, at least one; lever 0 is the "first".
    std::vector<LeverDef> levers;
    /// The platform at the end; from the file's "finish".
    FinishDef finish;
    /// The view's start marker; from the file's "start".
    StartDef start;
    /// The obstacles in the file's order; empty without "hazards".
    std::vector<HazardDef> hazards;
    /// The gems in the file's order; empty without "gems".
    std::vector<GemDef> gems;
    /// The gem rocks in the file's order; empty without "rocks".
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

#pragma once
// Every shipped level's lever shots, taken from the level scenes at the screen shapes the
// levels are held to (`leverleap check-levels --write-shots`) and shipped with the content,
// so that a pair of launch coefficients can be judged against every level, with the level
// checker's own measure, without loading one. check-levels holds the stored table to the
// scenes, so it cannot fall behind a level that changes.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/level/ShotSimulator.h"

namespace leverleap {

/// One level's entry; read by FromJson, or measured by check-levels --write-shots.
struct ShotTableLevel {
    /// The level's number (its "Level/Level" + n file).
    int level = 0;
    /// Its obstacles and lever stands.
    LevelShots shots;
};
/// One screen shape's levels; read by FromJson, or added by Screen.
struct ShotTableScreen {
    /// The screen's width, pixels.
    int width = 0;
    /// The screen's height, pixels.
    int height = 0;
    /// Its levels, in the order measured.
    std::vector<ShotTableLevel> levels;
};
struct ShotTable {
    /// The angles and charges every shot is tried at; read from the table's "grid".
    ShotGrid grid;
    /// One entry a screen shape; read from the table's "screens".
    std::vector<ShotTableScreen> screens;

    /// Where the content holds it.
    static constexpr const char* kResource = "LevelShots";
    /// The shipped table (kResource); nullopt with *error (one line) when it is missing or
    /// damaged.
    static std::optional<ShotTable> Load(std::string* error = nullptr);
    static std::optional<ShotTable> FromJson(const nlohmann::json& json,
                                             std::string* error = nullptr);
    nlohmann::json ToJson() const;
    /// The screen's entry, added when there is none.
    ShotTableScreen& Screen(int width, int height);
};

/// Where measured (a screen's levels, freshly taken from the scenes) differs from the stored
/// table by more than tolerance in any number, or in any tag, unit or lever: one line
/// naming the level, "" when they agree.
std::string ShotTableDifference(const ShotTableScreen& stored, const ShotTableScreen& measured,
                                float tolerance = 1e-3f);

/// A lever without a window as wide as check-levels demands.
/// All set by FirstLeverWithoutAWin.
struct LeverWithoutAWin {
    /// The level's number.
    int level = 0;
    /// The lever's unit in it.
    int lever = 0;
    /// The screen's width, pixels.
    int width = 0;
    /// The screen's height, pixels.
    int height = 0;
};
/// The first lever of the table, screen by screen and level by level, without a window as
/// wide as the minimums (timing included) under the launch coefficients a and b.
std::optional<LeverWithoutAWin> FirstLeverWithoutAWin(const ShotTable& table, float a, float b);

}  // namespace leverleap

/*
 * Turns a level's JSON into a LevelDef, or into one line that says why it cannot be used.
 * LoadLevelDef fetches the JSON by level number and passes it to ReadLevelDef, which reads levers,
 * finish, start, hazards, gems and rocks in that order and stops at the first error. The small
 * readers put the bare reason in a shared text, and each caller adds its place in front of it.
 * Besides types and ranges, the checks keep the first lever where the hero's start hop lands and
 * keep other levers, the finish and hazards out of its way.
 */
#include "game/level/LevelLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "game/core/Tags.h"

namespace leverleap {

namespace {

// Reads an optional number into out; false with the reason when it is there but unusable.
bool ReadNumber(const nlohmann::json& object, const char* key, float& out, float min, float max,
                bool required, std::string& why) {
    // A missing optional number leaves out untouched, so the default already in the caller's
    // struct stands.
    if (!object.contains(key)) {
        if (required) why = std::string("\"") + key + "\" is missing";
        return !required;
    }
    const nlohmann::json& field = object.at(key);
    if (!field.is_number()) {
        why = std::string("\"") + key + "\" is not a number";
        return false;
    }
    const double value = field.get<double>();
    // NaN would slip through both comparisons, as each is false for it, so the finite test is
    // needed as well.
    if (!std::isfinite(value) || value < min || value > max) {
        why = std::string("\"") + key + "\" is out of range";
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

// The largest coordinate accepted on either axis, in world units; an x of 10001 is refused as out
// of range.
constexpr float kFar = 10000;

// Reads an optional text into out; false with the reason when it is there but not text.
bool ReadText(const nlohmann::json& object, const char* key, std::string& out, std::string& why) {
    // Absence counts as success here, so a caller that needs the text must test for the key
    // itself, as ReadHazard does for "kind".
    if (!object.contains(key)) return true;
    if (!object.at(key).is_string()) {
        why = std::string("\"") + key + "\" is not a text";
        return false;
    }
    out = object.at(key).get<std::string>();
    return true;
}

// Fills hazard from one list item. The returns use the comma operator: the reason is stored first,
// then false is returned. On failure hazard may be half filled, and ReadLevelDef drops it.
bool ReadHazard(const nlohmann::json& item, HazardDef& hazard, std::string& why) {
    if (!item.is_object()) return why = "not an object", false;
    std::string kind;
    if (!item.contains("kind")) return why = "\"kind\" is missing", false;
    if (!ReadText(item, "kind", kind, why)) return false;
    // A new kind needs a row here, a case in HazardTag and its name in the error text below.
    static const std::pair<const char*, HazardKind> kinds[] = {{"spike", HazardKind::spike},
                                                               {"wood", HazardKind::wood},
                                                               {"box", HazardKind::box},
                                                               {"stone", HazardKind::stone}};
    bool known = false;
    for (const auto& [name, value] : kinds)
        if (kind == name) hazard.kind = value, known = true;
    if (!known) return why = "\"kind\" \"" + kind + "\" is not spike, wood, box or stone", false;
    if (!ReadNumber(item, "x", hazard.x, -kFar, kFar, true, why) ||
        !ReadNumber(item, "y", hazard.y, -kFar, kFar, true, why) ||
        !ReadNumber(item, "width", hazard.width, 0.1f, 10, false, why) ||
        !ReadNumber(item, "height", hazard.height, 0.1f, 10, false, why))
        return false;
    // A hazard without "move" is complete here and keeps the movement defaults of HazardDef.
    if (!item.contains("move")) return true;
    const nlohmann::json& move = item.at("move");
    if (!move.is_object()) return why = "\"move\" is not an object", false;
    // A "move" object without a direction means "stay", since this default goes through the same
    // table as a written value.
    std::string direction = "stay";
    if (!ReadText(move, "direction", direction, why)) return false;
    static const std::pair<const char*, Direction> directions[] = {{"stay", Direction::stay},
                                                                   {"up", Direction::up},
                                                                   {"down", Direction::down},
                                                                   {"left", Direction::left},
                                                                   {"right", Direction::right}};
    // The flag is still true from the kind lookup; without this reset an unknown direction would
    // be accepted.
    known = false;
    for (const auto& [name, value] : directions)
        if (direction == name) hazard.direction = value, known = true;
    if (!known)
        return why =
                   "move: \"direction\" \"" + direction + "\" is not stay, up, down, left or right",
               false;
    if (!ReadNumber(move, "speed", hazard.speed, 0, 20, false, why) ||
        !ReadNumber(move, "distance", hazard.distance, 0, 50, false, why)) {
        // Marks the field as part of the nested object, so the full message reads like:
        // Level/Level7: hazard 2: move: "speed" is out of range.
        why = "move: " + why;
        return false;
    }
    return true;
}

// The hero hops in from the left of the first lever and lands on it: the box his body
// takes from the start to standing on the board, with a little room around it.
constexpr float kHopLeft = -3.7f, kHopRight = 0.3f, kHopBottom = -2.3f, kHopTop = 0.7f;

// Whether a hazard, anywhere on its travel, stands in that box.
bool InTheStartHop(const HazardDef& hazard) {
    float dx = 0, dy = 0;
    switch (hazard.direction) {
        case Direction::up:
            dy = hazard.distance;
            break;
        case Direction::down:
            dy = -hazard.distance;
            break;
        case Direction::left:
            dx = -hazard.distance;
            break;
        case Direction::right:
            dx = hazard.distance;
            break;
        case Direction::stay:
            break;
    }
    // The box is stretched over the whole travel: a hazard at x 2, 1 wide, going left by 2 covers
    // -0.5 to 2.5 and so reaches into the hop, though at rest its left edge is at 1.5. Speed plays
    // no part.
    const float left = hazard.x - hazard.width / 2 + std::min(dx, 0.0f);
    const float right = hazard.x + hazard.width / 2 + std::max(dx, 0.0f);
    const float bottom = hazard.y - hazard.height / 2 + std::min(dy, 0.0f);
    const float top = hazard.y + hazard.height / 2 + std::max(dy, 0.0f);
    // Two boxes overlap only when they do so on both axes; edges that merely touch do not count.
    return left < kHopRight && right > kHopLeft && bottom < kHopTop && top > kHopBottom;
}

}  // namespace

const char* HazardTag(HazardKind kind) {
    switch (kind) {
        case HazardKind::spike:
            return tags::spike;
        case HazardKind::wood:
            return tags::Wood;
        case HazardKind::box:
            return tags::box;
        case HazardKind::stone:
            return tags::stone;
    }
    // Reached only by a value outside the four kinds, which is then tagged as wood.
    return tags::Wood;
}

// Checks and copies the whole layout, returning a LevelDef only when every part passed. Keys it
// does not know are ignored. On failure the reason goes to error, which may be null; on success
// error is left as it was.
std::optional<LevelDef> ReadLevelDef(const nlohmann::json& json, std::string* error) {
    std::string why;
    // Holds why by reference, so the reason must be stored before the call. In the returns below,
    // the comma operator guarantees that order.
    auto fail = [&](const std::string& where) -> std::optional<LevelDef> {
        if (error) *error = where + why;
        return std::nullopt;
    };
    if (!json.is_object()) return why = "not a JSON object", fail("");
    LevelDef level;

    if (!json.contains("levers") || !json.at("levers").is_array() || json.at("levers").empty())
        return why = "\"levers\" must be a list of at least one lever", fail("");
    const nlohmann::json& levers = json.at("levers");
    for (size_t i = 0; i < levers.size(); ++i) {
        const nlohmann::json& item = levers.at(i);
        const std::string where = "lever " + std::to_string(i) + ": ";
        if (!item.is_object()) return why = "not an object", fail(where);
        LeverDef lever;
        // Only the position is required; sizes left out keep the defaults of LeverDef.
        if (!ReadNumber(item, "x", lever.x, -kFar, kFar, true, why) ||
            !ReadNumber(item, "y", lever.y, -kFar, kFar, true, why) ||
            !ReadNumber(item, "landWidth", lever.landWidth, 0.5f, 10, false, why) ||
            !ReadNumber(item, "dieWidth", lever.dieWidth, 0.5f, 10, false, why) ||
            !ReadNumber(item, "thickness", lever.thickness, 0.05f, 2, false, why))
            return fail(where);
        if (item.contains("first")) {
            if (!item.at("first").is_boolean())
                return why = "\"first\" is not true or false", fail(where);
            lever.first = item.at("first").get<bool>();
        }
        level.levers.push_back(lever);
    }
    // The list order matters: lever 0 is the one the hero starts on, and the loop further down
    // refuses this mark on any other lever.
    if (!level.levers.front().first)
        return why = "the first lever must be marked \"first\": true", fail("");
    // The hero's hop at the start lands on the first lever's pivot; anywhere else he falls.
    const LeverDef& first = level.levers.front();
    // Lets small rounding in the file through: an x of 0.005 passes and 0.02 fails. The two
    // messages below spell out the expected numbers as text, so they must change along with the
    // constants.
    constexpr float kTolerance = 0.01f;
    if (std::fabs(first.x - kFirstLeverX) > kTolerance)
        return why = "\"x\" must be 0: the start hop lands there", fail("lever 0: ");
    if (std::fabs(first.y - kFirstLeverY) > kTolerance)
        return why = "\"y\" must be -1.5: the start hop lands there", fail("lever 0: ");
    for (size_t i = 1; i < level.levers.size(); ++i) {
        const LeverDef& lever = level.levers[i];
        if (lever.first)
            return why = "\"first\" is true, but only lever 0 is the first",
                   fail("lever " + std::to_string(i) + ": ");
        // A board reaching over the first one would take the hop or strike the hero on it;
        // the gap between them must fit the hero (0.4 wide).
        const bool apart = lever.x - lever.landWidth >= first.x + first.dieWidth + 0.4f ||
                           lever.x + lever.dieWidth <= kHopLeft;
        // A lever spans from x - landWidth to x + dieWidth. With a dieWidth of 2, one at x -6 ends
        // at -4 and passes on the left, while one at -5 ends at -3 and is refused. Height is not
        // considered, so a lever far above the first is refused too.
        if (!apart)
            return why = "\"x\" puts it over the first lever",
                   fail("lever " + std::to_string(i) + ": ");
    }

    if (!json.contains("finish") || !json.at("finish").is_object())
        return why = "\"finish\" is missing or not an object", fail("");
    const nlohmann::json& finish = json.at("finish");
    if (!ReadNumber(finish, "x", level.finish.x, -kFar, kFar, true, why) ||
        !ReadNumber(finish, "y", level.finish.y, -kFar, kFar, true, why) ||
        !ReadNumber(finish, "width", level.finish.width, 0.5f, 20, false, why) ||
        !ReadNumber(finish, "thickness", level.finish.thickness, 0.05f, 2, false, why))
        return fail("finish: ");
    // Unlike a lever, the finish is centred on its x. If the first lever's dieWidth is 2, the
    // finish must start at 2.4 or later: 4 wide at x 4 it starts at 2 and is refused, at x 5 it
    // starts at 3 and passes.
    if (level.finish.x - level.finish.width / 2 < first.x + first.dieWidth + 0.4f &&
        level.finish.x + level.finish.width / 2 > kHopLeft)
        return why = "\"x\" puts it over the first lever or the start hop", fail("finish: ");

    if (!json.contains("start") || !json.at("start").is_object())
        return why = "\"start\" is missing or not an object", fail("");
    const nlohmann::json& start = json.at("start");
    if (!ReadNumber(start, "x", level.start.x, -kFar, kFar, true, why) ||
        !ReadNumber(start, "y", level.start.y, -kFar, kFar, true, why))
        return fail("start: ");

    // Hazards, gems and rocks are optional: a missing key or an empty list gives none, but a key
    // holding anything other than a list fails the level.
    if (json.contains("hazards")) {
        const nlohmann::json& hazards = json.at("hazards");
        if (!hazards.is_array()) return why = "\"hazards\" is not a list", fail("");
        for (size_t i = 0; i < hazards.size(); ++i) {
            // Made anew for each item, so a size or movement left out falls back to the default
            // and not to the previous hazard's value.
            HazardDef hazard;
            if (!ReadHazard(hazards.at(i), hazard, why))
                return fail("hazard " + std::to_string(i) + ": ");
            // Must follow ReadHazard, because the test needs the final size, direction and
            // distance.
            if (InTheStartHop(hazard))
                return why = "\"x\", \"y\" put it in the way of the start hop",
                       fail("hazard " + std::to_string(i) + ": ");
            level.hazards.push_back(hazard);
        }
    }
    if (json.contains("gems")) {
        const nlohmann::json& gems = json.at("gems");
        if (!gems.is_array()) return why = "\"gems\" is not a list", fail("");
        for (size_t i = 0; i < gems.size(); ++i) {
            const nlohmann::json& item = gems.at(i);
            const std::string where = "gem " + std::to_string(i) + ": ";
            if (!item.is_object()) return why = "not an object", fail(where);
            GemDef gem;
            // Gems need only a position within range; they are not tested against the start hop,
            // and neither are the rocks below.
            if (!ReadNumber(item, "x", gem.x, -kFar, kFar, true, why) ||
                !ReadNumber(item, "y", gem.y, -kFar, kFar, true, why))
                return fail(where);
            level.gems.push_back(gem);
        }
    }
    if (json.contains("rocks")) {
        const nlohmann::json& rocks = json.at("rocks");
        if (!rocks.is_array()) return why = "\"rocks\" is not a list", fail("");
        for (size_t i = 0; i < rocks.size(); ++i) {
            const nlohmann::json& item = rocks.at(i);
            const std::string where = "rock " + std::to_string(i) + ": ";
            if (!item.is_object()) return why = "not an object", fail(where);
            RockDef rock;
            if (!ReadNumber(item, "x", rock.x, -kFar, kFar, true, why) ||
                !ReadNumber(item, "y", rock.y, -kFar, kFar, true, why))
                return fail(where);
            level.rocks.push_back(rock);
        }
    }
    return level;
}

// Reads the layout of the given level number, so 7 asks for "Level/Level7". The number itself is
// not checked here; a level that cannot be loaded ends as nullopt with the loader's reason.
std::optional<LevelDef> LoadLevelDef(int number, std::string* error) {
    const std::string path = "Level/Level" + std::to_string(number);
    std::string why;
    auto json = engine::Resources::LoadJson(path, &why);
    if (!json) {
        if (error) *error = why;
        return std::nullopt;
    }
    auto level = ReadLevelDef(*json, &why);
    // Layout errors get the resource path in front, while the loader's own reason above is passed
    // on unchanged.
    if (!level && error) *error = path + ": " + why;
    return level;
}

}  // namespace leverleap

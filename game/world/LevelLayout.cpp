/*
 * Turns a level's JSON into a LevelDef, refusing the whole layout at the first fault found.
 * LoadLevelDef fetches the document by number and hands it to ReadLevelDef, which checks the
 * levers, then the finish, then the start. The reason for a refusal is built up on the way out:
 * ReadNumber says what is wrong, ReadLevelDef puts the place before it and LoadLevelDef the path.
 */
#include "game/world/LevelLayout.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace leverleap {

namespace {

// Reads an optional number into out; false with the reason when it is there but unusable.
bool ReadNumber(const nlohmann::json& object, const char* key, float& out, float min, float max,
                bool required, std::string& why) {
    // An absent optional key leaves out untouched, so the struct's default stands: a lever without
    // "landWidth" keeps 1.3.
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
    // Tested as a double, before the narrowing: 1e300 is refused here and never reaches the cast
    // to float.
    if (!std::isfinite(value) || value < min || value > max) {
        why = std::string("\"") + key + "\" is out of range";
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

// Bounds x and y in both directions.
constexpr float kFar = 10000;

}  // namespace

std::optional<LevelDef> ReadLevelDef(const nlohmann::json& json, std::string* error) {
    std::string why;
    // Captures why by reference, so the reason must be set before the call. The returns below do
    // both in one statement: the comma operator finishes the assignment first.
    auto fail = [&](const std::string& where) -> std::optional<LevelDef> {
        if (error) *error = where + why;
        return std::nullopt;
    };
    if (!json.is_object()) return why = "not a JSON object", fail("");
    LevelDef level;

    // The order matters: at() throws on a missing key, so contains() comes first. Refusing an
    // empty list also gives front() below an element to read.
    if (!json.contains("levers") || !json.at("levers").is_array() || json.at("levers").empty())
        return why = "\"levers\" must be a list of at least one lever", fail("");
    const nlohmann::json& levers = json.at("levers");
    for (size_t i = 0; i < levers.size(); ++i) {
        const nlohmann::json& item = levers.at(i);
        const std::string where = "lever " + std::to_string(i) + ": ";
        if (!item.is_object()) return why = "not an object", fail(where);
        LeverDef lever;
        // The chain stops at the first failure, so why holds that field's reason, as in: lever 2:
        // "x" is missing.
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
    // The flag defaults to false, so the opening lever has to carry it explicitly.
    if (!level.levers.front().first)
        return why = "the first lever must be marked \"first\": true", fail("");

    if (!json.contains("finish") || !json.at("finish").is_object())
        return why = "\"finish\" is missing or not an object", fail("");
    const nlohmann::json& finish = json.at("finish");
    if (!ReadNumber(finish, "x", level.finish.x, -kFar, kFar, true, why) ||
        !ReadNumber(finish, "y", level.finish.y, -kFar, kFar, true, why) ||
        !ReadNumber(finish, "width", level.finish.width, 0.5f, 20, false, why) ||
        !ReadNumber(finish, "thickness", level.finish.thickness, 0.05f, 2, false, why))
        return fail("finish: ");

    if (!json.contains("start") || !json.at("start").is_object())
        return why = "\"start\" is missing or not an object", fail("");
    const nlohmann::json& start = json.at("start");
    if (!ReadNumber(start, "x", level.start.x, -kFar, kFar, true, why) ||
        !ReadNumber(start, "y", level.start.y, -kFar, kFar, true, why))
        return fail("start: ");
    return level;
}

std::optional<LevelDef> LoadLevelDef(int number, std::string* error) {
    const std::string path = "Level/Level" + std::to_string(number);
    std::string why;
    auto json = engine::Resources::LoadJson(path, &why);
    if (!json) {
        if (error) *error = why;
        return std::nullopt;
    }
    auto level = ReadLevelDef(*json, &why);
    // Gives, for example: Level/Level3: finish: "y" is not a number.
    if (!level && error) *error = path + ": " + why;
    return level;
}

}  // namespace leverleap

/*
 * Turns the table of lever shots into JSON and back, compares a stored screen with a freshly
 * measured one, and looks for the first lever whose window is too narrow. Load fetches the
 * resource and hands it to FromJson, which checks fields as it goes and gives back either a full
 * table or none. ToJson writes the keys and array positions that FromJson expects, so the two
 * sides have to change together.
 */
#include "game/level/ShotTable.h"

#include <cmath>

#include "engine/core/Resources.h"

namespace leverleap {

using engine::Vec2;
using nlohmann::json;

namespace {

json Pair(Vec2 v) {
    return json::array({v.x, v.y});
}

// An obstacle as one array: min x, min y, max x, max y, tag, trigger, unit, with the camera,
// travel x, travel y, period.
json ObstacleToJson(const ShotObstacle& o) {
    // The position of each value is the format: ObstacleFromJson reads by index and insists on 11
    // entries, so a field added here has to be added there, along with the count. phase is left
    // out.
    return json::array({o.min.x, o.min.y, o.max.x, o.max.y, o.tag, o.trigger, o.unit, o.withCamera,
                        o.travel.x, o.travel.y, o.period});
}

// Refuses anything but a finite number. A missing key reaches it as null and fails the same way,
// and so does a value too large for a float, such as 1e39. out may already be overwritten when it
// returns false.
bool Number(const json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return std::isfinite(out);
}

// The size is tested before j[0] and j[1] because indexing a const array past its end is
// undefined.
bool ReadPair(const json& j, Vec2& out) {
    return j.is_array() && j.size() == 2 && Number(j[0], out.x) && Number(j[1], out.y);
}

bool ObstacleFromJson(const json& j, ShotObstacle& o) {
    if (!j.is_array() || j.size() != 11) return false;
    // Types are settled before the get calls below, which would throw on a wrong one. A period of
    // 0 passes, a negative one does not. On failure o may be half filled, so the caller must drop
    // it.
    if (!Number(j[0], o.min.x) || !Number(j[1], o.min.y) || !Number(j[2], o.max.x) ||
        !Number(j[3], o.max.y) || !j[4].is_string() || !j[5].is_boolean() ||
        !j[6].is_number_integer() || !j[7].is_boolean() || !Number(j[8], o.travel.x) ||
        !Number(j[9], o.travel.y) || !Number(j[10], o.period) || o.period < 0)
        return false;
    o.tag = j[4].get<std::string>();
    o.trigger = j[5].get<bool>();
    o.unit = j[6].get<int>();
    o.withCamera = j[7].get<bool>();
    // Not in the JSON, so a loaded obstacle starts from 0.
    o.phase = 0;
    return true;
}

bool StandFromJson(const json& j, LeverStand& s) {
    // The comma expression stores the unit and yields true; the bare assignment would yield the
    // unit itself, and unit 0 would end the chain as a failure. value() with a null default makes
    // a missing key fail in Number or ReadPair.
    return j.is_object() && j.contains("unit") && j["unit"].is_number_integer() &&
           (s.unit = j["unit"].get<int>(), true) && ReadPair(j.value("hero", json()), s.hero) &&
           Number(j.value("half", json()), s.half) && s.half > 0 &&
           Number(j.value("centreX", json()), s.centreX) &&
           Number(j.value("viewShift", json()), s.viewShift);
}

bool Near(float x, float y, float tolerance) {
    return std::fabs(x - y) <= tolerance;
}

// Each axis is judged alone, not the distance: with a tolerance of 0.001, points 0.0009 apart on
// both axes are near, though they lie about 0.0013 apart.
bool Near(Vec2 x, Vec2 y, float tolerance) {
    return Near(x.x, y.x, tolerance) && Near(x.y, y.y, tolerance);
}

}  // namespace

std::optional<ShotTable> ShotTable::Load(std::string* error) {
    std::string why;
    auto text = engine::Resources::LoadJson(kResource, &why);
    if (!text) {
        if (error) *error = why;
        return std::nullopt;
    }
    auto table = FromJson(*text, &why);
    // FromJson's messages do not say which resource they are about, so the name is put in front
    // here.
    if (!table && error) *error = "LevelShots.json: " + why;
    return table;
}

std::optional<ShotTable> ShotTable::FromJson(const json& j, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ShotTable> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!j.is_object()) return fail("not a JSON object");
    ShotTable table;
    const json grid = j.value("grid", json());
    if (!grid.is_object() || !grid.value("minAngle", json()).is_number_integer() ||
        !grid.value("maxAngle", json()).is_number_integer() ||
        !Number(grid.value("minMass", json()), table.grid.minMass) ||
        !Number(grid.value("maxMass", json()), table.grid.maxMass) ||
        !Number(grid.value("massPerStep", json()), table.grid.massPerStep))
        return fail("\"grid\" is not the angles and charges of a shot");
    table.grid.minAngle = grid["minAngle"].get<int>();
    table.grid.maxAngle = grid["maxAngle"].get<int>();
    // One angle is enough, so 45 to 45 passes, but the charges need a real range: 1 to 1 is
    // refused. A step of 0 or less would never get from the lowest charge to the highest.
    if (table.grid.minAngle > table.grid.maxAngle || table.grid.massPerStep <= 0 ||
        table.grid.minMass >= table.grid.maxMass)
        return fail("\"grid\" has no shot in it");
    const json screens = j.value("screens", json());
    if (!screens.is_array() || screens.empty()) return fail("\"screens\" is not a list");
    for (const json& s : screens) {
        ShotTableScreen screen;
        if (!s.is_object() || !s.value("width", json()).is_number_integer() ||
            !s.value("height", json()).is_number_integer() || !s.value("levels", json()).is_array())
            return fail("a screen is not its width, height and levels");
        screen.width = s["width"].get<int>();
        screen.height = s["height"].get<int>();
        for (const json& l : s["levels"]) {
            ShotTableLevel level;
            if (!l.is_object() || !l.value("level", json()).is_number_integer() ||
                !l.value("obstacles", json()).is_array() || !l.value("levers", json()).is_array() ||
                !Number(l.value("gravity", json()), level.shots.world.gravity))
                return fail("a level is not its number, gravity, obstacles and levers");
            level.level = l["level"].get<int>();
            const std::string where = "level " + std::to_string(level.level) + ": ";
            for (const json& o : l["obstacles"]) {
                ShotObstacle obstacle;
                if (!ObstacleFromJson(o, obstacle)) return fail(where + "an obstacle is damaged");
                level.shots.world.obstacles.push_back(obstacle);
            }
            for (const json& v : l["levers"]) {
                LeverStand stand;
                if (!StandFromJson(v, stand)) return fail(where + "a lever is damaged");
                level.shots.levers.push_back(stand);
            }
            // A level may do without obstacles, but with no lever there would be no shot in it to
            // judge.
            if (level.shots.levers.empty()) return fail(where + "no lever");
            screen.levels.push_back(std::move(level));
        }
        table.screens.push_back(std::move(screen));
    }
    return table;
}

json ShotTable::ToJson() const {
    json j;
    j["grid"] = {{"minAngle", grid.minAngle},
                 {"maxAngle", grid.maxAngle},
                 {"minMass", grid.minMass},
                 {"maxMass", grid.maxMass},
                 {"massPerStep", grid.massPerStep}};
    j["screens"] = json::array();
    for (const ShotTableScreen& screen : screens) {
        json levels = json::array();
        for (const ShotTableLevel& level : screen.levels) {
            json obstacles = json::array(), levers = json::array();
            for (const ShotObstacle& o : level.shots.world.obstacles)
                obstacles.push_back(ObstacleToJson(o));
            // Pairs that start with a string become a JSON object, here with the keys
            // StandFromJson asks for.
            for (const LeverStand& s : level.shots.levers)
                levers.push_back({{"unit", s.unit},
                                  {"hero", Pair(s.hero)},
                                  {"half", s.half},
                                  {"centreX", s.centreX},
                                  {"viewShift", s.viewShift}});
            levels.push_back({{"level", level.level},
                              {"gravity", level.shots.world.gravity},
                              {"obstacles", obstacles},
                              {"levers", levers}});
        }
        j["screens"].push_back(
            {{"width", screen.width}, {"height", screen.height}, {"levels", levels}});
    }
    return j;
}

// Both sides must match, so 1920 by 1080 and 1080 by 1920 are two entries. The reference points
// into screens and can go stale when a later call adds another.
ShotTableScreen& ShotTable::Screen(int width, int height) {
    for (ShotTableScreen& screen : screens)
        if (screen.width == width && screen.height == height) return screen;
    screens.push_back({width, height, {}});
    return screens.back();
}

// Goes by the measured levels, so measured may hold just some of the stored ones. Returns at the
// first difference.
std::string ShotTableDifference(const ShotTableScreen& stored, const ShotTableScreen& measured,
                                float tolerance) {
    const std::string screen = std::to_string(stored.width) + "x" + std::to_string(stored.height);
    for (const ShotTableLevel& now : measured.levels) {
        const std::string where = "level " + std::to_string(now.level) + " at " + screen + ": ";
        const ShotTableLevel* kept = nullptr;
        for (const ShotTableLevel& l : stored.levels)
            if (l.level == now.level) kept = &l;
        if (!kept) return where + "not in the table";
        const auto& a = kept->shots.world.obstacles;
        const auto& b = now.shots.world.obstacles;
        // The sizes are compared first because the loop below indexes both lists with one i.
        // Obstacles are matched by position, so their order counts too.
        if (a.size() != b.size())
            return where + std::to_string(b.size()) + " obstacles, the table has " +
                   std::to_string(a.size());
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].tag != b[i].tag || a[i].trigger != b[i].trigger || a[i].unit != b[i].unit ||
                a[i].withCamera != b[i].withCamera || !Near(a[i].min, b[i].min, tolerance) ||
                !Near(a[i].max, b[i].max, tolerance) ||
                !Near(a[i].travel, b[i].travel, tolerance) ||
                !Near(a[i].period, b[i].period, tolerance))
                return where + "obstacle " + std::to_string(i) + " (" + b[i].tag +
                       ") differs from the table's";
        const auto& x = kept->shots.levers;
        const auto& y = now.shots.levers;
        if (x.size() != y.size()) return where + "a different number of levers";
        for (size_t i = 0; i < x.size(); ++i)
            if (x[i].unit != y[i].unit || !Near(x[i].hero, y[i].hero, tolerance) ||
                !Near(x[i].half, y[i].half, tolerance) ||
                !Near(x[i].centreX, y[i].centreX, tolerance) ||
                !Near(x[i].viewShift, y[i].viewShift, tolerance))
                return where + "lever " + std::to_string(y[i].unit) + " differs from the table's";
    }
    return "";
}

// A level is measured only when the search gets to it, so an early failure ends the work soon,
// while nullopt means the whole table was gone through. A table without screens also gives
// nullopt.
std::optional<LeverWithoutAWin> FirstLeverWithoutAWin(const ShotTable& table, float a, float b) {
    for (const ShotTableScreen& screen : table.screens)
        for (const ShotTableLevel& level : screen.levels)
            for (const LeverWindow& window :
                 MeasureLeverShots(LeverShotsOf(level.shots), table.grid, a, b))
                if (!window.WideEnough(kMinWindowDegrees, kMinWindowMass))
                    return LeverWithoutAWin{level.level, window.lever, screen.width, screen.height};
    return std::nullopt;
}

}  // namespace leverleap

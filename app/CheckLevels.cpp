/*
 * Measures how much room for error the levers of each level leave a player, and turns the result
 * into an exit code. RunCheckLevels loads the levels one by one through a single ToolRun, waits
 * for the hero to settle, and judges one LeverWindow per lever against the minimums. CurvePoint
 * shrinks a level's windows to its tightest values and CurveFaults compares those across levels.
 * The same pass can collect each level's shots, to be compared with a stored table or merged into
 * it. Measuring reads the live Game and Player instances, so it has to follow the load and the
 * settling.
 */
#include "app/CheckLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "app/Options.h"
#include "app/ToolRun.h"
#include "engine/core/Json.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/hero/Player.h"
#include "game/level/DataLevel.h"
#include "game/level/Game.h"
#include "game/level/ShotTable.h"

namespace leverleap {

using namespace engine;

namespace {

// Code 2 says the check could not be carried out; code 1 is left for a check that ran and found
// something failing.
int Fail(const std::string& message) {
    std::fprintf(stderr, "leverleap check-levels: %s\n", message.c_str());
    return 2;
}

// strtof stops at the first character it cannot use, so text left over, as in "5deg", is refused
// through *end. The isfinite test refuses "inf", "nan" and values too large for a float. out is
// overwritten even when the result is false.
bool ParseNumber(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && !*end && std::isfinite(out) && out >= 0;
}

// The same checks without the lower bound, since the two launch numbers of --level-config may be
// negative.
bool ParseSigned(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && !*end && std::isfinite(out);
}

// Loads the level and measures it once the hero stands on the first lever after his hop.
std::vector<LeverWindow> MeasureLevel(ToolRun& tool, int level, float minSeconds,
                                      const std::optional<std::pair<float, float>>& config) {
    tool.LoadLevel(level);
    // Waits at most 300 frames for weights to be allowed and for the hero to stand on a lever,
    // slower than 0.01; a hero without a body counts as still. If that never comes, the level is
    // measured as it stands after the last frame.
    for (int frame = 0; frame < 300; ++frame) {
        tool.Step();
        const Game* game = Game::instance.get();
        const Player* player = Player::instance.get();
        if (game && game->isAllowInitWeight && player && player->leverOnPlayer &&
            (!player->rb || player->rb->velocity().magnitude() < 0.01f))
            break;
    }
    // The given pair takes the place of the game's own a and b for the measurement; the running
    // game is not changed.
    if (config) return MeasureLevelWindows(config->first, config->second, minSeconds);
    return MeasureLoadedLevel(minSeconds);
}

// The shots a player can take in the loaded level.
ShotGrid GridOfLoadedLevel() {
    // Fields keep their ShotGrid defaults when no Player or Game is loaded.
    ShotGrid grid;
    if (const Player* player = Player::instance.get()) {
        grid.minAngle = player->minAngle;
        grid.maxAngle = player->maxAngle;
    }
    if (const Game* game = Game::instance.get()) {
        grid.minMass = game->minMass;
        grid.maxMass = game->maxMass;
        grid.massPerStep = game->massPerFrame;
    }
    return grid;
}

// The floats are compared exactly, so even a tiny change in a charge limit or step makes a stored
// table count as different.
bool SameGrid(const ShotGrid& x, const ShotGrid& y) {
    return x.minAngle == y.minAngle && x.maxAngle == y.maxAngle && x.minMass == y.minMass &&
           x.maxMass == y.maxMass && x.massPerStep == y.massPerStep;
}

}  // namespace

// Without a loaded Game the list is empty, which RunCheckLevels reports as a level with no lever
// to measure.
std::vector<LeverWindow> MeasureLoadedLevel(float minSeconds) {
    const Game* game = Game::instance.get();
    return game ? MeasureLevelWindows(game->a, game->b, minSeconds) : std::vector<LeverWindow>{};
}

// Takes each minimum on its own, so the values may come from different levers: windows of 8
// degrees by 0.30 and 5 degrees by 0.40 give 5 degrees and 0.30. The limit goes with the narrowest
// degrees, and the earlier lever keeps it on a tie.
LevelCurvePoint CurvePoint(int level, const std::vector<LeverWindow>& windows) {
    LevelCurvePoint point;
    point.level = level;
    bool first = true;
    for (const LeverWindow& w : windows) {
        if (first || w.degrees < point.degrees) {
            point.degrees = w.degrees;
            point.limit = w.limit;
        }
        point.mass = first ? w.massWidth : std::min(point.mass, w.massWidth);
        // Zero is read as no timed lever seen yet, so the first timed one sets the value and later
        // ones can only lower it.
        if (w.timed && (point.seconds == 0 || w.seconds < point.seconds)) point.seconds = w.seconds;
        first = false;
    }
    return point;
}

// Returns one message per break, and an empty list when the curve holds. The points must come in
// level order, because "before" is the previous entry in the list: a level that gave no point is
// skipped, and its neighbours are compared with each other.
std::vector<std::string> CurveFaults(const std::vector<LevelCurvePoint>& curve) {
    std::vector<std::string> faults;
    char line[160];
    // Windows are measured in whole degrees and charge steps, so a quarter is a quarter
    // rounded to the grid.
    constexpr float kStep = 1e-4f;
    const LevelCurvePoint* lastTimed = nullptr;
    for (size_t i = 0; i < curve.size(); ++i) {
        const LevelCurvePoint& now = curve[i];
        if (i > 0) {
            const LevelCurvePoint& before = curve[i - 1];
            // Only a sharp drop is a fault; a window may widen freely. After 8 degrees the bound
            // is 6, so 6 passes and 5 is reported.
            if (static_cast<float>(now.degrees) < 0.75f * static_cast<float>(before.degrees)) {
                std::snprintf(line, sizeof line,
                              "level %d: %d deg is less than 75%% of level %d's %d deg", now.level,
                              now.degrees, before.level, before.degrees);
                faults.push_back(line);
            }
            // The small allowance keeps a charge window of exactly three quarters from failing
            // through float rounding.
            if (now.mass < 0.75f * before.mass - kStep) {
                std::snprintf(line, sizeof line,
                              "level %d: %.2f of charge is less than 75%% of level %d's %.2f",
                              now.level, now.mass, before.level, before.mass);
                faults.push_back(line);
            }
        }
        if (now.seconds > 0) {
            // Timing is held against the last level that had a timed lever, however far back. If
            // levels 10 and 11 have none, level 12 is compared with level 9.
            if (lastTimed && now.seconds < 0.75f * lastTimed->seconds - kStep) {
                std::snprintf(line, sizeof line,
                              "level %d: %.2f s to time is less than 75%% of level %d's %.2f s",
                              now.level, now.seconds, lastTimed->level, lastTimed->seconds);
                faults.push_back(line);
            }
            lastTimed = &now;
        }
    }
    // The last ten levels against the first ten, when both are there.
    auto mean = [&](int from, int to, auto field) {
        double sum = 0;
        int n = 0;
        for (const LevelCurvePoint& p : curve)
            if (p.level >= from && p.level <= to) sum += field(p), ++n;
        // A mean counts only when the whole range is present. A run over levels 1-30 has nothing
        // in 41-50, so it gets -1 there and the comparison below is skipped.
        return n == to - from + 1 ? sum / n : -1.0;
    };
    const auto degrees = [](const LevelCurvePoint& p) { return static_cast<double>(p.degrees); };
    const auto charge = [](const LevelCurvePoint& p) { return static_cast<double>(p.mass); };
    // The two lambdas have different types; as they capture nothing, both convert to the same
    // function pointer type and can share one list.
    for (auto [name, field] :
         {std::pair<const char*, double (*)(const LevelCurvePoint&)>{"degrees", degrees},
          {"charge", charge}}) {
        const double early = mean(1, 10, field), late = mean(41, 50, field);
        // These tests also drop the -1 of an incomplete range. With an early mean of 12, a late
        // mean of 6 passes and 6.5 is reported.
        if (early > 0 && late >= 0 && late > early / 2) {
            std::snprintf(line, sizeof line,
                          "levels 41-50: a mean window of %.2f %s is more than half of levels "
                          "1-10's %.2f",
                          late, name, early);
            faults.push_back(line);
        }
    }
    return faults;
}

// Returns 0 when every check holds, 1 when one fails and 2 when the arguments, the content or a
// file stop the run. A narrow window is counted and the loop goes on, so one run reports all the
// levels asked for.
int RunCheckLevels(const std::vector<std::string>& args, const std::filesystem::path& contentDir) {
    float minDegrees = kMinWindowDegrees, minMass = kMinWindowMass, minSeconds = kMinWindowSeconds;
    bool curve = false;
    // The stored table of every level's shots: held to the scenes, or written from them.
    std::filesystem::path shotsFile;
    // Both shots options fill shotsFile; this flag alone decides whether the table is compared or
    // written.
    bool writeShots = false;
    std::optional<std::pair<float, float>> config;
    std::filesystem::path content = contentDir;
    std::pair<int, int> screen{0, 0};
    int first = 1, last = 0;  // every shipped level unless --levels says
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--min-degrees" && hasValue) {
            if (!ParseNumber(args[++i], minDegrees))
                return Fail("--min-degrees '" + args[i] + "' is not a number");
        } else if (args[i] == "--content" && hasValue) {
            content = args[++i];
        } else if (args[i] == "--screen-size" && hasValue) {
            const auto size = ParseScreenSize(args[++i]);
            if (!size) return Fail("--screen-size '" + args[i] + "': " + kScreenSizeForm);
            screen = *size;
        } else if (args[i] == "--levels" && hasValue) {
            if (!ParseLevelRange(args[++i], first, last))
                return Fail("--levels '" + args[i] + "' is not a range like 1-30");
        } else if (args[i] == "--min-mass" && hasValue) {
            if (!ParseNumber(args[++i], minMass))
                return Fail("--min-mass '" + args[i] + "' is not a number");
        } else if (args[i] == "--min-seconds" && hasValue) {
            if (!ParseNumber(args[++i], minSeconds))
                return Fail("--min-seconds '" + args[i] + "' is not a number");
        } else if (args[i] == "--curve") {
            curve = true;
        } else if (args[i] == "--level-config" && hasValue) {
            // A "level_config_player" value to judge the levels under, as the game does
            // when a server sends one.
            std::pair<float, float> pair;
            const std::string& text = args[++i];
            // The split is at the first comma, so "1,2,3" is refused: the second part, "2,3", has
            // text left over after its number.
            const size_t comma = text.find(',');
            if (comma == std::string::npos || !ParseSigned(text.substr(0, comma), pair.first) ||
                !ParseSigned(text.substr(comma + 1), pair.second))
                return Fail("--level-config '" + text + "' is not two numbers A,B");
            config = pair;
        } else if (args[i] == "--shots" && hasValue) {
            shotsFile = args[++i];
        } else if (args[i] == "--write-shots" && hasValue) {
            shotsFile = args[++i];
            writeShots = true;
        } else {
            return Fail("unknown argument '" + args[i] +
                        "'; usage: leverleap check-levels [--levels A-B] [--content DIR] "
                        "[--screen-size WxH] [--min-degrees D] [--min-mass M] [--min-seconds S] "
                        "[--curve] [--level-config A,B] [--shots FILE | --write-shots FILE]");
        }
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(content, ec))
        return Fail("--content '" + content.string() + "' is not a folder");
    ToolRun tool(content, "", screen.first, screen.second);
    if (!tool.ok()) return Fail(tool.error());
    std::string error;
    const auto data = DataLevel::Load(&error);
    if (!data) return Fail(error);

    int failures = 0;
    // last is still 0 when no range was given, and the level data then supplies the end.
    if (!last) last = data->maxLevel;
    if (last > data->maxLevel)
        return Fail("--levels goes past the last level, " + std::to_string(data->maxLevel));
    std::optional<ShotTable> table;
    if (!shotsFile.empty()) {
        std::error_code exists;
        // Writing to an existing file reads it first, so its entries for other levels and screen
        // sizes survive. Comparing always needs the file. A table that cannot be read ends the run
        // here, before any level is measured.
        if (!writeShots || std::filesystem::exists(shotsFile, exists)) {
            auto json = engine::ReadJsonFile(shotsFile, &error);
            if (json) table = ShotTable::FromJson(*json, &error);
            if (!table) return Fail(shotsFile.string() + ": " + error);
        } else {
            table = ShotTable{};
            // Drops whatever screens a default table starts with, so a new file holds just what
            // this run measures.
            table->screens.clear();
        }
    }
    // The size is taken from the running engine, because the screen option stays 0 by 0 when it is
    // not given.
    ShotTableScreen measured{Screen::width, Screen::height, {}};
    std::vector<LevelCurvePoint> points;
    for (int level = first; level <= last; ++level) {
        const std::vector<LeverWindow> windows = MeasureLevel(tool, level, minSeconds, config);
        // The shots have to be taken now, while this level is still loaded. Doing it before the
        // empty check gives a level without levers an entry too.
        if (table) measured.levels.push_back({level, LevelShotsOfLoadedLevel()});
        if (windows.empty()) {
            std::printf("level %d: FAIL no lever to measure\n", level);
            ++failures;
            continue;
        }
        for (const LeverWindow& w : windows) {
            const bool ok = w.WideEnough(minDegrees, minMass);
            if (!ok) ++failures;
            // With --curve a passing lever gets no line of its own; the level's summary line below
            // covers it.
            if (curve && ok) continue;
            char timing[96] = "";
            if (w.period > 0)
                std::snprintf(timing, sizeof timing,
                              ", %s %4.2f s of a %4.2f s cycle (%2.0f%% wins)",
                              w.timed ? "timed" : "untimed", w.seconds, w.period, w.share * 100);
            std::printf(
                "level %2d lever %d: %-4s best %2d deg %5.2f mass, window %2d deg x "
                "%4.2f mass, %4d winning shots%s, set by %s\n",
                level, w.lever, ok ? "ok" : "FAIL", w.bestAngle, w.bestMass, w.degrees, w.massWidth,
                w.shots, timing, w.limit.empty() ? "-" : w.limit.c_str());
        }
        points.push_back(CurvePoint(level, windows));
        if (curve) {
            const LevelCurvePoint& p = points.back();
            // The dash is padded to six characters, the width of a time such as "1.25 s", so the
            // columns stay aligned.
            char seconds[16] = "   -  ";
            if (p.seconds > 0) std::snprintf(seconds, sizeof seconds, "%4.2f s", p.seconds);
            std::printf("level %2d: %2d deg  %4.2f charge  %s  set by %s\n", level, p.degrees,
                        p.mass, seconds, p.limit.c_str());
        }
    }
    if (curve) {
        const std::vector<std::string> faults = CurveFaults(points);
        for (const std::string& fault : faults) std::printf("curve: %s\n", fault.c_str());
        if (faults.empty()) std::printf("curve: holds\n");
        // Each break counts as a failure, so the curve alone can make the exit code 1.
        failures += static_cast<int>(faults.size());
    }
    if (table && writeShots) {
        // The table has a single grid for all its levels, read here from the level loaded last.
        table->grid = GridOfLoadedLevel();
        ShotTableScreen& into = table->Screen(measured.width, measured.height);
        for (ShotTableLevel& level : measured.levels) {
            // The old entry goes before the new one is added, or the level would be listed twice.
            // Writing levels 5-10 into a table of 1-50 replaces six entries and keeps the other
            // 44.
            std::erase_if(into.levels,
                          [&](const ShotTableLevel& l) { return l.level == level.level; });
            // Moving the entry out leaves the length of measured.levels as it was, and the message
            // below prints that length.
            into.levels.push_back(std::move(level));
        }
        std::sort(into.levels.begin(), into.levels.end(),
                  [](const auto& x, const auto& y) { return x.level < y.level; });
        {
            std::ofstream out(shotsFile, std::ios::binary | std::ios::trunc);
            // A stream that failed to open ignores this write and stays failed, so the one check
            // after the flush covers opening and writing alike.
            out << table->ToJson().dump() << "\n";
            if (!out.flush())
                return Fail("--write-shots '" + shotsFile.string() + "' cannot be written");
        }
        std::printf("shots: %zu level(s) at %dx%d written to %s\n", measured.levels.size(),
                    measured.width, measured.height, shotsFile.string().c_str());
    } else if (table) {
        // The stored table must be these levels as they are now, or a remote launch value
        // would be judged against levels that are no longer shipped.
        std::string difference =
            SameGrid(table->grid, GridOfLoadedLevel()) ? "" : "the shots' angles or charges differ";
        const ShotTableScreen* stored = nullptr;
        for (const ShotTableScreen& s : table->screens)
            if (s.width == measured.width && s.height == measured.height) stored = &s;
        // The first difference found is the one reported: the grid, then a missing screen size,
        // then the shots themselves.
        if (difference.empty())
            difference = stored ? ShotTableDifference(*stored, measured)
                                : "no levels at " + std::to_string(measured.width) + "x" +
                                      std::to_string(measured.height);
        if (difference.empty()) {
            std::printf("shots: the table holds at %dx%d\n", measured.width, measured.height);
        } else {
            std::printf(
                "shots: FAIL %s; write it again with leverleap check-levels "
                "--screen-size %dx%d --write-shots %s\n",
                difference.c_str(), measured.width, measured.height, shotsFile.string().c_str());
            // A table that differs adds one failure, however many of its levels are out of step.
            ++failures;
        }
    }
    // Pushes the buffered report out first, so that the summary on standard error follows it when
    // both go to the same terminal.
    std::fflush(stdout);
    if (failures)
        std::fprintf(stderr,
                     "leverleap check-levels: %d lever(s) without a wide enough window, "
                     "break(s) in the curve or a shots table behind the levels\n",
                     failures);
    return failures ? 1 : 0;
}

}  // namespace leverleap

#include "app/CheckLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/Options.h"
#include "app/ToolRun.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/hero/Player.h"
#include "game/level/DataLevel.h"
#include "game/level/Game.h"

namespace leverleap {

using namespace engine;

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "leverleap check-levels: %s\n", message.c_str());
    return 2;
}

bool ParseNumber(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && !*end && std::isfinite(out) && out >= 0;
}

// Mirrors the landing rules' safe span of a board: 0.04 past its near edge to 0.2 short
// of its far end.
float SafeMiddle(const ShotObstacle& part) {
    return ((part.min.x + 0.04f) + (part.max.x - 0.2f)) / 2;
}

struct Grid {
    std::vector<int> angles;
    std::vector<float> masses;
    std::vector<std::vector<bool>> wins;  // [angle][mass]
};

LeverWindow Measure(const Grid& grid, int lever) {
    LeverWindow window;
    window.lever = lever;
    // The best shot is the one with the most winning neighbours in both directions.
    int bestScore = -1, bestA = -1, bestM = -1;
    for (size_t a = 0; a < grid.angles.size(); ++a)
        for (size_t m = 0; m < grid.masses.size(); ++m) {
            if (!grid.wins[a][m]) continue;
            ++window.shots;
            size_t lo = a, hi = a;
            while (lo > 0 && grid.wins[lo - 1][m]) --lo;
            while (hi + 1 < grid.angles.size() && grid.wins[hi + 1][m]) ++hi;
            size_t left = m, right = m;
            while (left > 0 && grid.wins[a][left - 1]) --left;
            while (right + 1 < grid.masses.size() && grid.wins[a][right + 1]) ++right;
            const int score =
                static_cast<int>(std::min(a - lo, hi - a) * 4 + std::min(m - left, right - m));
            if (score > bestScore) {
                bestScore = score;
                bestA = static_cast<int>(a);
                bestM = static_cast<int>(m);
                window.degrees = static_cast<int>(hi - lo + 1);
                window.massWidth = grid.masses[right] - grid.masses[left];
            }
        }
    if (bestA >= 0) {
        window.bestAngle = grid.angles[bestA];
        window.bestMass = grid.masses[bestM];
    }
    return window;
}

// Loads the level and measures it once the hero stands on the first lever after his hop.
std::vector<LeverWindow> MeasureLevel(ToolRun& tool, int level, float minSeconds) {
    tool.LoadLevel(level);
    for (int frame = 0; frame < 300; ++frame) {
        tool.Step();
        const Game* game = Game::instance.get();
        const Player* player = Player::instance.get();
        if (game && game->isAllowInitWeight && player && player->leverOnPlayer &&
            (!player->rb || player->rb->velocity().magnitude() < 0.01f))
            break;
    }
    return MeasureLoadedLevel(minSeconds);
}

}  // namespace

namespace {

int Gcd(int a, int b) {
    return b ? Gcd(b, a % b) : a;
}

// The launch moments to try, in physics steps: the common cycle of the moving blocks the
// flights cross (their cycles in whole steps), at most a minute.
int CommonCycleSteps(const ShotWorld& world, const std::vector<bool>& crossed) {
    const float step = Time::fixedDeltaTime;
    long cycle = 1;
    for (size_t i = 0; i < world.obstacles.size(); ++i) {
        if (!crossed[i]) continue;
        const long steps = std::max(1L, std::lround(world.obstacles[i].period / step));
        cycle = cycle / Gcd(static_cast<int>(cycle), static_cast<int>(steps)) * steps;
        cycle = std::min(cycle, static_cast<long>(60 / step));
    }
    return static_cast<int>(cycle);
}

// The longest run of true, going round the cycle.
int LongestRun(const std::vector<bool>& bits) {
    const size_t n = bits.size();
    if (n == 0) return 0;
    if (std::all_of(bits.begin(), bits.end(), [](bool b) { return b; })) return static_cast<int>(n);
    int best = 0, run = 0;
    for (size_t i = 0; i < 2 * n; ++i) {
        run = bits[i % n] ? run + 1 : 0;
        best = std::max(best, run);
    }
    return std::min(best, static_cast<int>(n));
}

// The middle of the longest run, in steps.
int MiddleOfLongestRun(const std::vector<bool>& bits) {
    const size_t n = bits.size();
    int best = 0, run = 0, middle = 0;
    for (size_t i = 0; i < 2 * n; ++i) {
        run = bits[i % n] ? run + 1 : 0;
        if (run > best && run <= static_cast<int>(n)) {
            best = run;
            middle = static_cast<int>((i + 1 - static_cast<size_t>(run) / 2 - 1) % n);
        }
    }
    return middle;
}

std::string KindOf(const std::string& tag) {
    if (tag == "Wood") return "wood";
    return tag;
}

// The name of what a shot died on, for the window's limit: a hazard's kind, "moving ..."
// when it moves, or "edge" for a board's or the platform's edges.
std::string Limit(const ShotWorld& world, const ShotOutcome& outcome) {
    if (outcome.verdict != ShotOutcome::Verdict::Died) return "";
    for (const char* tag : {"spike", "stone", "Wood", "box"})
        if (outcome.cause == tag) {
            const std::string kind = KindOf(tag);
            // Moving when the hero died inside a moving block's travel.
            const ShotBody& b = world.body;
            const Vec2 c = outcome.hero + b.bodyCentre;
            for (const ShotObstacle& o : world.obstacles)
                if (o.moving() && o.tag == tag) {
                    const ShotObstacle swept = o.Swept();
                    if (c.x > swept.min.x - 0.5f && c.x < swept.max.x + 0.5f &&
                        c.y > swept.min.y - 0.8f && c.y < swept.max.y + 0.8f)
                        return "moving " + kind;
                }
            return kind;
        }
    return "edge";
}

}  // namespace

std::vector<LeverWindow> MeasureLoadedLevel(float minSeconds) {
    std::vector<LeverWindow> windows;
    Game* game = Game::instance.get();
    Player* player = Player::instance.get();
    Camera* camera = Camera::main();
    if (!game || !player || !camera) return windows;

    const ShotWorld whole = ShotWorldFromScene(nullptr);
    // The boards, by unit: the one each lever's hero stands on.
    std::map<int, ShotObstacle> boards;
    for (const ShotObstacle& o : whole.obstacles)
        if ((o.tag == "Lever0" || o.tag == "Lever1") && o.unit >= 0) boards[o.unit] = o;

    const float halfView = camera->orthographicSize * static_cast<float>(Screen::width) /
                           static_cast<float>(Screen::height);
    // The walls travel with the camera as the plain rule moves it (the lever's left edge at
    // the view's left edge), wherever the framing has the camera look.
    float cameraX = camera->transform().position().x;
    if (const Transform* walls = camera->transform().Find("Walls"))
        cameraX += walls->localPosition().x;
    const float step = Time::fixedDeltaTime;
    Grid grid;
    for (int angle = player->minAngle; angle <= player->maxAngle; ++angle)
        grid.angles.push_back(angle);
    grid.masses = ChargeMasses(game->minMass, game->maxMass, game->massPerFrame);
    const size_t angles = grid.angles.size(), masses = grid.masses.size();

    for (const auto& [standing, board] : boards) {
        const int unit = standing;  // a lambda cannot take a structured binding
        // Where he stands, and where the view is, when this lever's shot is taken.
        Vec2 hero = player->transform().position().xy();
        float viewShift = 0;
        if (board.tag != "Lever0") {
            hero = {SafeMiddle(board), board.max.y};
            viewShift = (board.min.x + halfView) - cameraX;
        }
        ShotWorld world = whole;
        world.obstacles.clear();
        for (ShotObstacle o : whole.obstacles) {
            if (o.unit == unit) continue;
            if (o.withCamera) {
                o.min.x += viewShift;
                o.max.x += viewShift;
            }
            // Every block started with the level; the moments tried run from that start.
            o.phase = 0;
            world.obstacles.push_back(o);
        }
        const float half = (board.max.x - board.min.x) / 2;
        const float k = Player::LaunchFactor((board.min.x + half) - hero.x, half, game->a, game->b);
        auto velocity = [&](size_t a, size_t m) {
            return LaunchVelocity(grid.angles[a], grid.masses[m], k);
        };
        auto onward = [&](const ShotOutcome& outcome) {
            return outcome.verdict == ShotOutcome::Verdict::Won ||
                   (outcome.verdict == ShotOutcome::Verdict::Landed && outcome.unit > unit);
        };

        // The flights past the standing obstacles first; those that win there are tried
        // against the moving blocks at every launch moment of their cycle.
        std::vector<std::vector<ShotPath>> paths(angles, std::vector<ShotPath>(masses));
        std::vector<std::vector<bool>> crossing(angles, std::vector<bool>(masses, false));
        std::vector<bool> crossed(world.obstacles.size(), false);
        for (size_t a = 0; a < angles; ++a)
            for (size_t m = 0; m < masses; ++m) {
                paths[a][m] = TraceShot(world, hero, velocity(a, m));
                if (!onward(paths[a][m].outcome)) continue;
                for (size_t i = 0; i < world.obstacles.size(); ++i) {
                    if (!world.obstacles[i].moving()) continue;
                    ShotWorld alone;
                    alone.body = world.body;
                    alone.obstacles = {world.obstacles[i]};
                    if (CrossesMoving(alone, paths[a][m])) crossed[i] = crossing[a][m] = true;
                }
            }
        const bool anyCrossing = std::find(crossed.begin(), crossed.end(), true) != crossed.end();
        const int cycle = anyCrossing ? CommonCycleSteps(world, crossed) : 1;

        std::vector<std::vector<int>> runs(angles, std::vector<int>(masses, 0));
        std::vector<std::vector<int>> middles(angles, std::vector<int>(masses, 0));
        std::vector<bool> someWin(static_cast<size_t>(cycle), false);
        grid.wins.assign(angles, std::vector<bool>(masses, false));
        for (size_t a = 0; a < angles; ++a)
            for (size_t m = 0; m < masses; ++m) {
                if (!onward(paths[a][m].outcome)) continue;
                if (!crossing[a][m]) {
                    runs[a][m] = cycle;
                    someWin.assign(someWin.size(), true);
                    grid.wins[a][m] = true;
                    continue;
                }
                std::vector<bool> clear(static_cast<size_t>(cycle));
                for (int moment = 0; moment < cycle; ++moment) {
                    clear[static_cast<size_t>(moment)] =
                        ClearOfMoving(world, paths[a][m], static_cast<float>(moment) * step);
                    if (clear[static_cast<size_t>(moment)])
                        someWin[static_cast<size_t>(moment)] = true;
                }
                runs[a][m] = LongestRun(clear);
                middles[a][m] = MiddleOfLongestRun(clear);
                grid.wins[a][m] = static_cast<float>(runs[a][m]) * step >= minSeconds - 1e-4f;
            }
        LeverWindow window = Measure(grid, unit);
        if (anyCrossing) {
            window.period = static_cast<float>(cycle) * step;
            window.share = static_cast<float>(std::count(someWin.begin(), someWin.end(), true)) /
                           static_cast<float>(cycle);
        }
        if (window.shots > 0) {
            const size_t a = static_cast<size_t>(window.bestAngle - grid.angles.front());
            const size_t m = static_cast<size_t>(
                std::find(grid.masses.begin(), grid.masses.end(), window.bestMass) -
                grid.masses.begin());
            window.seconds = static_cast<float>(runs[a][m]) * step;
            window.timed = crossing[a][m] && runs[a][m] < cycle;
            // What the shots just outside the window die on, at the best shot's moment.
            const float moment = static_cast<float>(middles[a][m]) * step;
            std::map<std::string, int> limits;
            auto edgeOf = [&](long na, long nm) {
                if (na < 0 || nm < 0 || na >= static_cast<long>(angles) ||
                    nm >= static_cast<long>(masses))
                    return;
                const ShotOutcome outcome = SimulateShot(
                    world, hero, velocity(static_cast<size_t>(na), static_cast<size_t>(nm)), 6,
                    moment);
                const std::string limit = Limit(world, outcome);
                if (!limit.empty()) ++limits[limit];
            };
            long lo = static_cast<long>(a), hi = lo;
            while (lo > 0 && grid.wins[static_cast<size_t>(lo - 1)][m]) --lo;
            while (hi + 1 < static_cast<long>(angles) && grid.wins[static_cast<size_t>(hi + 1)][m])
                ++hi;
            edgeOf(lo - 1, static_cast<long>(m));
            edgeOf(hi + 1, static_cast<long>(m));
            if (window.timed) {
                // The moving block the best shot has to time.
                window.limit = "moving";
                for (const ShotObstacle& o : world.obstacles) {
                    if (!o.moving()) continue;
                    ShotWorld alone;
                    alone.body = world.body;
                    alone.obstacles = {o};
                    if (!CrossesMoving(alone, paths[a][m])) continue;
                    window.limit = "moving " + KindOf(o.tag);
                    break;
                }
            } else if (!limits.empty()) {
                // A hazard over the boards' edges when both are there.
                window.limit = std::max_element(limits.begin(), limits.end(),
                                                [](const auto& x, const auto& y) {
                                                    const bool xe = x.first == "edge",
                                                               ye = y.first == "edge";
                                                    return xe != ye ? xe : x.second < y.second;
                                                })
                                   ->first;
            } else {
                window.limit = "range";
            }
        }
        windows.push_back(window);
    }
    return windows;
}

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
        if (w.timed && (point.seconds == 0 || w.seconds < point.seconds)) point.seconds = w.seconds;
        first = false;
    }
    return point;
}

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
            if (static_cast<float>(now.degrees) < 0.75f * static_cast<float>(before.degrees)) {
                std::snprintf(line, sizeof line,
                              "level %d: %d deg is less than 75%% of level %d's %d deg", now.level,
                              now.degrees, before.level, before.degrees);
                faults.push_back(line);
            }
            if (now.mass < 0.75f * before.mass - kStep) {
                std::snprintf(line, sizeof line,
                              "level %d: %.2f of charge is less than 75%% of level %d's %.2f",
                              now.level, now.mass, before.level, before.mass);
                faults.push_back(line);
            }
        }
        if (now.seconds > 0) {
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
        return n == to - from + 1 ? sum / n : -1.0;
    };
    const auto degrees = [](const LevelCurvePoint& p) { return static_cast<double>(p.degrees); };
    const auto charge = [](const LevelCurvePoint& p) { return static_cast<double>(p.mass); };
    for (auto [name, field] :
         {std::pair<const char*, double (*)(const LevelCurvePoint&)>{"degrees", degrees},
          {"charge", charge}}) {
        const double early = mean(1, 10, field), late = mean(41, 50, field);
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

int RunCheckLevels(const std::vector<std::string>& args, const std::filesystem::path& contentDir) {
    // A window narrower than this is a lever a player hits by luck.
    float minDegrees = 3, minMass = 0.3f, minSeconds = 0.4f;
    bool curve = false;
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
        } else {
            return Fail("unknown argument '" + args[i] +
                        "'; usage: leverleap check-levels [--levels A-B] [--content DIR] "
                        "[--screen-size WxH] [--min-degrees D] [--min-mass M] [--min-seconds S] "
                        "[--curve]");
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
    if (!last) last = data->maxLevel;
    if (last > data->maxLevel)
        return Fail("--levels goes past the last level, " + std::to_string(data->maxLevel));
    std::vector<LevelCurvePoint> points;
    for (int level = first; level <= last; ++level) {
        const std::vector<LeverWindow> windows = MeasureLevel(tool, level, minSeconds);
        if (windows.empty()) {
            std::printf("level %d: FAIL no lever to measure\n", level);
            ++failures;
            continue;
        }
        for (const LeverWindow& w : windows) {
            const bool ok = w.shots > 0 && w.degrees >= minDegrees && w.massWidth >= minMass;
            if (!ok) ++failures;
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
        failures += static_cast<int>(faults.size());
    }
    std::fflush(stdout);
    if (failures)
        std::fprintf(stderr,
                     "leverleap check-levels: %d lever(s) without a wide enough window or "
                     "break(s) in the curve\n",
                     failures);
    return failures ? 1 : 0;
}

}  // namespace leverleap

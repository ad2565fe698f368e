#include "app/CheckLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/Options.h"
#include "app/ToolRun.h"
#include "engine/core/Screen.h"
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
std::vector<LeverWindow> MeasureLevel(ToolRun& tool, int level) {
    tool.LoadLevel(level);
    for (int frame = 0; frame < 300; ++frame) {
        tool.Step();
        const Game* game = Game::instance.get();
        const Player* player = Player::instance.get();
        if (game && game->isAllowInitWeight && player && player->leverOnPlayer &&
            (!player->rb || player->rb->velocity().magnitude() < 0.01f))
            break;
    }
    return MeasureLoadedLevel();
}

}  // namespace

std::vector<LeverWindow> MeasureLoadedLevel() {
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
    Grid grid;
    for (int angle = player->minAngle; angle <= player->maxAngle; ++angle)
        grid.angles.push_back(angle);
    grid.masses = ChargeMasses(game->minMass, game->maxMass, game->massPerFrame);

    for (const auto& [unit, board] : boards) {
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
            world.obstacles.push_back(o);
        }
        const float half = (board.max.x - board.min.x) / 2;
        const float k = Player::LaunchFactor((board.min.x + half) - hero.x, half, game->a, game->b);

        grid.wins.assign(grid.angles.size(), std::vector<bool>(grid.masses.size(), false));
        for (size_t a = 0; a < grid.angles.size(); ++a)
            for (size_t m = 0; m < grid.masses.size(); ++m) {
                const ShotOutcome outcome =
                    SimulateShot(world, hero, LaunchVelocity(grid.angles[a], grid.masses[m], k));
                grid.wins[a][m] =
                    outcome.verdict == ShotOutcome::Verdict::Won ||
                    (outcome.verdict == ShotOutcome::Verdict::Landed && outcome.unit > unit);
            }
        windows.push_back(Measure(grid, unit));
    }
    return windows;
}

int RunCheckLevels(const std::vector<std::string>& args, const std::filesystem::path& contentDir) {
    // A window narrower than this is a lever a player hits by luck.
    float minDegrees = 3, minMass = 0.3f;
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
        } else {
            return Fail("unknown argument '" + args[i] +
                        "'; usage: leverleap check-levels [--levels A-B] [--content DIR] "
                        "[--screen-size WxH] [--min-degrees D] [--min-mass M]");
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
    for (int level = first; level <= last; ++level) {
        const std::vector<LeverWindow> windows = MeasureLevel(tool, level);
        if (windows.empty()) {
            std::printf("level %d: FAIL no lever to measure\n", level);
            ++failures;
        }
        for (const LeverWindow& w : windows) {
            const bool ok = w.shots > 0 && w.degrees >= minDegrees && w.massWidth >= minMass;
            std::printf(
                "level %2d lever %d: %-4s best %2d deg %5.2f mass, window %2d deg x "
                "%4.2f mass, %4d winning shots\n",
                level, w.lever, ok ? "ok" : "FAIL", w.bestAngle, w.bestMass, w.degrees, w.massWidth,
                w.shots);
            if (!ok) ++failures;
        }
    }
    std::fflush(stdout);
    if (failures)
        std::fprintf(stderr, "leverleap check-levels: %d lever(s) without a wide enough window\n",
                     failures);
    return failures ? 1 : 0;
}

}  // namespace leverleap

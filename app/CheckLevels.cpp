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
    const Game* game = Game::instance.get();
    return game ? MeasureLevelWindows(game->a, game->b) : std::vector<LeverWindow>{};
}

int RunCheckLevels(const std::vector<std::string>& args, const std::filesystem::path& contentDir) {
    float minDegrees = kMinWindowDegrees, minMass = kMinWindowMass;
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
            const bool ok = w.WideEnough(minDegrees, minMass);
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

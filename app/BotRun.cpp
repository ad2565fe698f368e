/*
 * Plays a range of levels with one headless tool session and one pilot, and prints a table row per
 * level. Arguments are checked before the session starts. Within a level the order of two calls
 * matters: the pilot queues its input with BeforeFrame, then the tool steps the frame that takes
 * it. A win is read from the stored wave number, attempts from the pilot's death count.
 */
#include "app/BotRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/BotPilot.h"
#include "app/Options.h"
#include "app/ToolRun.h"
#include "engine/app/HeadlessRunner.h"
#include "game/profile/GameDataController.h"

namespace leverleap {

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "leverleap bot: %s\n", message.c_str());
    return 2;
}

// A level the bot has not won in this many attempts, or this much game time, is lost.
constexpr int kMaxAttempts = 12;
constexpr double kMaxLevelSeconds = 600;

}  // namespace

int RunBot(const std::vector<std::string>& args, const fs::path& contentDir) {
    int first = 0, last = 0;
    std::string profile;
    std::filesystem::path content = contentDir;
    std::pair<int, int> screen{0, 0};
    std::string recordFile;
    for (size_t i = 0; i < args.size(); ++i) {
        // A flag given as the last word, without its value, matches no branch and ends in the
        // unknown argument message with the usage.
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--levels" && hasValue) {
            if (!ParseLevelRange(args[++i], first, last))
                return Fail("--levels '" + args[i] + "' is not a range like 1-30");
        } else if (args[i] == "--profile" && hasValue) {
            profile = args[++i];
        } else if (args[i] == "--content" && hasValue) {
            content = args[++i];
        } else if (args[i] == "--screen-size" && hasValue) {
            const auto size = ParseScreenSize(args[++i]);
            if (!size) return Fail("--screen-size '" + args[i] + "': " + kScreenSizeForm);
            screen = *size;
        } else if (args[i] == "--record" && hasValue) {
            recordFile = args[++i];
        } else {
            return Fail("unknown argument '" + args[i] +
                        "'; usage: leverleap bot --levels A-B [--profile DIR] [--content DIR] "
                        "[--screen-size WxH] [--record FILE]");
        }
    }
    if (!first) return Fail("--levels A-B is required");
    std::error_code ec;
    if (!std::filesystem::is_directory(content, ec))
        return Fail("--content '" + content.string() + "' is not a folder");

    ToolRun tool(content, profile, screen.first, screen.second);
    if (!tool.ok()) return Fail(tool.error());

    std::printf("%-6s %-7s %8s %11s %9s\n", "level", "result", "attempts", "simulated", "wall");
    BotPilot pilot;
    std::ofstream record;
    if (!recordFile.empty()) {
        record.open(recordFile);
        if (!record) return Fail("--record '" + recordFile + "' cannot be written");
        // The callback refers to the local stream, so it must not run after this function returns.
        pilot.record = [&record](const std::string& line) { record << line << '\n'; };
    }
    int lost = 0;
    for (int level = first; level <= last; ++level) {
        // A won level loads the next by itself; the bot only steps in to begin or skip.
        if (!GameDataController::dataController ||
            GameDataController::dataController->GetWave() != level)
            tool.LoadLevel(level);
        GameDataController& store = *GameDataController::dataController;
        const auto wallStart = std::chrono::steady_clock::now();
        // The pilot counts deaths across levels, so a level's own count is a difference: 7 before
        // and 9 at the win print as 3 attempts, two deaths and the winning try.
        const int deathsBefore = pilot.deaths();
        double simulated = 0;
        bool won = false;
        while (!won && pilot.deaths() - deathsBefore < kMaxAttempts &&
               simulated < kMaxLevelSeconds && pilot.stuck().empty()) {
            pilot.BeforeFrame();
            tool.Step();
            simulated += engine::HeadlessRunner::kFrameSeconds;
            won = store.GetWave() > level;
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("%-6d %-7s %8d %10.1fs %8.2fs%s%s\n", level, won ? "won" : "lost",
                    pilot.deaths() - deathsBefore + 1, simulated, wall,
                    pilot.stuck().empty() ? "" : "  ", pilot.stuck().c_str());
        std::fflush(stdout);
        if (!won) {
            ++lost;
            auto keep = std::move(pilot.record);
            // The pilot starts afresh after a loss. A stuck message left in place would end the
            // next level's loop before its first frame, and a held press or a plan would belong to
            // the old lever. Its death count returns to 0, which is harmless because deathsBefore
            // is read again for each level.
            pilot = BotPilot{};
            pilot.record = std::move(keep);
        }
    }
    return lost ? 1 : 0;
}

}  // namespace leverleap

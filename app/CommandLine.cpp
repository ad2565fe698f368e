/*
 * Turns the program's arguments into an exit status. A first word of bot, check-levels or soak
 * hands the remaining words to that tool; otherwise the options are parsed into a RunSettings,
 * checked against the registered scenes and the disk, and given to RunWindow or RunHeadless. The
 * order matters: scenes are registered before the help text and the scene check ask for their
 * names, and the profile folder is created last, so a command refused by the earlier checks leaves
 * no new folder behind.
 */
#include "app/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/BotRun.h"
#include "app/CheckLevels.h"
#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "app/SoakRun.h"
#include "app/WindowRun.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"
#include "game/scenes/GameScenes.h"
#include "testscenes/TestScenes.h"

namespace leverleap {

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "leverleap: %s\n", message.c_str());
    return 2;
}

fs::path ProgramDir(const char* argv0) {
    std::error_code ec;
    // The link names the running binary even when it was started through PATH. argv0 is only the
    // fallback, and fs::absolute resolves it against the current folder.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path();
}

// The content shipped beside the program, else the source tree it was built from.
fs::path DefaultContentDir(const char* argv0) {
    fs::path dir = ProgramDir(argv0);
    // For a program in /opt/game/bin this tries /opt/game/bin/content, then /opt/game/content.
    for (const fs::path& candidate : {dir / "content", dir.parent_path() / "content"}) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate;
    }
#ifdef LEVERLEAP_SOURCE_CONTENT_DIR
    return LEVERLEAP_SOURCE_CONTENT_DIR;
#else
    return dir / "content";
#endif
}

// Where the player's profile lives when --profile does not say.
fs::path DefaultProfileDir() {
    // A variable that is set but empty is passed over like an unset one; otherwise the profile
    // would land in a path relative to the current folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "leverleap";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "leverleap";
    return fs::current_path() / "leverleap-profile";
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The developer tools are words before any option.
    if (!args.empty() && (args[0] == "bot" || args[0] == "check-levels" || args[0] == "soak")) {
        const fs::path content = DefaultContentDir(argc > 0 ? argv[0] : "leverleap");
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        try {
            if (args[0] == "bot") return RunBot(rest, content);
            if (args[0] == "soak") return RunSoak(rest, content);
            return RunCheckLevels(rest, content);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "leverleap: internal error: %s\n", e.what());
            return 1;
        }
    }
    UsageError usage;
    auto options = ParseOptions(args, usage);
    if (!options) return Fail(usage.message);
    engine::Log::printThreshold = options->logLevel;
    RegisterGameScenes();
    RegisterTestScenes();
    // Looked at only after parsing has succeeded, so --help beside a wrong argument still ends
    // with 2.
    if (options->help) {
        std::fputs(UsageText(engine::SceneManager::BuilderNames()).c_str(), stdout);
        return 0;
    }

    RunSettings run;
    run.options = *options;
    std::error_code ec;
    if (options->contentDir.empty()) {
        run.contentDir = DefaultContentDir(argc > 0 ? argv[0] : "leverleap");
    } else {
        run.contentDir = options->contentDir;
        if (!fs::is_directory(run.contentDir, ec))
            return Fail("--content '" + options->contentDir + "' is not a folder");
    }
    // Files the run writes must have a folder to go in; the run makes none.
    for (auto [option, file] : {std::pair{"--dump-state", &options->dumpStateFile},
                                std::pair{"--screenshot", &options->screenshotFile},
                                std::pair{"--frame-times", &options->frameTimesFile},
                                std::pair{"--events", &options->eventsFile}}) {
        if (file->empty()) continue;
        // Made absolute first because a bare name such as state.json has an empty parent path,
        // which the folder test would refuse; this way its parent is the current folder.
        fs::path parent = fs::absolute(*file, ec).parent_path();
        if (!fs::is_directory(parent, ec))
            return Fail(std::string(option) + " '" + *file + "': no folder " + parent.string());
    }
    if (!options->remoteConfigFile.empty() && !fs::is_regular_file(options->remoteConfigFile, ec))
        return Fail("--remote-config '" + options->remoteConfigFile + "' is not a file");
    if (!options->screenshotFile.empty()) {
        // ParseOptions can compare --at-frame only with a given --frames. Here the last frame is
        // also known for --seconds and for the default length: 10 s at 100 frames a second is 1000
        // frames, so --at-frame 1001 is refused.
        int frames = options->frames
                         ? *options->frames
                         : engine::FramesFor(options->seconds.value_or(kDefaultRunSeconds));
        if (options->headless && options->atFrame && *options->atFrame > frames)
            return Fail("--at-frame " + std::to_string(*options->atFrame) +
                        " is past the run's last frame (" + std::to_string(frames) + ")");
    }
    if (!options->scriptFile.empty()) {
        std::string error;
        run.script = LoadScript(options->scriptFile, error);
        if (!run.script) return Fail(error);
    }
    // Checked here and not in ParseOptions, since the names exist only once the scenes are
    // registered.
    if (!engine::SceneManager::HasBuilder(options->scene))
        return Fail("--scene '" + options->scene + "' is not a scene (" +
                    SceneList(engine::SceneManager::BuilderNames()) + ")");
    // The window comes before anything is made, so that a machine without a display is told
    // so having changed nothing.
    std::unique_ptr<engine::Window> window;
    if (!options->headless) {
        std::string error;
        window = OpenGameWindow(error);
        if (!window) return Fail(error);
    }
    // Everything is checked; only now is anything made.
    run.profileDir =
        options->profileDir.empty() ? DefaultProfileDir() : fs::path(options->profileDir);
    // ec is not read: the folder test that follows decides, and it covers both a folder that
    // already existed and a file standing in the way.
    fs::create_directories(run.profileDir, ec);
    if (!fs::is_directory(run.profileDir, ec))
        return Fail("--profile '" + run.profileDir.string() + "' cannot be made a folder");
    try {
        // Ownership of the window passes to RunWindow. A null window means --headless here, since
        // a failed opening has already returned.
        if (window) return RunWindow(run, std::move(window));
        return RunHeadless(run);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "leverleap: internal error: %s\n", e.what());
        return 1;
    }
}

}  // namespace leverleap

// The browser build's program: the page's script (web/leverleap.js) mounts the profile's
// storage at /profile, puts the content at /content and passes the page's options as
// command-line options (--script, --seed, --clock, --remote-config); the game then runs on
// the page's animation frames.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/WebRun.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"
#include "engine/platform/web/WebPlatform.h"
#include "game/scenes/GameScenes.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "leverleap: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace leverleap;
    engine::web::Mark("main");
    std::vector<std::string> args(argv + 1, argv + argc);
    UsageError usage;
    auto options = ParseOptions(args, usage);
    if (!options) return Fail(usage.message);
    RunSettings run;
    run.options = *options;
    run.contentDir = options->contentDir.empty() ? "/content" : options->contentDir;
    run.profileDir = options->profileDir.empty() ? "/profile" : options->profileDir;
    if (!options->scriptFile.empty()) {
        std::string error;
        run.script = LoadScript(options->scriptFile, error);
        if (!run.script) return Fail(error);
    }
    RegisterGameScenes();
    if (!engine::SceneManager::HasBuilder(options->scene))
        return Fail("--scene '" + options->scene + "' is not a scene");
    // The window is the page: the first scene lays out for its shape.
    engine::WindowSettings settings;
    settings.width = engine::web::PageWidth();
    settings.height = engine::web::PageHeight();
    std::string error;
    auto window = engine::Window::Open(settings, error);
    if (!window) return Fail("cannot draw on the page: " + error);
    engine::web::Mark("window");
    try {
        return StartWebRun(run, std::move(window));
    } catch (const std::exception& e) {
        return Fail(std::string("internal error: ") + e.what());
    }
}

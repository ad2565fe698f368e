#include "app/HeadlessRun.h"

#include <cstdio>

#include "app/RunServices.h"
#include "app/ScriptPlayer.h"
#include "app/StateDump.h"
#include "app/WindowRun.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/store/SettingsStore.h"

namespace leverleap {

namespace {
int Fail(const std::string& message) {
    std::fprintf(stderr, "leverleap: %s\n", message.c_str());
    return 2;
}
}  // namespace

int RunHeadless(const RunSettings& run) {
    const Options& o = run.options;
    engine::HeadlessRunner runner;
    engine::Resources::SetRoot(run.contentDir);
    engine::Random::InitState(o.seed.value_or(0));
    // The clock starts at the given moment, or at the real one, and then runs with the
    // simulated time, so a run never depends on how fast the machine is.
    engine::Clock::SetNow(o.clock.value_or(engine::Clock::Now()));

    ScriptPlayer script(run.script.value_or(Script{}), StateDump::Write);
    int frames = o.frames ? *o.frames : engine::FramesFor(o.seconds.value_or(kDefaultRunSeconds));

    // The screenshot's window opens first: without one there is no point in running.
    struct PlatformCloser {
        bool opened = false;
        ~PlatformCloser() {
            if (opened) engine::Window::ShutDown();
        }
    } platform;
    std::unique_ptr<engine::Window> shotWindow;
    if (!o.screenshotFile.empty()) {
        std::string error;
        shotWindow = OpenScreenshotWindow(error, o.screenWidth, o.screenHeight);
        if (!shotWindow) return Fail(error);
        platform.opened = true;
    } else {
        engine::Screen::width = o.screenWidth;
        engine::Screen::height = o.screenHeight;
    }
    const int shotFrame = o.atFrame.value_or(frames);
    bool shotTaken = false;

    std::string serviceError;
    if (!OpenRunServices(run, serviceError)) return Fail(serviceError);
    struct Closer {
        bool open = true;
        ~Closer() {
            if (open) CloseRunServices();
        }
    } closeServices;

    // A screenshot shows what the window would: the window's scene unless --scene says.
    engine::SceneManager::LoadSceneNow(shotWindow ? WindowStartScene(o) : o.scene);
    for (int frame = 1; frame <= frames && !runner.loop().hasQuit(); ++frame) {
        std::string error;
        if (!script.ApplyDue(frame * engine::HeadlessRunner::kFrameSeconds, error))
            return Fail(error);
        runner.Step();
        if (shotWindow && frame == shotFrame) {
            if (!WriteScreenshot(*shotWindow, o.screenshotFile, error)) return Fail(error);
            shotTaken = true;
        }
    }
    // A run the game quit early is drawn as it ended.
    if (shotWindow && !shotTaken) {
        std::string error;
        if (!WriteScreenshot(*shotWindow, o.screenshotFile, error)) return Fail(error);
    }
    if (const ScriptAction* next = script.nextAction(); next && !runner.loop().hasQuit())
        engine::Log::Warning("the run ended before script line " + std::to_string(next->line) +
                             " (at " + std::to_string(next->at) + " s); " +
                             std::to_string(script.pendingCount()) + " actions not run");

    if (!o.dumpStateFile.empty()) {
        // Everything committed first, so that the dump's "saving" says how the run ends.
        engine::SettingsStore::Flush();
        std::string error;
        if (!StateDump::Write(o.dumpStateFile, error)) return Fail(error);
    }
    closeServices.open = false;
    return CloseRunServices() ? 0 : ReportUnsaved();
}

}  // namespace leverleap

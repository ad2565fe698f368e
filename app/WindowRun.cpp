#include "app/WindowRun.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/RunServices.h"
#include "app/SavingNotice.h"
#include "app/ScriptPlayer.h"
#include "app/StateDump.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/FramePacing.h"
#include "engine/app/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/MixerAudioDevice.h"
#include "engine/platform/Window.h"
#include "engine/render/SceneRenderer.h"
#include "game/scenes/GameScenes.h"

namespace leverleap {

namespace {
// The game's frame rate in the window, whichever scene it starts on (the home screen asks
// for it too), unless a scene asks for another.
constexpr int kDefaultFrameRate = 100;

// The time from each frame's start to the next one's, and the time the frame's drawing
// took on this thread (the scene and interface passes handing their shapes to the renderer,
// and the renderer handing them on to the driver, before the present), written to a file at the end
// of the run when asked for
// (--frame-times): "period_ms draw_ms", one frame a line.
class FramePeriods {
public:
    explicit FramePeriods(std::string file) : m_file(std::move(file)) {}
    void Add(double seconds) {
        if (m_file.empty()) return;
        if (m_frames++ > 0) m_periods.push_back({seconds * 1000.0, m_draw * 1000.0});
        m_draw = 0;
    }
    void AddDraw(double seconds) { m_draw += seconds; }
    bool Write(std::string& error) const {
        if (m_file.empty()) return true;
        std::FILE* f = std::fopen(m_file.c_str(), "w");
        bool ok = f != nullptr;
        for (size_t i = 0; ok && i < m_periods.size(); ++i)
            ok = std::fprintf(f, "%.4f %.4f\n", m_periods[i].first, m_periods[i].second) > 0;
        if (f && std::fclose(f) != 0) ok = false;
        if (!ok) error = "--frame-times '" + m_file + "': cannot be written";
        return ok;
    }

private:
    std::string m_file;
    std::vector<std::pair<double, double>> m_periods;
    double m_draw = 0;
    long m_frames = 0;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "leverleap: %s\n", message.c_str());
    return 2;
}

uint64_t TimeSeed() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

std::string WindowStartScene(const Options& options) {
    return options.sceneGiven ? options.scene : kMainScreen;
}

std::unique_ptr<engine::Window> OpenGameWindow(std::string& error) {
    engine::WindowSettings settings;
    settings.title = "Lever Leap";
    auto window = engine::Window::Open(settings, error);
    if (!window)
        error += "; run with --headless instead, and add --screenshot FILE.png to see a frame";
    return window;
}

std::unique_ptr<engine::Window> OpenScreenshotWindow(std::string& error, int width, int height) {
    engine::WindowSettings settings;
    settings.offscreen = true;
    settings.width = width;
    settings.height = height;
    auto window = engine::Window::Open(settings, error);
    if (!window) error = "--screenshot: " + error;
    return window;
}

bool WriteScreenshot(engine::Window& window, const std::string& file, std::string& error) {
    engine::SceneRenderer::Render(window.renderer());
    DrawSavingNotice(window.renderer());
    return window.renderer().SavePng(file, error);
}

namespace {
int Play(const RunSettings& run, engine::Window& window) {
    const Options& o = run.options;
    engine::ResetRuntime();
    engine::Resources::SetRoot(run.contentDir);
    engine::Random::InitState(o.seed.value_or(TimeSeed()));
    if (o.clock) engine::Clock::SetNow(*o.clock);
    std::string soundError;
    if (auto mixer = engine::MixerAudioDevice::Open(soundError))
        engine::Audio::SetDevice(std::move(mixer));
    else
        engine::Log::Warning("sound: " + soundError + "; playing without sound");

    ScriptPlayer script(run.script.value_or(Script{}), StateDump::Write);
    auto runOut = [&] {
        if (o.frames) return engine::Time::frameCount >= *o.frames;
        return o.seconds && engine::Time::realtimeSinceStartup >= *o.seconds;
    };

    std::string serviceError;
    if (!OpenRunServices(run, serviceError)) return Fail(serviceError);
    int status = 0;
    {
        struct Closer {
            bool open = true;
            // False when the run's progress did not all reach the profile.
            bool Close() {
                open = false;
                const bool saved = CloseRunServices();
                engine::ResetRuntime();  // scenes and the sound device go before the window
                return saved;
            }
            ~Closer() {
                if (open) Close();
            }
        } closeServices;

        engine::FrameLoop loop;
        loop.fixedStep = engine::Physics2D::Step;
        bool shotTaken = false;
        std::string shotError;
        FramePeriods periods(o.frameTimesFile);
        loop.render = [&] {
            const double drawStart = engine::Window::Now();
            engine::SceneRenderer::Render(window.renderer());
            DrawSavingNotice(window.renderer());
            window.renderer().Flush();
            periods.AddDraw(engine::Window::Now() - drawStart);
            if (!o.screenshotFile.empty() && !shotTaken && o.atFrame &&
                engine::Time::frameCount == *o.atFrame) {
                shotTaken = true;
                if (!window.renderer().SavePng(o.screenshotFile, shotError))
                    engine::Application::Quit();
            }
            window.Present();
        };

        engine::SceneManager::LoadSceneNow(WindowStartScene(o));
        double last = engine::Window::Now();
        double deadline = last;  // when the next frame is due
        while (!loop.hasQuit() && !runOut()) {
            double frameStart = engine::Window::Now();
            window.PumpEvents();
            double dt = frameStart - last;
            last = frameStart;
            periods.Add(dt);
            std::string error;
            if (!script.ApplyDue(engine::Time::realtimeSinceStartup + dt, error))
                return Fail(error);
            loop.RunFrame(dt);
            engine::Audio::device().Update();
            if (!shotError.empty()) return Fail(shotError);
            const int fps = engine::Application::targetFrameRate > 0
                                ? engine::Application::targetFrameRate
                                : kDefaultFrameRate;
            const double now = engine::Window::Now();
            if (window.vsync()) {
                // The present waited for the display, which sets the pace; one that came
                // back at once (a driver that says it waits and does not) is paced here at
                // the display's rate. The fixed physics step is the frame loop's either way.
                const double display =
                    window.displayPeriod() > 0 ? window.displayPeriod() : 1.0 / fps;
                if (now - frameStart < 0.75 * display)
                    engine::Window::Sleep(frameStart + display - now);
                deadline = engine::Window::Now();
                continue;
            }
            deadline = engine::NextFrameDue(deadline, now, 1.0 / fps);
            engine::Window::SleepUntil(deadline);
        }
        if (std::string error; !periods.Write(error)) return Fail(error);
        if (!o.screenshotFile.empty() && !shotTaken) {
            std::string error;
            if (!WriteScreenshot(window, o.screenshotFile, error)) return Fail(error);
        }
        if (!o.dumpStateFile.empty()) {
            std::string error;
            if (!StateDump::Write(o.dumpStateFile, error)) status = Fail(error);
        }
        if (status == 0 && !closeServices.Close()) status = ReportUnsaved();
    }
    return status;
}
}  // namespace

int RunWindow(const RunSettings& run, std::unique_ptr<engine::Window> window) {
    int status = Play(run, *window);
    window.reset();
    engine::Window::ShutDown();
    return status;
}

}  // namespace leverleap

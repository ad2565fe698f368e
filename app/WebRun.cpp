#include "app/WebRun.h"

#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/RunServices.h"
#include "app/ScriptPlayer.h"
#include "app/StateDump.h"
#include "app/WindowRun.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/MixerAudioDevice.h"
#include "engine/platform/Window.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SettingsWriter.h"

namespace leverleap {

namespace {

// At most this many frames run in one animation frame: a page hidden or stalled for a
// while resumes where it was rather than racing through what it missed.
constexpr int kMaxCatchUpFrames = 20;
// The window's rate when the game asks for none.
constexpr int kDefaultFrameRate = 60;
// Frames whose times are kept for leverleap_frame_times, at most.
constexpr size_t kFramesTimed = 100000;

struct WebSession {
    RunSettings run;
    std::unique_ptr<engine::Window> window;
    // The frame loop, with the physics step, as the headless run has it.
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::optional<ScriptPlayer> script;
    double last = 0;   // when the last frame ran (seconds)
    double owed = 0;   // scripted runs: real time not yet run as frames
    bool draw = true;  // the frame being run is drawn
    std::string releaseKey;
    std::string state;
    bool ended = false;
    bool firstDrawn = false;
    // The game's own time (milliseconds), for the page's figures: each frame without its
    // drawing, and each drawing.
    std::vector<double> stepMs, drawMs;
    double drawStart = 0;
    std::string times;
};

WebSession* session = nullptr;

// The game quit or failed: what it stored is committed and copied to storage.
void End(int status) {
    session->ended = true;
    emscripten_cancel_main_loop();
    CloseRunServices();
    engine::web::RequestStorageSync(true);
    engine::web::NotifyEnded(status);
}

// --frames ran out: the game stops where it is, its state still there to be read.
void Stop() {
    session->ended = true;
    emscripten_cancel_main_loop();
    engine::SettingsStore::Flush();
    engine::web::NotifyEnded(0);
}

bool RunOneFrame(double seconds, double scriptTime) {
    WebSession& s = *session;
    std::string error;
    if (s.script && !s.script->ApplyDue(scriptTime, error)) {
        std::fprintf(stderr, "leverleap: %s\n", error.c_str());
        End(2);
        return false;
    }
    const double began = engine::web::NowMilliseconds();
    s.runner->loop().RunFrame(seconds);
    engine::Audio::device().Update();
    if (s.stepMs.size() < kFramesTimed) {
        const double drawn = s.draw && !s.drawMs.empty() ? s.drawMs.back() : 0;
        s.stepMs.push_back(engine::web::NowMilliseconds() - began - drawn);
    }
    if (s.runner->loop().hasQuit()) {
        End(0);
        return false;
    }
    if (s.run.options.frames && engine::Time::frameCount >= *s.run.options.frames) {
        Stop();
        return false;
    }
    return true;
}

void Frame() {
    WebSession& s = *session;
    if (s.ended) return;
    const double now = engine::Window::Now();
    const double real = now - s.last;
    s.last = now;
    if (!s.releaseKey.empty()) {
        engine::web::QueueKey(s.releaseKey.c_str(), false);
        s.releaseKey.clear();
    }
    // Frames of the game's own length, as many as the real time covers, the last one drawn:
    // the game counts some things by frames (the charge), so they run at its rate whatever
    // the display's. A script's run has the headless run's frames, whatever the game asks,
    // and its actions come due by the frame's number, as headless. Each frame hears the
    // touches that happened in its own stretch of the real time.
    const int fps = engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate
                                                             : kDefaultFrameRate;
    const double step = s.script ? engine::HeadlessRunner::kFrameSeconds : 1.0 / fps;
    engine::web::HoldEvents();
    const double nowTicks = engine::web::Ticks();
    s.owed += real;
    int frames = static_cast<int>(s.owed / step + 1e-9);
    if (frames > kMaxCatchUpFrames) {
        frames = kMaxCatchUpFrames;  // a stall is not made up by racing
        s.owed = frames * step;
    }
    if (frames == 0) return;  // the last frame drawn is still the one to show
    s.owed -= frames * step;
    for (int i = 0; i < frames; ++i) {
        const bool last = i == frames - 1;
        engine::web::ReleaseEventsUntil(
            last ? -1 : nowTicks - 1000 * (s.owed + (frames - 1 - i) * step));
        s.window->PumpEvents();
        s.draw = last;
        if (!RunOneFrame(step, (engine::Time::frameCount + 1) * step)) return;
    }
}

}  // namespace

int StartWebRun(const RunSettings& run, std::unique_ptr<engine::Window> window) {
    static WebSession instance;
    session = &instance;
    WebSession& s = instance;
    s.run = run;
    s.window = std::move(window);
    const Options& o = s.run.options;

    s.runner = std::make_unique<engine::HeadlessRunner>();  // a fresh engine
    engine::Resources::SetRoot(s.run.contentDir);
    engine::Random::InitState(
        o.seed.value_or(static_cast<uint64_t>(engine::web::NowMilliseconds())));
    if (o.clock) engine::Clock::SetNow(*o.clock);
    std::string soundError;
    if (auto mixer = engine::MixerAudioDevice::Open(soundError))
        engine::Audio::SetDevice(std::move(mixer));
    else
        engine::Log::Warning("sound: " + soundError + "; playing without sound");
    if (s.run.script) s.script.emplace(*s.run.script, StateDump::Write);
    engine::web::Mark("sound");

    // Each commit lands in the in-memory file system at once; the copy to the device's
    // storage follows, one at a time.
    engine::SettingsWriter::onCommitted = [] { engine::web::RequestStorageSync(); };
    std::string error;
    if (!OpenRunServices(s.run, error)) {
        std::fprintf(stderr, "leverleap: %s\n", error.c_str());
        return 2;
    }
    engine::web::Mark("services");
    if (!engine::web::StorageAvailable())
        engine::web::ShowNotice(
            "This browser keeps no data for this page: you can play, but progress lasts only "
            "until the page is closed.");

    s.runner->loop().render = [] {
        WebSession& w = *session;
        if (!w.draw) return;
        const double began = engine::web::NowMilliseconds();
        engine::SceneRenderer::Render(w.window->renderer());
        w.window->Present();
        if (w.drawMs.size() < kFramesTimed)
            w.drawMs.push_back(engine::web::NowMilliseconds() - began);
        if (!w.firstDrawn) {
            w.firstDrawn = true;
            engine::web::Mark("drawn");
            engine::web::NotifyFirstFrame();
        }
    };
    engine::SceneManager::LoadSceneNow(WindowStartScene(o));
    engine::web::Mark("scene");
    s.last = engine::Window::Now();
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}

}  // namespace leverleap

using leverleap::session;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* leverleap_state() {
    if (!session) return "null";
    session->state = leverleap::StateDump::Build().dump();
    return session->state.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* leverleap_clock() {
    static std::string clock;
    if (!session) return "null";
    clock = nlohmann::json{{"scene", engine::SceneManager::GetActiveScene().name()},
                           {"frame", engine::Time::frameCount},
                           {"time", engine::Time::realtimeSinceStartup},
                           {"gameTime", engine::Time::unscaledTime},
                           {"pointerDown", engine::Input::GetMouseButton(0)},
                           {"paused", engine::Application::isPaused()},
                           {"focused", engine::Application::isFocused()}}
                .dump();
    return clock.c_str();
}

EMSCRIPTEN_KEEPALIVE int leverleap_frame() {
    return static_cast<int>(engine::Time::frameCount);
}

EMSCRIPTEN_KEEPALIVE const char* leverleap_locate(const char* name) {
    static std::string where;
    engine::GameObject* object = name ? engine::GameObject::Find(name) : nullptr;
    auto at = object && leverleap::ScriptPlayer::locator ? leverleap::ScriptPlayer::locator(*object)
                                                         : std::nullopt;
    where = at ? nlohmann::json{{"x", at->x}, {"y", at->y}}.dump() : "null";
    return where.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* leverleap_frame_times() {
    if (!session) return "null";
    nlohmann::json out{{"scene", engine::SceneManager::GetActiveScene().name()},
                       {"stepMs", session->stepMs},
                       {"drawMs", session->drawMs}};
    session->stepMs.clear();
    session->drawMs.clear();
    session->times = out.dump();
    return session->times.c_str();
}

EMSCRIPTEN_KEEPALIVE void leverleap_visibility(int visible) {
    if (!session || session->ended) return;
    engine::web::QueueBackground(visible == 0);
    if (visible) {
        session->last = engine::Window::Now();  // time hidden is not owed to a script
        session->owed = 0;
        return;
    }
    // The browser may never run another frame: this one hears the pause, saves (a pause
    // waits for the profile), and the copy to storage starts now.
    session->window->PumpEvents();
    session->draw = false;
    leverleap::RunOneFrame(0, engine::Time::realtimeSinceStartup);
    session->draw = true;
    engine::web::RequestStorageSync(true);
}

EMSCRIPTEN_KEEPALIVE void leverleap_upright(int upright) {
    if (!session || session->ended) return;
    engine::web::QueueFocus(upright == 0);
}

EMSCRIPTEN_KEEPALIVE void leverleap_key(const char* name) {
    if (!session || session->ended || !name) return;
    engine::web::QueueKey(name, true);
    session->releaseKey = name;
}

EMSCRIPTEN_KEEPALIVE void leverleap_quit() {
    if (!session || session->ended) return;
    engine::web::QueueQuit();
    session->window->PumpEvents();
    session->draw = false;
    leverleap::RunOneFrame(0, engine::Time::realtimeSinceStartup);
}
}

#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/FrameFit.h"
#include "engine/render/Font.h"

namespace engine {

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Handles() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {
PlatformEvent::Kind MouseKind(Uint32 type) {
    if (type == SDL_MOUSEBUTTONDOWN) return PlatformEvent::Kind::MouseDown;
    if (type == SDL_MOUSEBUTTONUP) return PlatformEvent::Kind::MouseUp;
    return PlatformEvent::Kind::MouseMove;
}

PlatformEvent::Kind FingerKind(Uint32 type) {
    if (type == SDL_FINGERDOWN) return PlatformEvent::Kind::FingerDown;
    if (type == SDL_FINGERUP) return PlatformEvent::Kind::FingerUp;
    return PlatformEvent::Kind::FingerMove;
}

// The SDL event in the engine's terms; false for events the game does not hear.
bool Translate(const SDL_Event& e, PlatformEvent& out) {
    using K = PlatformEvent::Kind;
    switch (e.type) {
        case SDL_QUIT:
            out.kind = K::Quit;
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            out.kind = K::Minimized;
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            out.kind = K::Restored;
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.kind = K::FocusGained;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.kind = K::FocusLost;
                    return true;
                case SDL_WINDOWEVENT_MINIMIZED:
                    out.kind = K::Minimized;
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    out.kind = K::Restored;
                    return true;
                default:
                    return false;
            }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.kind = MouseKind(e.type);
            out.position = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            out.fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
            out.primaryButton = e.button.button == SDL_BUTTON_LEFT;
            return true;
        case SDL_MOUSEMOTION:
            out.kind = K::MouseMove;
            out.position = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            out.fromTouch = e.motion.which == SDL_TOUCH_MOUSEID;
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            out.kind = FingerKind(e.type);
            out.position = {e.tfinger.x, e.tfinger.y};
            out.finger = static_cast<int64_t>(e.tfinger.fingerId);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
            out.key = SDL_GetKeyName(e.key.keysym.sym);
            out.repeat = e.key.repeat != 0;
            return true;
        default:
            return false;
    }
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    // A screenshot never needs a display, whatever SDL_VIDEODRIVER says.
    if (settings.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The phone's back key reaches the game as a key instead of closing it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Mouse events never pose as touches; touches made into mouse events are dropped below.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const char* asked = std::getenv("SDL_VIDEODRIVER");
#if defined(__linux__) && !defined(__ANDROID__)
    // Without a display server SDL would try each driver, printing their complaints, and
    // settle on an invisible one; a player asked for a window, so say it plainly instead.
    if (!settings.offscreen && !asked && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    if (!settings.offscreen && invisible && !asked) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display to open a window on (SDL found only its '" + driver + "' driver)";
        return nullptr;
    }
    // The offscreen and dummy drivers (a screenshot, or a run asked onto them) have no GPU:
    // the window surface is plain memory the software renderer draws into, and going
    // through a GPU texture would only load the system's OpenGL for nothing.
    const bool software = driver == "offscreen" || driver == "dummy";
    // Asked for the software renderer (SDL_RENDER_DRIVER=software), or left with it below:
    // SDL would show its frames through an OpenGL texture where it can, on a machine with
    // no GPU through Mesa's software OpenGL, 4 to 5 ms a 1280 x 720 frame; the display
    // server's shared memory takes it in under 1 ms.
    const char* renderDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (software || (renderDriver && std::string_view(renderDriver) == "software"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<Window> w(new Window());
    w->m_handles = std::make_unique<Handles>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.offscreen) flags = SDL_WINDOW_HIDDEN;
    w->m_handles->window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (!w->m_handles->window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
#if defined(__linux__)
    // The window loop's sleeps end when asked, not up to the kernel's default 50 µs later
    // so that it can wake this thread together with others.
    if (!settings.offscreen) prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    // With a GPU, frames are shown at the display's refresh (vsync); without one the
    // window loop paces itself to the game's target frame rate.
    Uint32 rendererFlags =
        software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    w->m_handles->renderer = SDL_CreateRenderer(w->m_handles->window, -1, rendererFlags);
    if (!w->m_handles->renderer && !software) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->m_handles->renderer =
            SDL_CreateRenderer(w->m_handles->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->m_handles->renderer) {
        error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->m_handles->renderer, &info);
    w->m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // SDL stands in for a vsync the driver refused with a delay rounded to whole
    // milliseconds, which paces worse than the window loop does: refuse it in turn. Its
    // software renderer (SDL_RENDER_DRIVER=software) says it has vsync whether or not a
    // present waits (with SDL_RENDER_VSYNC=0 it comes back at once): the loop paces it too.
    const std::string_view name = info.name ? info.name : "";
    if (w->m_vsync &&
        (name == "software" || (name.starts_with("opengl") && SDL_GL_GetSwapInterval() == 0))) {
        SDL_RenderSetVSync(w->m_handles->renderer, 0);
        w->m_vsync = false;
    }
    w->m_renderer = std::make_unique<SdlRenderer>(w->m_handles->renderer);
    w->UpdateSizes();
    return w;
}

Window::~Window() {
    m_renderer.reset();  // its textures go before the SDL renderer
}

void Window::UpdateSizes() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(m_handles->renderer, &pw, &ph);
    SDL_GetWindowSize(m_handles->window, &ww, &wh);
    if (pw <= 0 || ph <= 0) return;  // minimised to nothing: keep the last frame
    const FrameSize output{pw, ph};
    // A scene starts on the window's shape; one running keeps the frame it started on.
    if (SceneManager::loadCount() != m_frameLoads || m_frame.width <= 0) {
        m_frame = FrameFit::FrameFor(output);
        m_frameLoads = SceneManager::loadCount();
    }
    Rect placement = FrameFit::Placement(m_frame, output);
    if (!m_renderer->ShowFrameAt(m_frame, placement)) {
        m_frame = output;
        placement = {0, 0, static_cast<float>(pw), static_cast<float>(ph)};
    }
    Screen::width = m_frame.width;
    Screen::height = m_frame.height;
    m_events.SetSizes({static_cast<float>(ww), static_cast<float>(wh)},
                      {static_cast<float>(pw), static_cast<float>(ph)});
    m_events.SetFrame({static_cast<float>(m_frame.width), static_cast<float>(m_frame.height)},
                      placement);
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(m_handles->window, width, height);
}

void Window::PumpEvents() {
    UpdateSizes();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            UpdateSizes();
        PlatformEvent event;
        if (Translate(e, event)) m_events.Handle(event);
    }
}

void Window::ShutDown() {
    Font::CloseAll();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

double Window::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double Window::displayPeriod() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(m_handles->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return 0;
    return 1.0 / mode.refresh_rate;
}

void Window::Sleep(double seconds) {
    // SDL_Delay rounds down to whole milliseconds: a 10 ms frame would come at 9 or 10.
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void Window::SleepUntil(double when) {
    constexpr double kWakeEarly = 0.001;
    if (const double rest = when - Now() - kWakeEarly; rest > 0) Sleep(rest);
    while (Now() < when) std::this_thread::yield();
}

}  // namespace engine

#pragma once
// The game's window on SDL: opening it (or an offscreen one for screenshots), its events,
// its renderer, and the real clock the window loop runs on.

#include <memory>
#include <string>

#include "engine/platform/PlatformEvents.h"
#include "engine/platform/SdlRenderer.h"

namespace engine {

struct WindowSettings {
    std::string title;  // the program names its window
    int width = 1280;
    int height = 720;
    /// On SDL's offscreen video driver: no display needed, nothing shown.
    bool offscreen = false;
};

class Window {
public:
    /// Opens a resizable, high-DPI aware window. nullptr with error set (one line) when it
    /// cannot, above all when the machine has no display.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// What the window draws with; valid while the window lives.
    SdlRenderer& renderer() { return *m_renderer; }
    /// Queues this frame's platform events for the engine and keeps Screen's size at the
    /// frame's (FrameFit): the window's shape as the running scene started.
    void PumpEvents();
    /// Resizes the window, as a player dragging its edge does.
    void Resize(int width, int height);
    /// Shows the frame; with vsync, at the display's next refresh.
    void Present() { m_renderer->Present(); }
    /// True when presenting waits for the display's refresh (a window with a GPU driver
    /// that honours it); false offscreen, on the software renderer, and wherever the driver
    /// cannot (the frame loop then paces itself).
    bool vsync() const { return m_vsync; }
    /// Seconds between two refreshes of the display the window is on; 0 when unknown.
    double displayPeriod() const;

    /// Closes fonts and SDL once every window and sound device is gone (end of a run).
    static void ShutDown();
    /// Seconds on a steady clock, for frame times.
    static double Now();
    /// Sleeps, letting the system breathe between frames: to within a few tens of
    /// microseconds, not rounded to whole milliseconds.
    static void Sleep(double seconds);
    /// Waits until Now() reaches `when`: sleeps to about a millisecond before it, then
    /// yields the processor until it comes, since a sleeping thread on a busy machine may
    /// wake a few milliseconds late.
    static void SleepUntil(double when);

private:
    Window() = default;
    void UpdateSizes();
    struct Handles;
    std::unique_ptr<Handles> m_handles;
    std::unique_ptr<SdlRenderer> m_renderer;
    PlatformEvents m_events;
    FrameSize m_frame;
    int m_frameLoads = -1;  // the scene load the frame was fitted at
    bool m_vsync = false;
};

}  // namespace engine

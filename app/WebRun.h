#pragma once
// A run of the game in the browser: the page's animation frames drive the frame loop that a
// window run and a headless run use, and the page can read the state and tell the game what
// happens to it (hidden, upright, the back key, closing).

#include <memory>

#include "app/HeadlessRun.h"

namespace engine {
class Window;
}

namespace leverleap {

/// Starts the game on the page and returns at once: the page's animation frames run it from
/// then on. Each animation frame runs as many frames as the real time since the last one
/// covers, each of the game's frame length (1 / Application::targetFrameRate, the window's
/// 60 a second when unset), and draws the last: the game runs at its own rate whatever the
/// display's. With a script, frames are the headless run's 0.01 s, so a recorded run plays
/// out in the page exactly as it does headless.
/// Returns 0, or 2 with one line on standard error when the run cannot start.
int StartWebRun(const RunSettings& run, std::unique_ptr<engine::Window> window);

}  // namespace leverleap

extern "C" {
/// The state of the game as --dump-state writes it, as JSON text; valid until the next call.
const char* leverleap_state();
/// Cheap to ask every frame: {"scene", "frame", "time" (seconds of the run's real time, as a
/// script's "at" counts them), "gameTime" (the same less what stalls and pauses took from the
/// game: Time::unscaledTime), "pointerDown" (this frame), "paused", "focused"}.
const char* leverleap_clock();
/// The number of the frame the game is on (Time::frameCount), cheap to ask at each commit.
int leverleap_frame();
/// Where the active object of this name or path is on the canvas, in its pixels
/// ({"x", "y"}), as a script's "target" presses it; "null" when it is not there.
const char* leverleap_locate(const char* name);
/// The game's own milliseconds since the last call, {"scene", "stepMs", "drawMs"}: each
/// frame without its drawing, and each drawing (one per animation frame).
const char* leverleap_frame_times();
/// The page was hidden (0) or shown (1). Hiding runs a frame at once, so the game hears it
/// and its profile is saved and copied to storage before the browser stops the page.
void leverleap_visibility(int visible);
/// The phone was turned upright (1, the game waits under "turn your phone") or back (0).
void leverleap_upright(int upright);
/// The back key or Escape, as on the desktop.
void leverleap_key(const char* name);
/// The page is closing: the game quits, saving.
void leverleap_quit();
}

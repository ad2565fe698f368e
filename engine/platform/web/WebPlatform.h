#pragma once
// The browser's side of the platform, for the WebAssembly build: what the page tells the
// game (hidden, shown, turned upright, the back key, closing) becomes the same SDL events
// the window hears on a phone, and what the game asks of the page (copy the profile to the
// device's storage, say something on the page) goes to the page's script (web/leverleap.js).

#include <string>

namespace engine::web {

/// The page went to the background (hidden) or came back: the application's pause.
void QueueBackground(bool hidden);
/// The page lost or regained the player's attention (held upright: "turn your phone").
void QueueFocus(bool focused);
/// A key going down or up, by its platform name ("Escape").
void QueueKey(const char* name, bool down);
/// The page is closing: the game quits as when its window is closed.
void QueueQuit();

/// Takes every platform event queued so far and holds it back, to be let through by the
/// frame its moment falls in (ReleaseEventsUntil): the page runs several frames at once on
/// one animation frame, and a touch belongs to the frame it happened in, not to the first of
/// the batch.
void HoldEvents();
/// Puts back for the next PumpEvents the held events that happened by this moment
/// (milliseconds on SDL's clock, SDL_GetTicks); all of them when the moment is negative.
void ReleaseEventsUntil(double ticks);
/// SDL's clock, milliseconds since start.
double Ticks();

/// Asks the page to copy the in-memory file system to IndexedDB. At most one copy runs at a
/// time; one asked for while a copy runs starts when it ends, and covers every request made
/// meanwhile. now: a copy is started at once if none runs (going to the background).
void RequestStorageSync(bool now = false);
/// A line on the page over the game, for what the player must know (saving refused).
void ShowNotice(const std::string& text);
/// Whether the page could mount the device's storage; false: play from memory.
bool StorageAvailable();
/// Tells the page the first frame is drawn (it takes the loading cover away).
void NotifyFirstFrame();
/// Tells the page the game has ended, with the exit status a desktop run would have.
void NotifyEnded(int status);
/// The page's size in CSS pixels.
int PageWidth();
int PageHeight();
/// A moment of the start on the page's timeline (performance.mark "ll:<name>"), for the
/// start's figures (tests/web/start.js).
void Mark(const char* name);
/// Milliseconds on the page's high-resolution clock.
double NowMilliseconds();

}  // namespace engine::web

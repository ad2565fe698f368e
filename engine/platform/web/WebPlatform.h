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
/// Milliseconds on the page's high-resolution clock.
double NowMilliseconds();

}  // namespace engine::web

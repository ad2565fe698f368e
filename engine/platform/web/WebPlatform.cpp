/*
 * Links the page's script and the engine in both directions. What the page reports is built into
 * SDL events and pushed on SDL's own queue, so the engine reads it like any other input, while
 * requests to the page go through small EM_JS functions that call hooks on Module. A hook the page
 * has not set is skipped. HoldEvents and ReleaseEventsUntil share one static queue: the first
 * drains SDL's queue into it, the second feeds it back in order, so holding comes before
 * releasing.
 */
#include "engine/platform/web/WebPlatform.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstring>
#include <deque>

// The page's script provides these on the Module object (web/leverleap.js).
// clang-format off
EM_JS(void, leverleap_js_request_sync, (int now), {
    if (Module.leverleapRequestSync) Module.leverleapRequestSync(now !== 0);
});
// UTF8ToString makes a JavaScript string of the bytes, so the caller's buffer need only last for
// the call.
EM_JS(void, leverleap_js_notice, (const char* text), {
    if (Module.leverleapNotice) Module.leverleapNotice(UTF8ToString(text));
});
EM_JS(int, leverleap_js_storage_available, (), {
    return Module.leverleapStorage ? 1 : 0;
});
EM_JS(void, leverleap_js_first_frame, (), {
    if (Module.leverleapFirstFrame) Module.leverleapFirstFrame();
});
EM_JS(void, leverleap_js_ended, (int status), {
    if (Module.leverleapEnded) Module.leverleapEnded(status);
});
EM_JS(void, leverleap_js_mark, (const char* name), {
    if (performance.mark) performance.mark('ll:' + UTF8ToString(name));
});
EM_JS(int, leverleap_js_page_width, (), { return window.innerWidth; });
EM_JS(int, leverleap_js_page_height, (), { return window.innerHeight; });
// clang-format on

namespace engine::web {

namespace {
void PushAppEvent(Uint32 type) {
    SDL_Event e;
    // Zeroed so that fields the type does not use hold no stray stack bytes; SDL_PushEvent sets
    // the timestamp itself.
    std::memset(&e, 0, sizeof e);
    e.type = type;
    SDL_PushEvent(&e);
}

std::deque<SDL_Event>& Held() {
    static std::deque<SDL_Event> held;
    return held;
}

void PushWindowEvent(Uint8 event) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}
}  // namespace

void HoldEvents() {
    // SDL_PeepEvents does not gather input by itself, so without this pump the latest events would
    // be missed.
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        Held().push_back(e);
}

void ReleaseEventsUntil(double ticks) {
    auto& held = Held();
    // Stops at the first later event, so order is kept: with stamps 10, 18 and 30, a moment of 20
    // lets 10 and 18 through and keeps 30.
    while (!held.empty() && (ticks < 0 || held.front().common.timestamp <= ticks)) {
        SDL_PushEvent(&held.front());
        held.pop_front();
    }
}

double Ticks() {
    return static_cast<double>(SDL_GetTicks());
}

void QueueBackground(bool hidden) {
    PushAppEvent(hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND);
}

void QueueFocus(bool focused) {
    PushWindowEvent(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void QueueKey(const char* name, bool down) {
    SDL_Keycode key = SDL_GetKeyFromName(name);
    // A name SDL does not know is dropped, with no event queued.
    if (key == SDLK_UNKNOWN) return;
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
}

void QueueQuit() {
    PushAppEvent(SDL_QUIT);
}

void RequestStorageSync(bool now) {
    leverleap_js_request_sync(now ? 1 : 0);
}

void ShowNotice(const std::string& text) {
    leverleap_js_notice(text.c_str());
}

bool StorageAvailable() {
    return leverleap_js_storage_available() != 0;
}

void NotifyFirstFrame() {
    leverleap_js_first_frame();
}

void NotifyEnded(int status) {
    leverleap_js_ended(status);
}

int PageWidth() {
    return leverleap_js_page_width();
}

int PageHeight() {
    return leverleap_js_page_height();
}

void Mark(const char* name) {
    leverleap_js_mark(name);
}

double NowMilliseconds() {
    return emscripten_get_now();
}

}  // namespace engine::web

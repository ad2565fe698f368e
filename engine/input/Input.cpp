/*
 * Turns queued pointer and key events into one stable state per frame. The Queue methods only
 * append; BeginFrame replays the events in order and empties the queue, and the getters read the
 * result, so an event shows only after the next BeginFrame.
 */
#include "engine/input/Input.h"

namespace engine {

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && s_state.down;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && s_state.held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && s_state.up;
}
bool Input::GetKeyDown(KeyCode key) {
    // The key's enum value is the array index, so kInputKeyCount must cover every KeyCode.
    return s_state.keyDown[static_cast<int>(key)];
}
bool Input::GetKey(KeyCode key) {
    return s_state.keyHeld[static_cast<int>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return s_state.keyUp[static_cast<int>(key)];
}

void Input::QueuePointerDown(Vec2 p) {
    s_queue.push_back({Kind::PointerDown, p});
}
void Input::QueuePointerUp(Vec2 p) {
    s_queue.push_back({Kind::PointerUp, p});
}
void Input::QueuePointerMove(Vec2 p) {
    s_queue.push_back({Kind::PointerMove, p});
}
void Input::QueueKey(KeyCode key, bool down) {
    s_queue.push_back({down ? Kind::KeyDown : Kind::KeyUp, {}, key});
}

void Input::BeginFrame() {
    // Down and up flags last one frame; held states carry over until a release arrives.
    s_state.down = s_state.up = false;
    for (int k = 0; k < kInputKeyCount; ++k) s_state.keyDown[k] = s_state.keyUp[k] = false;
    // A press and a release in the same frame both show: a quick tap is never lost.
    for (const Event& e : s_queue) {
        // Pointer events carry the default key, so this index is valid for them too, though
        // unused.
        int k = static_cast<int>(e.key);
        switch (e.kind) {
            case Kind::PointerDown:
                s_state.position = e.position;
                if (!s_state.held) s_state.down = true;
                s_state.held = true;
                break;
            case Kind::PointerUp:
                s_state.position = e.position;
                if (s_state.held) s_state.up = true;
                s_state.held = false;
                break;
            case Kind::PointerMove:
                s_state.position = e.position;
                break;
            case Kind::KeyDown:
                // A repeated key-down while the key is held raises no second down flag; likewise a
                // release counts only if the key was held.
                if (!s_state.keyHeld[k]) s_state.keyDown[k] = true;
                s_state.keyHeld[k] = true;
                break;
            case Kind::KeyUp:
                if (s_state.keyHeld[k]) s_state.keyUp[k] = true;
                s_state.keyHeld[k] = false;
                break;
        }
    }
    s_queue.clear();
}

void Input::Reset() {
    // Held states go too, so a release arriving afterwards raises no up flag.
    s_state = State{};
    s_queue.clear();
}

}  // namespace engine

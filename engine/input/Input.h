#pragma once
// The primary pointer (mouse or first touch) and keys, as this frame sees them. The platform
// queues events; the frame loop turns them into this frame's state at its input step.
//
// Screen positions are pixels with the origin at the top-left corner, y growing downwards.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode { Escape, Space, Return, Backspace, LeftArrow, RightArrow, UpArrow, DownArrow };

inline constexpr int kInputKeyCount = 8;
struct InputState {
    Vec2 position;
    bool held = false, down = false, up = false;
    bool keyHeld[kInputKeyCount] = {}, keyDown[kInputKeyCount] = {}, keyUp[kInputKeyCount] = {};
};

class Input {
public:
    /// Button 0 is the primary pointer; other buttons are never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition() { return s_state.position; }
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // The platform side.
    static void QueuePointerDown(Vec2 screenPosition);
    static void QueuePointerUp(Vec2 screenPosition);
    static void QueuePointerUp() { QueuePointerUp(s_state.position); }
    static void QueuePointerMove(Vec2 screenPosition);
    static void QueueKey(KeyCode key, bool down);
    /// Applies the queued events: this frame's down and up flags, the held state.
    static void BeginFrame();
    static void Reset();

private:
    enum class Kind { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp };
    struct Event {
        Kind kind;
        Vec2 position;
        KeyCode key = KeyCode::Escape;
    };
    using State = InputState;
    static inline State s_state;
    static inline std::vector<Event> s_queue;
};

}  // namespace engine

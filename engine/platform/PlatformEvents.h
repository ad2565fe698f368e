#pragma once
// The window's events in a form free of SDL, and what they become: pointer, key and
// application events queued for the next frame.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Rect.h"

namespace engine {

struct PlatformEvent {
    enum class Kind {
        MouseDown,
        MouseUp,
        MouseMove,
        FingerDown,
        FingerUp,
        FingerMove,
        KeyDown,
        KeyUp,
        FocusGained,
        FocusLost,
        Minimized,
        Restored,
        Quit
    };
    Kind kind = Kind::Quit;
    /// Mouse: window points. Finger: 0 to 1 across the window.
    Vec2 position;
    /// A mouse event the platform made up from a touch; the touch itself already counts.
    bool fromTouch = false;
    /// Only the primary (left) mouse button presses the pointer.
    bool primaryButton = true;
    int64_t finger = 0;
    /// The platform's key name ("Escape", "AC Back", "Space", ...).
    std::string key;
    bool repeat = false;
};

/// Feeds Input and Application from platform events. The first finger down is the pointer
/// until it lifts; other fingers are ignored meanwhile.
class PlatformEvents {
public:
    /// Window size in points and drawing size in pixels: mouse points are scaled from one to
    /// the other, as a high-DPI screen has more pixels than points. The frame fills the
    /// drawing until SetFrame says otherwise.
    void SetSizes(Vec2 windowPoints, Vec2 drawingPixels);
    /// The frame of `frameSize` pixels shows at `placement` in the drawing's pixels: the
    /// pointer is given in the frame's pixels (off it, over the bars, outside 0 to its size).
    void SetFrame(Vec2 frameSize, Rect placement);
    /// Queues what an event means for the next frame; events of no meaning are dropped.
    void Handle(const PlatformEvent& event);
    /// The engine key for a platform key name; the phone's back key is Escape.
    static std::optional<KeyCode> KeyFor(const std::string& name);

private:
    Vec2 ToPixels(Vec2 points) const;
    Vec2 ToFrame(Vec2 pixels) const;
    Vec2 m_window{1280, 720};
    Vec2 m_pixels{1280, 720};
    Vec2 m_frame{1280, 720};
    Rect m_placement{0, 0, 1280, 720};
    std::optional<int64_t> m_finger;
    bool m_minimized = false;
};

}  // namespace engine

#pragma once
// When a window paces its own frames (no vsync), the next frame's start from the last one's.

namespace engine {

/// When the next frame is due, in seconds on the window's clock: one period after the last
/// frame was due, not after it woke, so a frame that woke late or ran long leaves the ones
/// after it on their beat (the next frame comes that much sooner). A frame that ends more
/// than a whole period past its successor's due time (a stall: a slow load, the machine
/// busy elsewhere) resets the beat to `now` instead of rushing a burst of frames to make
/// the lost time up. `due` is when the last frame was due, `now` when it ended.
inline double NextFrameDue(double due, double now, double period) {
    const double next = due + period;
    return now - next > period ? now : next;
}

}  // namespace engine

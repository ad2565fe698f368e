#pragma once
// The frame the game lays out and draws, inside the window. A scene starts on a frame of the
// window's shape, kept between 4:3 and 2.4:1, the shapes its screens are made for; a window
// resized while the scene runs shows that same frame scaled to fit, with bars, until the
// next scene: the camera and the backdrops are fitted once, when a scene starts.

#include "engine/render/Rect.h"

namespace engine {

struct FrameSize {
    int width = 0, height = 0;
    bool operator==(const FrameSize&) const = default;
};

struct FrameFit {
    static constexpr float kNarrowest = 4.0f / 3.0f;
    static constexpr float kWidest = 2.4f;

    /// The frame a scene starts on in a window of `output` pixels: all of it, or, outside
    /// the shapes allowed, the largest part of the nearest shape.
    static FrameSize FrameFor(FrameSize output);
    /// Where a frame shows in a window of `output` pixels: as large as fits, centred.
    static Rect Placement(FrameSize frame, FrameSize output);
};

}  // namespace engine

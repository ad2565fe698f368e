#pragma once
// Draws skeletal figures: each attachment of the skin on its bone, in drawing order.

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Renderer;
class SkeletonComponent;

class SkeletonRenderer {
public:
    /// Maps a point of the skeleton's space to screen pixels.
    using ToScreen = std::function<Vec2(Vec2)>;

    /// Draws a figure's skin through a mapping to the screen; pixelsPerUnit turns the
    /// attachments' line widths into pixels, and tint multiplies every colour.
    static void Draw(Renderer& renderer, const SkeletonComponent& figure, const ToScreen& toScreen,
                     float pixelsPerUnit, Color tint);
};

}  // namespace engine

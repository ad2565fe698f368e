#pragma once
// The root of an interface: laid out in a 1280 x 720 reference space that scales with the
// screen.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Interface objects below a canvas are laid out in canvas units, origin at the bottom-left
/// corner, y up. The canvas keeps the reference size's aspect inside the screen and extends
/// the shorter side, so nothing laid out for 1280 x 720 is ever cut off.
class Canvas : public Component {
public:
    Vec2 referenceResolution{1280, 720};
    /// Canvases with higher orders are drawn later, over the others, and are hit first.
    int sortingOrder = 0;

    /// Screen pixels per canvas unit.
    float scaleFactor() const;
    /// The canvas's size in canvas units.
    Vec2 size() const;
    /// A canvas point (y up) to screen pixels (y down), and back.
    Vec2 CanvasToScreen(Vec2 p) const;
    Vec2 ScreenToCanvas(Vec2 p) const;

    /// Screen pixels per canvas unit for a reference size, on the current screen.
    static float ScaleFor(Vec2 reference);
    /// A point of a canvas of that reference size to screen pixels.
    static Vec2 ToScreen(Vec2 reference, Vec2 p);

    /// Every enabled canvas on an active object, in drawing order.
    static std::vector<Canvas*> AllInDrawingOrder();
    /// The nearest canvas at or above an object; nullptr when there is none.
    static Canvas* Of(const GameObject& object);
};

}  // namespace engine

#pragma once
// Where an interface object sits inside its parent: anchors, pivot, position and size.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;

/// Anchors are fractions of the parent's rect (0, 0 its bottom-left, 1, 1 its top-right).
/// With both anchors at one point the size is sizeDelta; with anchors apart the rect spans
/// them and sizeDelta is added. The anchored position is the pivot's offset from the anchor
/// point, in canvas units, and lives in the transform's local position, so position tweens
/// move interface objects; the transform's local scale scales the rect about its pivot.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    /// The pivot's offset from the anchors, in canvas units.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// Fills the parent: anchors at its corners, no margins, centred pivot.
    void Stretch();
    /// Places a fixed-size rect: both anchors and the pivot at one point of the parent.
    void Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size);

    /// The rect's own width and height, before any scale.
    Vec2 size() const;
    /// The rect on its canvas, in canvas units, every scale above applied.
    Rect canvasRect() const;
    /// The rect on the screen, in pixels (origin top-left).
    Rect screenRect() const;
    /// The screen pixel at the rect's centre.
    Vec2 screenCenter() const { return screenRect().center(); }
    /// Canvas units per unit of this rect's parent (the scales of the objects above).
    Vec2 parentScale() const;
};

}  // namespace engine

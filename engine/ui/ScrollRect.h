#pragma once
// A scrolling view: content larger than its viewport, dragged by the pointer, gliding on
// after a release.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// The viewport is the scroll rect's own object unless set. Normalized positions run from 0
/// (content's left or bottom edge at the viewport's) to 1 (its right or top edge at the
/// viewport's); content that fits the viewport reads 0. Content is kept within its range.
class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    /// Keeps moving after a release, slowing down.
    bool inertia = true;
    /// Fraction of the velocity left after one second of gliding.
    float decelerationRate = 0.135f;
    /// Canvas units a second the content moves at.
    Vec2 velocity;
    /// Hides what lies outside the viewport.
    bool clip = true;

    /// Where the content is scrolled to on each axis, 0 to 1; setting clamps and moves it.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    Vec2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vec2 value);
    /// Stops gliding at once.
    void StopMovement() { velocity = {}; }
    /// True while the pointer drags the content.
    bool isDragging() const { return m_dragging; }
    /// The viewport's rect on the canvas.
    Rect viewRect() const;

    // Called by the event system, with screen pixels.
    /// A drag from a press point, its moves and its release.
    void BeginDrag(Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    void EndDrag();

    void LateUpdate() override;

private:
    const RectTransform* View() const;
    /// Moves the content by a canvas-unit offset, kept within its range; the axes that hit
    /// an end lose their velocity.
    void MoveContent(Vec2 delta);
    Vec2 m_lastPoint;
    bool m_dragging = false;
};

}  // namespace engine

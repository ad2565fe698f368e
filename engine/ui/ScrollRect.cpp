#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
constexpr float kStopSpeed = 1.0f;  // canvas units a second below which gliding ends

// How far the content reaches past the viewport on one axis, and where the content's low
// edge sits relative to the viewport's.
struct Axis {
    float hidden;
    float offset;
};
Axis AxisOf(const Rect& view, const Rect& content, bool x) {
    if (x) return {content.width - view.width, view.xMin() - content.xMin()};
    return {content.height - view.height, view.yMin() - content.yMin()};
}

float Normalized(const Axis& a) {
    return a.hidden > 0 ? a.offset / a.hidden : 0;
}
}  // namespace

const RectTransform* ScrollRect::View() const {
    if (const RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::viewRect() const {
    const RectTransform* v = View();
    return v ? v->canvasRect() : Rect{};
}

float ScrollRect::horizontalNormalizedPosition() const {
    if (!content) return 0;
    return Normalized(AxisOf(viewRect(), content->canvasRect(), true));
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!content) return 0;
    return Normalized(AxisOf(viewRect(), content->canvasRect(), false));
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    if (!content) return;
    Axis a = AxisOf(viewRect(), content->canvasRect(), true);
    if (a.hidden <= 0) return;
    // offset = view.min - content.min, so moving the content right lowers the offset.
    float want = Mathf::Clamp01(value) * a.hidden;
    Vec2 s = content->parentScale();
    Vec2 p = content->anchoredPosition();
    content->SetAnchoredPosition({p.x + (a.offset - want) / s.x, p.y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (!content) return;
    Axis a = AxisOf(viewRect(), content->canvasRect(), false);
    if (a.hidden <= 0) return;
    float want = Mathf::Clamp01(value) * a.hidden;
    Vec2 s = content->parentScale();
    Vec2 p = content->anchoredPosition();
    content->SetAnchoredPosition({p.x, p.y + (a.offset - want) / s.y});
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetHorizontalNormalizedPosition(value.x);
    SetVerticalNormalizedPosition(value.y);
}

void ScrollRect::MoveContent(Vec2 delta) {
    if (!content) return;
    Rect view = viewRect();
    Rect box = content->canvasRect();
    Vec2 s = content->parentScale();
    Vec2 p = content->anchoredPosition();
    auto clampAxis = [&](bool x, float d, float& speed) {
        Axis a = AxisOf(view, box, x);
        if (a.hidden <= 0) {
            speed = 0;
            return 0.0f;
        }
        // Moving the content by d changes the offset by -d; keep the offset in [0, hidden].
        float offset = a.offset - d;
        float kept = std::clamp(offset, 0.0f, a.hidden);
        if (kept != offset) speed = 0;
        return a.offset - kept;
    };
    float dx = horizontal ? clampAxis(true, delta.x, velocity.x) : 0;
    float dy = vertical ? clampAxis(false, delta.y, velocity.y) : 0;
    content->SetAnchoredPosition({p.x + dx / s.x, p.y + dy / s.y});
}

void ScrollRect::BeginDrag(Vec2 screenPoint) {
    m_dragging = true;
    m_lastPoint = screenPoint;
    velocity = {};
}

void ScrollRect::Drag(Vec2 screenPoint) {
    if (!m_dragging) return;
    const Canvas* canvas = Canvas::Of(gameObject());
    float scale = canvas ? canvas->scaleFactor() : 1;
    Vec2 d = screenPoint - m_lastPoint;
    m_lastPoint = screenPoint;
    Vec2 delta{horizontal ? d.x / scale : 0, vertical ? -d.y / scale : 0};
    // The release speed follows the last few frames of the drag, not the whole of it; an
    // end of the content, met in the move below, takes it away.
    float dt = Time::unscaledDeltaTime;
    if (dt > 0) {
        Vec2 now = delta / dt;
        float k = Mathf::Clamp01(dt * 10);
        velocity = {Mathf::Lerp(velocity.x, now.x, k), Mathf::Lerp(velocity.y, now.y, k)};
    }
    MoveContent(delta);
}

void ScrollRect::EndDrag() {
    m_dragging = false;
    if (!inertia) velocity = {};
}

void ScrollRect::LateUpdate() {
    if (m_dragging) return;
    if (!inertia) {
        velocity = {};
        return;
    }
    float dt = Time::unscaledDeltaTime;
    if (dt <= 0 || (velocity.x == 0 && velocity.y == 0)) return;
    float keep = std::pow(decelerationRate, dt);
    velocity = velocity * keep;
    if (std::fabs(velocity.x) < kStopSpeed) velocity.x = 0;
    if (std::fabs(velocity.y) < kStopSpeed) velocity.y = 0;
    MoveContent(velocity * dt);
}

}  // namespace engine

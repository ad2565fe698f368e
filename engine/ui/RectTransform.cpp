/*
 * Works out where interface rects sit, first in canvas units and then in screen pixels. FrameOf
 * climbs to the nearest canvas, or to a default frame when there is none, and builds each object's
 * frame from its parent's on the way back. Layout stays unscaled while scales gather in a separate
 * affine, which canvasRect applies at the end.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// p -> p * scale + offset: all an interface transform does, as rects never rotate.
struct Affine {
    Vec2 scale{1, 1};
    Vec2 offset;
    Vec2 operator()(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
    // The inner map runs first, then this one. Scale 2 offset 10 after scale 3 offset 1 gives
    // scale 6 offset 12, so 1 maps to 18.
    Affine Then(const Affine& inner) const {
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, (*this)(inner.offset)};
    }
};

struct Frame {
    Rect layout;  // in the parent's unscaled space
    Affine toCanvas;
};

constexpr Vec2 kReference{1280, 720};

// Objects outside any canvas are laid out as on a default one.
Vec2 ReferenceSize() {
    float s = Canvas::ScaleFor(kReference);
    return {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
}

Frame FrameOf(const Transform& t) {
    const GameObject& o = t.gameObject();
    // The climb ends at the nearest canvas, so nothing above it affects the rect.
    if (const Canvas* canvas = o.GetComponent<Canvas>()) {
        Vec2 s = canvas->size();
        return {{0, 0, s.x, s.y}, {}};
    }
    Frame parent;
    if (t.parent()) {
        parent = FrameOf(*t.parent());
    } else {
        Vec2 s = ReferenceSize();
        parent = {{0, 0, s.x, s.y}, {}};
    }
    const RectTransform* rt = o.GetComponent<RectTransform>();
    if (!rt) return parent;  // a plain object passes its parent's rect through

    const Rect& p = parent.layout;
    Vec2 lo{p.x + p.width * rt->anchorMin.x, p.y + p.height * rt->anchorMin.y};
    Vec2 hi{p.x + p.width * rt->anchorMax.x, p.y + p.height * rt->anchorMax.y};
    Vec2 size = rt->size();
    Vec2 anchorPoint = lo + Vec2{(hi.x - lo.x) * rt->pivot.x, (hi.y - lo.y) * rt->pivot.y};
    // In a parent 1280 wide, centred anchors and pivot with position 20 put the pivot at 660; a
    // width of 100 then spans 610 to 710.
    Vec2 pivotAt = anchorPoint + rt->anchoredPosition();
    Rect layout{pivotAt.x - size.x * rt->pivot.x, pivotAt.y - size.y * rt->pivot.y, size.x, size.y};
    Vec3 k = t.localScale();
    // The offset keeps the pivot fixed while scaling: with the pivot at 660 and scale 2, 610 to
    // 710 becomes 560 to 760.
    Affine aboutPivot{{k.x, k.y}, {pivotAt.x * (1 - k.x), pivotAt.y * (1 - k.y)}};
    // The parent's affine maps the parent's unscaled space to the canvas; our layout lives
    // in that same space.
    return {layout, parent.toCanvas.Then(aboutPivot)};
}

// size() needs the parent's frame alone: FrameOf on the object itself calls size() and would
// recurse without end.
Frame ParentFrameOf(const Transform& t) {
    if (t.parent()) return FrameOf(*t.parent());
    Vec2 s = ReferenceSize();
    return {{0, 0, s.x, s.y}, {}};
}
}  // namespace

Vec2 RectTransform::anchoredPosition() const {
    return transform().localPosition().xy();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Vec3 p = transform().localPosition();
    // Keeps z, which the layout does not use.
    transform().SetLocalPosition({position.x, position.y, p.z});
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

void RectTransform::Place(Vec2 anchorAndPivot, Vec2 position, Vec2 rectSize) {
    anchorMin = anchorMax = pivot = anchorAndPivot;
    sizeDelta = rectSize;
    SetAnchoredPosition(position);
}

Vec2 RectTransform::size() const {
    Rect p = ParentFrameOf(transform()).layout;
    // Anchors at 0 and 1 in a 1280 wide parent with sizeDelta -40 give 1240.
    return {p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::canvasRect() const {
    Frame f = FrameOf(transform());
    Vec2 a = f.toCanvas(f.layout.min()), b = f.toCanvas(f.layout.max());
    // A negative scale swaps the corners, so they are sorted again.
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                        {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Rect RectTransform::screenRect() const {
    Rect r = canvasRect();
    const Canvas* canvas = Canvas::Of(gameObject());
    Vec2 reference = canvas ? canvas->referenceResolution : kReference;
    // Screen y runs down, so the canvas rect's top edge, yMax, becomes the screen rect's y.
    Vec2 topLeft = Canvas::ToScreen(reference, {r.x, r.yMax()});
    float s = Canvas::ScaleFor(reference);
    return {topLeft.x, topLeft.y, r.width * s, r.height * s};
}

Vec2 RectTransform::parentScale() const {
    return ParentFrameOf(transform()).toCanvas.scale;
}

}  // namespace engine

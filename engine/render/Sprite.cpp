#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Geometry.h"

namespace engine {

namespace {
constexpr int kCircleSegments = 48;
constexpr int kCornerSegments = 8;

struct Box {
    Vec2 min, max;
};

Box BoxOf(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    Box b{points[0], points[0]};
    for (Vec2 p : points) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

// Points of a polygon or polyline fitted from their own box to one of `box`, about the pivot.
std::vector<Vec2> Fit(const std::vector<Vec2>& points, Vec2 natural, Vec2 box) {
    float sx = natural.x > 0 ? box.x / natural.x : 1;
    float sy = natural.y > 0 ? box.y / natural.y : 1;
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back({p.x * sx, p.y * sy});
    return out;
}
}  // namespace

Sprite Sprite::Rectangle(std::string name, Vec2 size) {
    Sprite s;
    s.name = std::move(name);
    s.size = size;
    return s;
}

Sprite Sprite::RoundedRectangle(std::string name, Vec2 size, float cornerRadius) {
    Sprite s = Rectangle(std::move(name), size);
    s.shape = SpriteShape::RoundedRectangle;
    s.cornerRadius = cornerRadius;
    return s;
}

Sprite Sprite::Circle(std::string name, float diameter) {
    return Ellipse(std::move(name), {diameter, diameter});
}

Sprite Sprite::Ellipse(std::string name, Vec2 size) {
    Sprite s = Rectangle(std::move(name), size);
    s.shape = SpriteShape::Circle;
    return s;
}

Sprite Sprite::Triangle(std::string name, Vec2 size) {
    Sprite s = Rectangle(std::move(name), size);
    s.shape = SpriteShape::Triangle;
    return s;
}

Sprite Sprite::Polygon(std::string name, std::vector<Vec2> points) {
    Sprite s;
    s.name = std::move(name);
    s.shape = SpriteShape::Polygon;
    Box b = BoxOf(points);
    s.size = b.max - b.min;
    s.points = std::move(points);
    return s;
}

Sprite Sprite::Polyline(std::string name, std::vector<Vec2> points, float lineWidth) {
    Sprite s = Polygon(std::move(name), std::move(points));
    s.shape = SpriteShape::Polyline;
    s.lineWidth = lineWidth;
    return s;
}

Bounds Sprite::bounds() const {
    if (shape == SpriteShape::Polygon || shape == SpriteShape::Polyline) {
        Box b = BoxOf(points);
        float pad = shape == SpriteShape::Polyline ? lineWidth : 0;
        Vec2 c = (b.min + b.max) * 0.5f;
        Vec2 s = b.max - b.min;
        return {{c.x, c.y, 0}, {s.x + pad, s.y + pad, 0}};
    }
    return {{0, 0, 0}, {size.x, size.y, 0}};
}

std::vector<Vec2> Sprite::Outline(Vec2 box) const {
    float hx = box.x * 0.5f, hy = box.y * 0.5f;
    switch (shape) {
        case SpriteShape::Rectangle:
        case SpriteShape::Polyline:
            return {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        case SpriteShape::RoundedRectangle: {
            float sx = size.x > 0 ? box.x / size.x : 1, sy = size.y > 0 ? box.y / size.y : 1;
            float rx = std::min(cornerRadius * sx, hx), ry = std::min(cornerRadius * sy, hy);
            std::vector<Vec2> out;
            const Vec2 corners[] = {
                {hx - rx, hy - ry}, {-hx + rx, hy - ry}, {-hx + rx, -hy + ry}, {hx - rx, -hy + ry}};
            for (int c = 0; c < 4; ++c) {
                auto arc = geometry::Arc(corners[c], {rx, ry}, 90.0f * static_cast<float>(c),
                                         90.0f * static_cast<float>(c + 1), kCornerSegments);
                out.insert(out.end(), arc.begin(), arc.end());
            }
            return out;
        }
        case SpriteShape::Circle: {
            auto arc = geometry::Arc({0, 0}, {hx, hy}, 0, 360, kCircleSegments);
            arc.pop_back();  // the last point repeats the first
            return arc;
        }
        case SpriteShape::Triangle:
            return {{-hx, -hy}, {hx, -hy}, {0, hy}};
        case SpriteShape::Polygon:
            return Fit(points, size, box);
    }
    return {};
}

std::vector<Vec2> Sprite::Triangles() const {
    return Triangles(size);
}

std::vector<Vec2> Sprite::Triangles(Vec2 box) const {
    if (shape == SpriteShape::Polyline) {
        float sx = size.x > 0 ? box.x / size.x : 1;
        return geometry::Stroke(Fit(points, size, box), lineWidth * sx, lineWidth * sx);
    }
    std::vector<Vec2> outline = Outline(box);
    if (shape == SpriteShape::Polygon) {
        // Ear clipping cuts a long jagged strip (the grass, a hill) into slivers that each
        // span most of it; upright slabs keep every triangle's box small. Whichever of the
        // two makes the filler visit fewer pixels is taken.
        std::vector<Vec2> clipped = geometry::Triangulate(outline);
        std::vector<Vec2> slabs = geometry::Slabs(outline);
        if (!slabs.empty() && geometry::BoxArea(slabs) < geometry::BoxArea(clipped)) return slabs;
        return clipped;
    }
    // Every other shape is convex. A rectangle's two triangles are what the software
    // renderer recognises and fills as a rectangle. A round outline is cut into a strip that
    // zig-zags from one end of the outline to the other, not a fan from one point: the
    // software renderer visits every pixel of each triangle's bounding box, and a fan's
    // long slivers each span most of the shape (on a hill, ten times the pixels it covers).
    // The outline, and so every pixel drawn, is the same either way. The strip's two sides
    // are listed one after the other, so that no two triangles in a row share an edge: the
    // software renderer would take such a pair for a rectangle when their corners line up.
    std::vector<Vec2> out;
    out.reserve(outline.size() * 3);
    if (outline.size() <= 4) {
        for (size_t i = 1; i + 1 < outline.size(); ++i)
            out.insert(out.end(), {outline[0], outline[i], outline[i + 1]});
        return out;
    }
    std::vector<Vec2> otherSide;
    otherSide.reserve(outline.size() * 3 / 2);
    size_t lo = 0, hi = outline.size() - 1;
    for (bool fromLo = true; hi - lo >= 2; fromLo = !fromLo) {
        if (fromLo) {
            out.insert(out.end(), {outline[lo], outline[lo + 1], outline[hi]});
            ++lo;
        } else {
            otherSide.insert(otherSide.end(), {outline[lo], outline[hi - 1], outline[hi]});
            --hi;
        }
    }
    out.insert(out.end(), otherSide.begin(), otherSide.end());
    return out;
}

}  // namespace engine

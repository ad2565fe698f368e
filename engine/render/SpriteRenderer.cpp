/*
 * Places a sprite's triangles and box in the world and keeps the results until something they
 * depend on changes. Local triangles depend on the shape alone; placed triangles and bounds also
 * depend on the flips and the transform. The const getters refill these shared caches, so two
 * threads must not call them on one renderer at once.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

namespace {
// The world placement of local sprite points: flip, scale, turn about z, move.
struct Placement {
    Vec2 scale, origin;
    float cosA, sinA;
    // Scale comes before the turn: with scale (2, 1), a turn of 90 degrees and origin (5, 0), the
    // point (1, 0) becomes (2, 0), then (0, 2), and ends at (5, 2).
    Vec2 operator()(Vec2 p) const {
        float x = p.x * scale.x, y = p.y * scale.y;
        return {origin.x + x * cosA - y * sinA, origin.y + x * sinA + y * cosA};
    }
};

Placement PlacementOf(const Transform& t, bool flipX, bool flipY) {
    Vec3 s = t.lossyScale();
    float a = t.eulerAngles().z * Mathf::Deg2Rad;
    Vec3 p = t.position();
    return {{flipX ? -s.x : s.x, flipY ? -s.y : s.y}, {p.x, p.y}, std::cos(a), std::sin(a)};
}

// The name is left out because it does not affect the geometry.
bool SameShape(const Sprite& a, const Sprite& b) {
    return a.shape == b.shape && a.size == b.size && a.cornerRadius == b.cornerRadius &&
           a.lineWidth == b.lineWidth && a.points == b.points;
}
}  // namespace

bool SpriteRenderer::PlacedIsCurrent(const std::optional<Placed>& placed) const {
    return placed && placed->flipX == flipX && placed->flipY == flipY &&
           SameShape(placed->sprite, sprite) && !transform().ChangedSince(placed->at);
}

const std::vector<Vec2>& SpriteRenderer::PlacedTriangles() const {
    if (!PlacedIsCurrent(m_triangles)) {
        // Read before placing, so the stamp is never newer than the transform the triangles were
        // made from.
        const uint64_t at = Transform::changeCount();
        m_triangles = Placed{at, flipX, flipY, sprite, WorldTriangles()};
    }
    return m_triangles->triangles;
}

const std::vector<Vec2>& SpriteRenderer::LocalTriangles() const {
    if (!m_localShape || !SameShape(*m_localShape, sprite)) {
        m_localTriangles = sprite.Triangles();
        m_localShape = sprite;
    }
    return m_localTriangles;
}

std::vector<Vec2> SpriteRenderer::WorldTriangles() const {
    Placement place = PlacementOf(transform(), flipX, flipY);
    std::vector<Vec2> points = LocalTriangles();
    for (Vec2& p : points) p = place(p);
    return points;
}

Bounds SpriteRenderer::bounds() const {
    if (PlacedIsCurrent(m_bounds)) return m_boundsValue;
    // Only the key is needed here, so its triangles stay empty; the result lives in m_boundsValue.
    m_bounds = Placed{Transform::changeCount(), flipX, flipY, sprite, {}};
    Placement place = PlacementOf(transform(), flipX, flipY);
    Bounds local = sprite.bounds();
    Vec2 c = local.center.xy(), e = local.extents().xy();
    float inf = std::numeric_limits<float>::infinity();
    Vec2 lo{inf, inf}, hi{-inf, -inf};
    // The corners are those of the local box, not of the outline, so a circle of diameter 1 turned
    // by 45 degrees gets a box about 1.41 wide.
    for (Vec2 corner : {Vec2{c.x - e.x, c.y - e.y}, Vec2{c.x + e.x, c.y - e.y},
                        Vec2{c.x + e.x, c.y + e.y}, Vec2{c.x - e.x, c.y + e.y}}) {
        Vec2 w = place(corner);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    float z = transform().position().z;
    m_boundsValue = {{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, z},
                     {hi.x - lo.x, hi.y - lo.y, 0}};
    return m_boundsValue;
}

}  // namespace engine

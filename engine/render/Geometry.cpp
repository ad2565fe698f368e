#include "engine/render/Geometry.h"

#include <cmath>

namespace engine::geometry {

namespace {
float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

std::vector<Vec2> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<Vec2> out;
    if (outline.size() < 3) return out;
    std::vector<Vec2> poly = outline;
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // Ears are found on a counter-clockwise outline.
    if (area < 0) std::vector<Vec2>(poly.rbegin(), poly.rend()).swap(poly);
    out.reserve((poly.size() - 2) * 3);
    size_t guard = poly.size() * poly.size();
    size_t i = 0;
    while (poly.size() > 3 && guard-- > 0) {
        size_t n = poly.size();
        Vec2 a = poly[(i + n - 1) % n], b = poly[i % n], c = poly[(i + 1) % n];
        bool ear = Cross(a, b, c) > 0;
        for (size_t j = 0; ear && j < n; ++j) {
            if (j == (i + n - 1) % n || j == i % n || j == (i + 1) % n) continue;
            if (Inside(poly[j], a, b, c)) ear = false;
        }
        if (ear) {
            out.insert(out.end(), {a, b, c});
            poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i % n));
            i = 0;
        } else {
            ++i;
        }
    }
    // A degenerate remainder (collinear points) is closed with a fan rather than dropped.
    for (size_t k = 1; k + 1 < poly.size(); ++k)
        out.insert(out.end(), {poly[0], poly[k], poly[k + 1]});
    return out;
}

std::vector<Vec2> Stroke(const std::vector<Vec2>& points, float startWidth, float endWidth,
                         bool closed) {
    std::vector<Vec2> out;
    size_t segments = closed ? points.size() : points.size() - (points.empty() ? 0 : 1);
    if (points.size() < 2) return out;
    out.reserve(segments * 6);
    for (size_t i = 0; i < segments; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        Vec2 d = b - a;
        float len = d.magnitude();
        if (len <= 0) continue;
        float t0 = static_cast<float>(i) / static_cast<float>(segments);
        float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        float w0 = Mathf::LerpUnclamped(startWidth, endWidth, t0) * 0.5f;
        float w1 = Mathf::LerpUnclamped(startWidth, endWidth, t1) * 0.5f;
        Vec2 n{-d.y / len, d.x / len};
        // Each segment runs a little past its ends so that joints show no gap.
        Vec2 along = d / len;
        Vec2 a0 = a - along * (i == 0 && !closed ? 0.0f : w0);
        Vec2 b0 = b + along * (i + 1 == segments && !closed ? 0.0f : w1);
        Vec2 p1 = a0 + n * w0, p2 = a0 - n * w0, p3 = b0 - n * w1, p4 = b0 + n * w1;
        out.insert(out.end(), {p1, p2, p3, p1, p3, p4});
    }
    return out;
}

std::vector<Vec2> Arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int segments) {
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments);
        float a = Mathf::LerpUnclamped(fromDegrees, toDegrees, t) * Mathf::Deg2Rad;
        out.push_back({centre.x + std::cos(a) * radii.x, centre.y + std::sin(a) * radii.y});
    }
    return out;
}

}  // namespace engine::geometry

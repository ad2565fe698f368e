/*
 * Cuts outlines and lines into flat lists of points, three to a triangle, with nothing shared
 * between triangles. Triangulate takes any simple polygon, while Slabs takes a narrower kind and
 * returns an empty list for the rest, so its callers must be ready for that. BoxArea puts a number
 * on either result, by which two ways of cutting can be compared. Stroke and Arc work from points
 * and angles and keep no state, like the others.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry {

namespace {
// Twice the signed area of the triangle: positive when a, b, c turn counter-clockwise, 0 when they
// lie on one line.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a, b, c counter-clockwise; a point on an edge counts as inside.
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
        // Summed over the edges this is twice the signed area, so only its sign is used, to tell
        // the winding.
        area += a.x * b.y - b.x * a.y;
    }
    // Ears are found on a counter-clockwise outline.
    if (area < 0) std::vector<Vec2>(poly.rbegin(), poly.rend()).swap(poly);
    out.reserve((poly.size() - 2) * 3);
    size_t guard = poly.size() * poly.size();
    size_t i = 0;
    // Each ear removes one corner, and the last three are left to the fan below: five corners give
    // two ears and one fan triangle. The guard allows n * n tries, so an outline without a usable
    // ear ends the loop instead of spinning.
    while (poly.size() > 3 && guard-- > 0) {
        size_t n = poly.size();
        Vec2 a = poly[(i + n - 1) % n], b = poly[i % n], c = poly[(i + 1) % n];
        // A reflex or flat corner cannot be an ear, and then the test of the other corners is
        // skipped.
        bool ear = Cross(a, b, c) > 0;
        for (size_t j = 0; ear && j < n; ++j) {
            if (j == (i + n - 1) % n || j == i % n || j == (i + 1) % n) continue;
            if (Inside(poly[j], a, b, c)) ear = false;
        }
        if (ear) {
            out.insert(out.end(), {a, b, c});
            poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i % n));
            // Cutting a corner changes its neighbours, so corners passed over before may now be
            // ears.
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

std::vector<Vec2> Slabs(const std::vector<Vec2>& outline) {
    const size_t n = outline.size();
    if (n < 3) return {};
    size_t left = 0, right = 0;
    for (size_t i = 1; i < n; ++i) {
        if (outline[i].x < outline[left].x) left = i;
        if (outline[i].x > outline[right].x) right = i;
    }
    // The two ways round from the leftmost corner to the rightmost, each of which must never
    // step back leftwards.
    std::vector<Vec2> chains[2];
    for (int way = 0; way < 2; ++way) {
        std::vector<Vec2>& chain = chains[way];
        // Way 0 walks up the indices and way 1 down, wrapping round; both include the leftmost and
        // the rightmost corner. Equal x is allowed, so upright edges pass.
        for (size_t i = left;; i = way == 0 ? (i + 1) % n : (i + n - 1) % n) {
            if (!chain.empty() && outline[i].x < chain.back().x) return {};
            chain.push_back(outline[i]);
            if (i == right) break;
        }
    }
    std::vector<float> xs;
    xs.reserve(n);
    for (Vec2 p : outline) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    // Two distinct x values bound a single slab, which is refused.
    if (xs.size() < 3) return {};
    // Where a chain's edge over [x0, x1] (the one found from `at` on) stands at x0 and at x1.
    auto across = [](const std::vector<Vec2>& chain, size_t& at, float x0, float x1, Vec2& p0,
                     Vec2& p1) {
        while (at + 1 < chain.size() && !(chain[at].x <= x0 && chain[at + 1].x >= x1)) ++at;
        const Vec2 a = chain[at], b = chain[at + 1];
        // Corners return their own y, so neighbouring slabs meet exactly with no rounding between
        // them. The edge spans x0 to x1 and x0 < x1, so the division is never by zero.
        auto yAt = [&](float x) {
            if (x == a.x) return a.y;
            if (x == b.x) return b.y;
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        };
        p0 = {x0, yAt(x0)};
        p1 = {x1, yAt(x1)};
    };
    std::vector<Vec2> first, second;
    first.reserve(xs.size() * 3);
    second.reserve(xs.size() * 3);
    // The positions carry over from slab to slab: xs only rises, so an edge already passed is not
    // needed again.
    size_t atA = 0, atB = 0;
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
        Vec2 a0, a1, b0, b1;
        across(chains[0], atA, xs[k], xs[k + 1], a0, a1);
        across(chains[1], atB, xs[k], xs[k + 1], b0, b1);
        // Where the chains meet in a point, one of the slab's triangles has no area and is left
        // out. The outline (0,0), (2,0), (1,1) has slabs 0..1 and 1..2 and yields one triangle
        // from each.
        if (Cross(a0, a1, b1) != 0) first.insert(first.end(), {a0, a1, b1});
        if (Cross(a0, b1, b0) != 0) second.insert(second.end(), {a0, b1, b0});
    }
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

float BoxArea(const std::vector<Vec2>& t) {
    float area = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const float x0 = std::min({t[i].x, t[i + 1].x, t[i + 2].x});
        const float x1 = std::max({t[i].x, t[i + 1].x, t[i + 2].x});
        const float y0 = std::min({t[i].y, t[i + 1].y, t[i + 2].y});
        const float y1 = std::max({t[i].y, t[i + 1].y, t[i + 2].y});
        // A right triangle with legs 2 and 3 adds 6, twice its own area.
        area += (x1 - x0) * (y1 - y0);
    }
    return area;
}

std::vector<Vec2> Stroke(const std::vector<Vec2>& points, float startWidth, float endWidth,
                         bool closed) {
    std::vector<Vec2> out;
    // An open line has one segment fewer than points; an empty list subtracts nothing, as the
    // unsigned size would wrap round.
    size_t segments = closed ? points.size() : points.size() - (points.empty() ? 0 : 1);
    if (points.size() < 2) return out;
    out.reserve(segments * 6);
    for (size_t i = 0; i < segments; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        Vec2 d = b - a;
        float len = d.magnitude();
        // Repeated points have no direction, and dividing by their length would fail.
        if (len <= 0) continue;
        // The taper follows the segment's index, not its length: three points from width 1 to 0
        // have width 0.5 at the middle one, wherever it lies.
        float t0 = static_cast<float>(i) / static_cast<float>(segments);
        float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        float w0 = Mathf::LerpUnclamped(startWidth, endWidth, t0) * 0.5f;
        float w1 = Mathf::LerpUnclamped(startWidth, endWidth, t1) * 0.5f;
        Vec2 n{-d.y / len, d.x / len};
        // Each segment runs a little past its ends so that joints show no gap.
        Vec2 along = d / len;
        // The overrun is half the width there; the two free ends of an open line get none and stay
        // flush with their points.
        Vec2 a0 = a - along * (i == 0 && !closed ? 0.0f : w0);
        Vec2 b0 = b + along * (i + 1 == segments && !closed ? 0.0f : w1);
        Vec2 p1 = a0 + n * w0, p2 = a0 - n * w0, p3 = b0 - n * w1, p4 = b0 + n * w1;
        out.insert(out.end(), {p1, p2, p3, p1, p3, p4});
    }
    return out;
}

// Returns segments + 1 points, both ends included: 0 to 90 degrees in 2 segments gives 0, 45 and
// 90. segments must be at least 1, since it divides the index.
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

#pragma once
// Turning outlines into the triangles every renderer draws.

#include <vector>

#include "engine/core/Math.h"

namespace engine::geometry {

/// Triangles of a simple polygon (either winding, convex or not), by ear clipping.
std::vector<Vec2> Triangulate(const std::vector<Vec2>& outline);
/// Quads (two triangles each) along an open line of the given width; widths may taper.
std::vector<Vec2> Stroke(const std::vector<Vec2>& points, float startWidth, float endWidth,
                         bool closed = false);
/// An arc of an ellipse around centre, from one angle to another in degrees (counter-clockwise
/// from +x), as points.
std::vector<Vec2> Arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int segments);

}  // namespace engine::geometry

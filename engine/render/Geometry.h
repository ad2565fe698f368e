#pragma once
// Turning outlines into the triangles every renderer draws.

#include <vector>

#include "engine/core/Math.h"

namespace engine::geometry {

/// Triangles of a simple polygon (either winding, convex or not), by ear clipping.
std::vector<Vec2> Triangulate(const std::vector<Vec2>& outline);
/// Triangles of a polygon that every vertical line crosses at most twice (a hill's or a grass
/// strip's outline: a top edge over a bottom edge), cut at each corner's x into upright
/// slabs of two triangles each, so that every triangle's box is one slab's; the first
/// triangle of every slab is listed, then the second, so that no two triangles in a row
/// share an edge. Empty when the outline is not of that kind or makes fewer than two slabs.
std::vector<Vec2> Slabs(const std::vector<Vec2>& outline);
/// The summed area of the triangles' bounding boxes: what a filler that visits every pixel
/// of each triangle's box pays for them.
float BoxArea(const std::vector<Vec2>& triangles);
/// Quads (two triangles each) along an open line of the given width; widths may taper.
std::vector<Vec2> Stroke(const std::vector<Vec2>& points, float startWidth, float endWidth,
                         bool closed = false);
/// An arc of an ellipse around centre, from one angle to another in degrees (counter-clockwise
/// from +x), as points.
std::vector<Vec2> Arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int segments);

}  // namespace engine::geometry

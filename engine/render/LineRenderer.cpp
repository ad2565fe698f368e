/*
 * Edits a list of points and, on request, turns it into triangles through geometry::Stroke,
 * computed anew at each call, so changes to the points or the transform show in the next result.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Geometry.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the list.
    positions.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer.SetPosition: index " + std::to_string(index) + " outside 0.." +
                     std::to_string(positionCount() - 1));
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

std::vector<Vec2> LineRenderer::WorldTriangles() const {
    std::vector<Vec2> points;
    points.reserve(positions.size());
    for (Vec3 p : positions)
        points.push_back(useWorldSpace ? p.xy() : transform().TransformPoint(p).xy());
    // The widths go in as they are, so the object's scale moves local points apart but does not
    // thicken the line.
    return geometry::Stroke(points, startWidth, endWidth, loop);
}

}  // namespace engine

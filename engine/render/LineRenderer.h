#pragma once
// A stroked line through a list of points: paths, ropes, the bones of a stick figure.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class LineRenderer : public Component {
public:
    /// In world space, or in the object's local space when useWorldSpace is off.
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color = Color::white();
    int sortingOrder = 0;

    /// How many points the line has.
    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Grows or shrinks the list; new points are at the origin.
    void SetPositionCount(int count);
    /// Sets one point; an index outside the list is ignored with a warning.
    void SetPosition(int index, Vec3 position);
    /// Replaces every point.
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    /// The stroke's triangles in the world (x, y).
    std::vector<Vec2> WorldTriangles() const;
};

}  // namespace engine

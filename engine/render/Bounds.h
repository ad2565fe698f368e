#pragma once
// An axis-aligned box in world units: what a sprite covers.

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 center;
    Vec3 size;

    /// Half the size.
    Vec3 extents() const { return size * 0.5f; }
    /// The lowest and the highest corner.
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }
};

}  // namespace engine

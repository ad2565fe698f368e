#pragma once
// Draws a sprite at its object's transform: position, z rotation and scale.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    Sprite sprite;
    Color color = Color::white();
    /// Higher orders draw later, on top; equal orders keep the scene's order.
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    /// The box the sprite covers in the world, through the transform's position, rotation
    /// and scale.
    Bounds bounds() const;
    /// The sprite's triangles placed in the world (x, y).
    std::vector<Vec2> WorldTriangles() const;
    /// The same, kept from the last call while the sprite, its flips and its transform (or
    /// one above it) stay as they were: a still sprite is placed once, not every frame.
    const std::vector<Vec2>& PlacedTriangles() const;

private:
    // What the last placement was made of, and what it gave.
    struct Placed {
        uint64_t at = 0;  // Transform::changeCount() when it was made
        bool flipX = false, flipY = false;
        Sprite sprite;
        std::vector<Vec2> triangles;
    };
    bool PlacedIsCurrent(const std::optional<Placed>& placed) const;
    // The sprite's triangles in its own units, made again only when its shape changes: a
    // sprite that moves (the grass following the view) is placed anew, not cut anew.
    const std::vector<Vec2>& LocalTriangles() const;
    mutable std::optional<Sprite> m_localShape;
    mutable std::vector<Vec2> m_localTriangles;
    mutable std::optional<Placed> m_triangles;
    mutable std::optional<Placed> m_bounds;
    mutable Bounds m_boundsValue;
};

}  // namespace engine

#pragma once
// Draws a sprite at its object's transform: position, z rotation and scale.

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
};

}  // namespace engine

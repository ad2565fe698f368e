#pragma once
// The art of the game: named procedural shapes with a size in world units. We ship no image
// files, so every sprite is drawn from its outline.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Triangle, Polygon, Polyline };

/// A shape centred on its pivot (the origin of its local space), y up. Sprites are small
/// values: copy them freely.
struct Sprite {
    std::string name;
    SpriteShape shape = SpriteShape::Rectangle;
    Vec2 size{1, 1};
    /// Corner radius of a rounded rectangle, in the sprite's units.
    float cornerRadius = 0.1f;
    /// Points of a polygon or polyline, in the sprite's units around the pivot.
    std::vector<Vec2> points;
    /// Stroke width of a polyline.
    float lineWidth = 0.05f;

    /// Shapes filling a box of `size`.
    static Sprite Rectangle(std::string name, Vec2 size);
    static Sprite RoundedRectangle(std::string name, Vec2 size, float cornerRadius);
    /// An ellipse filling size; a circle when both sides are equal.
    static Sprite Circle(std::string name, float diameter);
    static Sprite Ellipse(std::string name, Vec2 size);
    /// Point up: base along the bottom edge, apex at the top centre.
    static Sprite Triangle(std::string name, Vec2 size);
    /// Any simple polygon (convex or not); the size is that of its points' box.
    static Sprite Polygon(std::string name, std::vector<Vec2> points);
    static Sprite Polyline(std::string name, std::vector<Vec2> points, float lineWidth);

    /// The box of the shape in its own units, centred on the pivot's offset; bounds().size.x
    /// is the sprite's width.
    Bounds bounds() const;
    /// Triangles (three points each) covering the shape in its own units, scaled to fit a
    /// box of `box` instead of size when given.
    std::vector<Vec2> Triangles() const;
    std::vector<Vec2> Triangles(Vec2 box) const;
    /// The closed outline of a filled shape (not of a polyline), in its own units.
    std::vector<Vec2> Outline(Vec2 box) const;
};

}  // namespace engine

/*
 * Turns a figure's skin into filled triangles, one attachment at a time from the lowest order to
 * the highest. Points start in bone space, pass through the bone into skeleton space, then through
 * the caller's mapping to the screen, and are cut into triangles only there. Boxed shapes borrow
 * their outline from Sprite, while polygons and polylines bring their own points.
 */
#include "engine/render/SkeletonRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// The outline of a boxed attachment in its bone's space.
std::vector<Vec2> BoxOutline(const Attachment& a) {
    Sprite shape = Sprite::Rectangle(a.name, a.size);
    if (a.shape == ShapeKind::Circle) shape = Sprite::Ellipse(a.name, a.size);
    if (a.shape == ShapeKind::RoundedRectangle)
        shape = Sprite::RoundedRectangle(a.name, a.size, 0.3f * std::min(a.size.x, a.size.y));
    std::vector<Vec2> outline = shape.Outline(a.size);
    // Turned about the box's own middle first, then moved: with centre (2, 0) and a rotation of
    // 90, the point (1, 0) lands on (2, 1).
    float r = a.rotation * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    for (Vec2& p : outline) p = {a.center.x + p.x * c - p.y * s, a.center.y + p.x * s + p.y * c};
    return outline;
}

// Joins the first point to each later edge, which covers only convex outlines such as the boxed
// ones. Five points give three triangles; fewer than three points give none.
std::vector<Vec2> Fan(const std::vector<Vec2>& outline) {
    std::vector<Vec2> out;
    for (size_t i = 1; i + 1 < outline.size(); ++i)
        out.insert(out.end(), {outline[0], outline[i], outline[i + 1]});
    return out;
}
}  // namespace

void SkeletonRenderer::Draw(Renderer& renderer, const SkeletonComponent& figure,
                            const ToScreen& toScreen, float pixelsPerUnit, Color tint) {
    const Skeleton& skeleton = figure.skeleton();
    std::vector<const Attachment*> attachments;
    for (const Attachment& a : skeleton.skin().attachments) attachments.push_back(&a);
    // Pointers are sorted, so the skin itself keeps its order, and the stable sort lets equal
    // orders draw in that order.
    std::stable_sort(attachments.begin(), attachments.end(),
                     [](const Attachment* a, const Attachment* b) { return a->order < b->order; });
    const auto& bones = skeleton.bones();
    for (const Attachment* a : attachments) {
        // A bone index out of range drops this attachment alone; the rest of the figure still
        // draws.
        if (a->bone < 0 || a->bone >= static_cast<int>(bones.size())) continue;
        const Bone& bone = bones[static_cast<size_t>(a->bone)];
        Color colour{a->color.r * tint.r, a->color.g * tint.g, a->color.b * tint.b,
                     a->color.a * tint.a};
        if (colour.a <= 0) continue;
        bool boxed = a->shape == ShapeKind::Rectangle || a->shape == ShapeKind::RoundedRectangle ||
                     a->shape == ShapeKind::Circle;
        std::vector<Vec2> points = boxed ? BoxOutline(*a) : a->points;
        // Placed first, then filled: widths are in world units whatever the bone's turn.
        for (Vec2& p : points) p = toScreen(bone.ToSkeleton(p));
        std::vector<Vec2> triangles;
        if (a->shape == ShapeKind::Polyline)
            triangles = geometry::Stroke(points, a->lineWidth * pixelsPerUnit,
                                         a->lineWidth * pixelsPerUnit);
        else if (a->shape == ShapeKind::Polygon)
            triangles = geometry::Triangulate(points);
        else
            triangles = Fan(points);
        if (!triangles.empty()) renderer.FillTriangles(triangles, colour);
    }
}

}  // namespace engine

/*
 * Turns an image's shape and fill into triangles in screen pixels for the renderer. Draw takes one
 * of three routes: the whole shape, a fan of wedges from RadialTriangles, or the whole shape seen
 * through a narrowed clip for a linear fill. Points are worked out around the rect's centre with y
 * up, so y is negated when they are placed on the screen.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

namespace {
// The shape's triangles stretched over a screen rect; sprites are y up, the screen y down.
std::vector<Vec2> PlaceOnScreen(const std::vector<Vec2>& local, const Rect& r) {
    std::vector<Vec2> out;
    out.reserve(local.size());
    Vec2 c = r.center();
    for (Vec2 p : local) out.push_back({c.x + p.x, c.y - p.y});
    return out;
}

// How far from the centre a ray at this angle leaves the shape.
float Reach(float degrees, Vec2 half, bool round) {
    // A round shape uses the ellipse equation. Otherwise the nearer edge counts: with half {50,
    // 20} at 45 degrees, the side is about 70.7 away and the top 28.3, so 28.3 is returned.
    float a = degrees * Mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    if (round)
        return 1.0f / std::sqrt((dx * dx) / (half.x * half.x) + (dy * dy) / (half.y * half.y));
    // A ray parallel to an edge pair never meets it; the huge distance avoids dividing by zero and
    // loses to the other in the min.
    float tx = std::fabs(dx) > 1e-6f ? half.x / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? half.y / std::fabs(dy) : 1e30f;
    return std::min(tx, ty);
}
}  // namespace

std::vector<Vec2> Image::RadialTriangles(const Rect& r) const {
    std::vector<Vec2> out;
    float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0 || r.width <= 0 || r.height <= 0) return out;
    Vec2 half{r.width * 0.5f, r.height * 0.5f};
    bool round = sprite && sprite->shape == SpriteShape::Circle;
    static const float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
    // The double remainder keeps the index in 0 to 3 for negative origins too: -1 becomes 3, the
    // left.
    float start = kStart[((fillOrigin % 4) + 4) % 4];
    // Angles grow counter-clockwise, so a clockwise fill sweeps negatively: a quarter from the
    // bottom runs from -90 to -180, the left.
    float sweep = 360.0f * amount * (fillClockwise ? -1.0f : 1.0f);
    // Samples every few degrees, plus the rect's corners so that its edges stay straight.
    std::vector<float> angles;
    int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 5.0f)));
    for (int i = 0; i <= steps; ++i)
        angles.push_back(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
    if (!round) {
        float cornerAngle = std::atan2(half.y, half.x) * Mathf::Rad2Deg;
        // The sweep may reach outside 0 to 360, so each corner is tried at several full turns. In
        // a square, the 225 degree corner falls within -90 to -180 only as -135.
        for (float corner : {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle})
            for (float turn = -720; turn <= 720; turn += 360) {
                float a = corner + turn;
                bool inside =
                    sweep < 0 ? (a < start && a > start + sweep) : (a > start && a < start + sweep);
                if (inside) angles.push_back(a);
            }
        // Corners were appended last; each wedge joins neighbouring angles, so they must be back
        // in sweep order.
        std::sort(angles.begin(), angles.end());
        if (sweep < 0) std::reverse(angles.begin(), angles.end());
    }
    Vec2 c = r.center();
    auto point = [&](float deg) {
        float reach = Reach(deg, half, round);
        float a = deg * Mathf::Deg2Rad;
        return Vec2{c.x + std::cos(a) * reach, c.y - std::sin(a) * reach};
    };
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        out.insert(out.end(), {c, point(angles[i]), point(angles[i + 1])});
    return out;
}

void Image::Draw(DrawContext& context, const Rect& r, Color tint) const {
    Color colour = Multiply(color, tint);
    if (colour.a <= 0) return;
    Renderer& renderer = context.renderer;
    Sprite shape = sprite.value_or(Sprite::Rectangle("", {1, 1}));
    if (type == ImageType::Filled && fillMethod == FillMethod::Radial360) {
        if (fillAmount >= 1) {
            renderer.FillTriangles(PlaceOnScreen(shape.Triangles(r.size()), r), colour);
        } else {
            renderer.FillTriangles(RadialTriangles(r), colour);
        }
        return;
    }
    std::vector<Vec2> triangles = PlaceOnScreen(shape.Triangles(r.size()), r);
    if (type == ImageType::Simple || fillAmount >= 1) {
        renderer.FillTriangles(triangles, colour);
        return;
    }
    // A linear fill shows the shape through a window that grows from its origin.
    float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0) return;
    Rect window = r;
    if (fillMethod == FillMethod::Horizontal) {
        window.width = r.width * amount;
        if (fillOrigin == 1) window.x = r.xMax() - window.width;
    } else {
        window.height = r.height * amount;
        if (fillOrigin == 0) window.y = r.yMax() - window.height;  // from the bottom
    }
    Rect clip = context.clip ? Rect::Intersect(*context.clip, window) : window;
    renderer.SetClip(clip);
    renderer.FillTriangles(triangles, colour);
    // Puts back the scroll views' clip, so the fill window does not cut what is drawn next.
    renderer.SetClip(context.clip);
}

}  // namespace engine

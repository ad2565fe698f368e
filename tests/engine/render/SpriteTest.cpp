// Procedural sprites: their bounds, and triangles that cover exactly the shape.

#include <algorithm>
#include <cmath>

#include "engine/render/Geometry.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Sprite;
using engine::Vec2;

float Area(const std::vector<Vec2>& triangles) {
    float area = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

float Shoelace(const std::vector<Vec2>& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

const std::vector<Vec2> kStar = {{0, 0.5f},       {0.12f, 0.15f}, {0.48f, 0.15f},  {0.2f, -0.07f},
                                 {0.3f, -0.42f},  {0, -0.2f},     {-0.3f, -0.42f}, {-0.2f, -0.07f},
                                 {-0.48f, 0.15f}, {-0.12f, 0.15f}};

TEST(Sprite, TrianglesCoverTheShapeOnce) {
    const float pi = 3.14159265f;
    struct Case {
        Sprite sprite;
        float area;
        float tolerance;
    };
    const Case cases[] = {
        {Sprite::Rectangle("r", {2, 0.5f}), 1.0f, 1e-5f},
        {Sprite::Triangle("t", {2, 1}), 1.0f, 1e-5f},
        {Sprite::Circle("c", 2), pi, 0.01f * pi},
        {Sprite::Ellipse("e", {4, 2}), 2 * pi, 0.02f * pi},
        // A rounded rectangle loses the corners a circle of the radius would leave.
        {Sprite::RoundedRectangle("rr", {2, 1}, 0.25f), 2 - (4 - pi) * 0.0625f, 0.005f},
        // Concave: ear clipping must not spill over the notches.
        {Sprite::Polygon("star", kStar), Shoelace(kStar), 1e-4f},
        // A stroke is as long as its path and as wide as its width.
        {Sprite::Polyline("line", {{0, 0}, {3, 0}}, 0.2f), 0.6f, 1e-5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Area(c.sprite.Triangles()), c.area, c.tolerance) << c.sprite.name;
}

// The software renderer takes two triangles in a row that share two corners for a rectangle
// when their corners line up, and fills that rectangle instead: on a round shape's straight
// sides that left holes. Round shapes are also cut so that no triangle spans much more than
// its share of the shape, or drawing a hill visits the screen's pixels several times over.
TEST(Sprite, RoundShapesAreCutIntoSlicesNoTwoInARowSharingAnEdge) {
    const Sprite shapes[] = {
        Sprite::Circle("circle", 2), Sprite::Ellipse("hill", {12, 3}),
        Sprite::RoundedRectangle("button", {2, 1}, 0.25f),
        Sprite::RoundedRectangle("bar", {4, 0.5f}, 0.25f),  // round ends: corners meet
    };
    for (const Sprite& shape : shapes) {
        std::vector<Vec2> t = shape.Triangles();
        ASSERT_EQ(t.size() % 3, 0u) << shape.name;
        for (size_t i = 3; i + 2 < t.size(); i += 3) {
            int shared = 0;
            for (size_t a = i - 3; a < i; ++a)
                for (size_t b = i; b < i + 3; ++b) shared += t[a] == t[b] ? 1 : 0;
            EXPECT_LT(shared, 2) << shape.name << ": triangles " << i / 3 - 1 << " and " << i / 3;
        }
        float boxes = 0;
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            float x0 = std::min({t[i].x, t[i + 1].x, t[i + 2].x});
            float x1 = std::max({t[i].x, t[i + 1].x, t[i + 2].x});
            float y0 = std::min({t[i].y, t[i + 1].y, t[i + 2].y});
            float y1 = std::max({t[i].y, t[i + 1].y, t[i + 2].y});
            boxes += (x1 - x0) * (y1 - y0);
        }
        EXPECT_LT(boxes, 3 * Area(t)) << shape.name << ": the triangles' boxes add up to "
                                      << boxes / Area(t) << " times the shape";
    }
}

// A long jagged strip (the grass along the ground, a range of hills) ear-clipped is slivers
// that each span most of the strip, and the software renderer visits every pixel of each
// one's box: the strip is cut into upright slabs instead, covering it exactly once, with
// boxes that add up to little more than twice the strip, and no two triangles in a row
// sharing an edge (the renderer would take them for a rectangle).
TEST(Sprite, LongJaggedStripsAreCutIntoUprightSlabs) {
    std::vector<Vec2> grass{{-6, 0.12f}};
    for (int i = 0; i < 40; ++i) {
        const float left = -6 + 0.3f * static_cast<float>(i);
        grass.push_back({left + 0.1f + 0.02f * static_cast<float>(i % 5), 0.3f + 0.05f * (i % 3)});
        grass.push_back({left + 0.3f, 0.12f});
    }
    grass.back() = {6, 0.12f};
    grass.push_back({6, -0.3f});
    grass.push_back({-6, -0.3f});
    std::vector<Vec2> hills;
    for (int i = 0; i <= 30; ++i) {
        const float x = -6 + 0.4f * static_cast<float>(i);
        hills.push_back({x, 1.5f + std::sin(x * 1.3f) + 0.4f * std::sin(x * 3.1f)});
    }
    hills.push_back({6, -2});
    hills.push_back({-6, -2});
    // Clockwise, with the bottom edge bent, the first corner in the middle of the top.
    std::vector<Vec2> bent{{0, 1},     {-2, 0.5f}, {-3, 0}, {-2, -1},
                           {0, -1.5f}, {2, -1},    {3, 0},  {2, 0.7f}};
    for (const auto& [name, outline] :
         {std::pair{"grass", grass}, std::pair{"hills", hills}, std::pair{"bent", bent}}) {
        SCOPED_TRACE(name);
        const std::vector<Vec2> t = Sprite::Polygon(name, outline).Triangles();
        ASSERT_EQ(t.size() % 3, 0u);
        EXPECT_NEAR(Area(t), Shoelace(outline), 1e-3f * Shoelace(outline));
        for (size_t i = 3; i + 2 < t.size(); i += 3) {
            int shared = 0;
            for (size_t a = i - 3; a < i; ++a)
                for (size_t b = i; b < i + 3; ++b) shared += t[a] == t[b] ? 1 : 0;
            EXPECT_LT(shared, 2) << "triangles " << i / 3 - 1 << " and " << i / 3;
        }
        EXPECT_LT(engine::geometry::BoxArea(t), 2.5f * Area(t))
            << "the triangles' boxes add up to " << engine::geometry::BoxArea(t) / Area(t)
            << " times the shape";
    }
    // A polygon a vertical line crosses more than twice is not cut so.
    EXPECT_TRUE(engine::geometry::Slabs(kStar).empty());
    EXPECT_NEAR(Area(Sprite::Polygon("star", kStar).Triangles()), Shoelace(kStar), 1e-4f);
}

TEST(Sprite, ABadPolygonStillTriangulates) {
    // Collinear points and a clockwise outline: nothing is dropped, nothing spills.
    std::vector<Vec2> square = {{0, 0}, {0, 1}, {0.5f, 1}, {1, 1}, {1, 0}};
    EXPECT_NEAR(Area(engine::geometry::Triangulate(square)), 1.0f, 1e-5f);
    EXPECT_TRUE(engine::geometry::Triangulate({{0, 0}, {1, 1}}).empty());
}

TEST(Sprite, BoundsGiveTheSpriteWidth) {
    struct Case {
        Sprite sprite;
        float width, height, centreX;
    };
    const Case cases[] = {
        {Sprite::Rectangle("lever", {2.1f, 0.2f}), 2.1f, 0.2f, 0},
        {Sprite::Circle("c", 0.8f), 0.8f, 0.8f, 0},
        {Sprite::Polygon("p", {{0, 0}, {3, 0}, {3, 1}}), 3, 1, 1.5f},
        {Sprite::Polyline("l", {{-1, 0}, {1, 0}}, 0.1f), 2.1f, 0.1f, 0},
    };
    for (const Case& c : cases) {
        auto b = c.sprite.bounds();
        EXPECT_FLOAT_EQ(b.size.x, c.width) << c.sprite.name;
        EXPECT_FLOAT_EQ(b.size.y, c.height) << c.sprite.name;
        EXPECT_FLOAT_EQ(b.center.x, c.centreX) << c.sprite.name;
    }
}

class SpriteRendererTest : public HeadlessTest {};

TEST_F(SpriteRendererTest, BoundsFollowPositionRotationAndScale) {
    auto& lever = Make("Lever");
    auto& sr = lever.AddComponent<engine::SpriteRenderer>();
    sr.sprite = Sprite::Rectangle("lever", {2, 0.2f});
    lever.transform().SetPosition({3, 1, 0});
    EXPECT_FLOAT_EQ(sr.bounds().size.x, 2);
    EXPECT_FLOAT_EQ(sr.bounds().center.x, 3);

    lever.transform().SetLocalScale({1.5f, 1, 1});
    EXPECT_FLOAT_EQ(sr.bounds().size.x, 3);

    lever.transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_NEAR(sr.bounds().size.x, 0.2f, 1e-5f) << "turned upright, it is as wide as it was tall";
    EXPECT_NEAR(sr.bounds().size.y, 3, 1e-5f);

    // The drawn triangles turn with it: the far end of the bar now points up.
    float top = -1e9f;
    for (Vec2 p : sr.WorldTriangles()) top = std::max(top, p.y);
    EXPECT_NEAR(top, 1 + 1.5f, 1e-5f);

    // The triangles are cut once per shape and only placed after: a new shape is cut anew.
    sr.sprite.size = {4, 0.2f};
    top = -1e9f;
    for (Vec2 p : sr.PlacedTriangles()) top = std::max(top, p.y);
    EXPECT_NEAR(top, 1 + 3, 1e-5f);
}

}  // namespace
}  // namespace leverleap::testing

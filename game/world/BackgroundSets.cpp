/*
 * Builds four complete backdrops, each with sky colours, a sun or moon, a cloud, three scenery
 * layers and a grass strip. Scenery starts as a function giving a height for each x; Tile samples
 * it, Simplify thins the points and the outline is closed into a polygon. Small shape functions
 * return 0 away from their centre, so they are combined with max and added to a ground line. The
 * grass is pseudo-random but seeded, so the same scenery comes out of every call.
 */
#include "game/world/BackgroundSets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace leverleap {

using namespace engine;

namespace {

// Tiles are centred on x 0 and run from -kHalf to kHalf.
constexpr float kHalf = kTileWidth / 2;
constexpr float kTwoPi = 2 * Mathf::PI;

// A gentle swell that repeats every tile: whole periods only, so both edges agree.
struct Wave {
    float amplitude;
    // Must stay a whole number: 2.5 periods would leave the two edges half a wave apart.
    int periods;
    // In radians; it shifts the wave without disturbing the match at the edges.
    float phase;
};

// Adding kHalf counts x from the left edge, so the angle runs from phase to phase plus whole turns
// and the sum is equal at both edges.
float Waves(float x, std::initializer_list<Wave> waves) {
    float y = 0;
    for (const Wave& w : waves)
        y += w.amplitude *
             std::sin(kTwoPi * static_cast<float>(w.periods) * (x + kHalf) / kTileWidth + w.phase);
    return y;
}

// Shapes standing on the ground line: each gives a height above it at x, or 0 off it.
float Peak(float x, float centre, float halfWidth, float height) {
    // Falls in a straight line from the centre: with half width 2.4 and height 1.7, a point 1.2
    // away is at 0.85.
    const float d = std::fabs(x - centre);
    return d < halfWidth ? height * (1 - d / halfWidth) : 0;
}
float Dome(float x, float centre, float radius, float height) {
    // Half an ellipse: with radius 0.8 and height 0.75, a point 0.48 away is at 0.75 * 0.8 = 0.6.
    // The test d < radius also keeps the root's argument above 0 and avoids dividing by a zero
    // radius.
    const float d = std::fabs(x - centre);
    return d < radius ? height * std::sqrt(1 - (d / radius) * (d / radius)) : 0;
}
float Mesa(float x, float centre, float topHalf, float slope, float height) {
    // With topHalf 1.4, slope 0.6 and height 1.8, a point 1.7 from the centre is halfway down the
    // side, at 0.9.
    const float d = std::fabs(x - centre);
    if (d < topHalf) return height;
    if (d < topHalf + slope) return height * (1 - (d - topHalf) / slope);
    return 0;
}
// A broad-leaved tree seen from afar: a tall rounded crown, with a smaller one beside it.
float RoundTree(float x, float centre, float size) {
    // The taller crown wins where the two overlap; adding them would raise a bump there.
    return std::max(Dome(x, centre, size * 0.34f, size * 1.05f),
                    Dome(x, centre + size * 0.3f, size * 0.26f, size * 0.7f));
}
// A saguaro: a slender stem with an arm to each side, joined low.
float Cactus(float x, float centre, float height) {
    // A profile has one height for each x, so the space between arm and stem cannot be open below;
    // it is filled up to the joint at 0.3 or 0.4 of the height.
    const float d = x - centre;
    // Rounds the stem's top. 0.0073 is slightly more than 0.085 squared, 0.007225, so the root
    // stays real right up to the stem's edge.
    if (std::fabs(d) < 0.085f) return height - 0.085f + std::sqrt(0.0073f - d * d);
    if (d > -0.36f && d < -0.25f) return height * 0.62f;
    if (d >= -0.25f && d <= -0.085f) return height * 0.3f;
    if (d > 0.23f && d < 0.33f) return height * 0.74f;
    if (d >= 0.085f && d <= 0.23f) return height * 0.4f;
    return 0;
}

// Drops the points of a profile that lie on the line through their neighbours (flat tops,
// straight slopes): what the eye cannot see costs triangulating every frame.
std::vector<Vec2> Simplify(const std::vector<Vec2>& points, float tolerance) {
    if (points.size() < 3) return points;
    std::vector<Vec2> kept{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        // Compares with the last point kept, not the last sample, so a long straight run shrinks
        // to its two ends.
        const Vec2 a = kept.back(), b = points[i], c = points[i + 1];
        const Vec2 chord = c - a;
        const float length = chord.magnitude();
        // The distance of b from the line through a and c: for (0, 0), (1, 0.1) and (2, 0) it is
        // 0.2 / 2 = 0.1. When a and c coincide it counts as 0 and b is dropped.
        const float off =
            length > 0 ? std::fabs(chord.x * (b.y - a.y) - chord.y * (b.x - a.x)) / length : 0;
        if (off > tolerance) kept.push_back(b);
    }
    kept.push_back(points.back());
    return kept;
}

// A tile's outline: the top sampled left to right, then down to a flat bottom.
Sprite Tile(const std::string& name, float bottom, float step,
            const std::function<float(float)>& top) {
    std::vector<Vec2> points;
    // The step is adjusted to fit a whole number of times, so the samples hit both edges exactly.
    const int n = static_cast<int>(std::round(kTileWidth / step));
    for (int i = 0; i <= n; ++i) {
        const float x = -kHalf + kTileWidth * static_cast<float>(i) / static_cast<float>(n);
        // The top is held at least 0.05 above the bottom, so the outline cannot cross its own
        // base.
        points.push_back({x, std::max(bottom + 0.05f, top(x))});
    }
    points = Simplify(points, 0.012f);
    // The corners are added after thinning and run right to left, which closes the outline as a
    // single loop.
    points.push_back({kHalf, bottom});
    points.push_back({-kHalf, bottom});
    return Sprite::Polygon(name, points);
}

// A strip of blades of uneven height; the first and last blade are alike so tiles meet.
Sprite GrassStrip(const std::string& name, float blade, float height, uint32_t seed) {
    std::vector<Vec2> points;
    uint32_t state = seed;
    auto next = [&state] {
        // Unsigned arithmetic wraps by definition, so a seed gives the same blades everywhere. The
        // upper 24 bits divided by 2 to the 24th give a value from 0 to just under 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    const int blades = static_cast<int>(std::round(kTileWidth / blade));
    points.push_back({-kHalf, 0.12f});
    for (int i = 0; i < blades; ++i) {
        const float left = -kHalf + kTileWidth * static_cast<float>(i) / static_cast<float>(blades);
        // Moves the tip by at most 0.4 of a blade's width from its middle, so it stays between its
        // own two roots and the outline never folds back.
        const float lean = (next() - 0.5f) * blade * 0.8f;
        // Tips reach 0.55 to 1 times the height: 0.165 to 0.3 for a height of 0.3.
        points.push_back({left + blade * 0.5f + lean, height * (0.55f + 0.45f * next())});
        points.push_back({left + blade, 0.12f});
    }
    // The blade count is rounded, so the last root may miss the edge; it is put exactly there, at
    // the same 0.12 as the first.
    points.back() = {kHalf, 0.12f};
    points.push_back({kHalf, -0.3f});
    points.push_back({-kHalf, -0.3f});
    return Sprite::Polygon(name, points);
}

// Puffs (centre, radius, height) on a flat base, from the first puff's edge to the last's.
Sprite Cloud(const std::string& name, std::initializer_list<Vec3> puffs) {
    // Both start at 0, so the base always includes x 0. The meadow cloud's puffs give -1.5 to
    // 1.45.
    float left = 0, right = 0;
    for (const Vec3& p : puffs) {
        left = std::min(left, p.x - p.y);
        right = std::max(right, p.x + p.y);
    }
    std::vector<Vec2> points;
    const int n = static_cast<int>(std::round((right - left) / 0.04f));
    // The two ends are left out here because they are added below at height 0.
    for (int i = 1; i < n; ++i) {
        const float x = left + (right - left) * static_cast<float>(i) / static_cast<float>(n);
        float y = 0;
        for (const Vec3& p : puffs) y = std::max(y, Dome(x, p.x, p.y, p.z));
        // Where no puff reaches, a sliver of 0.01 keeps the top off the base.
        points.push_back({x, std::max(y, 0.01f)});
    }
    // A finer tolerance than for the tiles keeps the small curves round.
    points = Simplify(points, 0.003f);
    points.push_back({right, 0});
    points.push_back({left, 0});
    return Sprite::Polygon(name, points);
}

Sprite Crescent(const std::string& name, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i <= 24; ++i) {
        // The outer arc goes from 60 to 300 degrees by way of the left side, leaving the opening
        // on the right.
        const float a = (60 + 240 * static_cast<float>(i) / 24) * Mathf::Deg2Rad;
        points.push_back({std::cos(a) * radius, std::sin(a) * radius});
    }
    // The inner circle is centred 0.6 radius to the right. At 96.6 degrees it passes through about
    // (0.5, 0.866) times the radius, which is the outer arc's tip at 60 degrees, so changing one
    // of these numbers alone would pull the tips apart.
    const float d = 0.6f * radius, r = 0.872f * radius, edge = 96.6f;
    // Runs backwards from the lower tip to the upper one and skips both ends, which the outer arc
    // already supplied.
    for (int i = 1; i < 24; ++i) {
        const float a =
            (360 - edge - (360 - 2 * edge) * static_cast<float>(i) / 24) * Mathf::Deg2Rad;
        points.push_back({d + std::cos(a) * r, std::sin(a) * r});
    }
    return Sprite::Polygon(name, points);
}

BackgroundSet Meadow() {
    BackgroundSet set;
    set.skyTop = {0.42f, 0.67f, 0.93f, 1};
    set.skyHorizon = {0.83f, 0.93f, 0.98f, 1};
    set.sun = Sprite::Circle("meadow sun", 1.0f);
    set.sunColor = {1, 0.93f, 0.55f, 1};
    set.cloud =
        Cloud("meadow cloud", {{-0.9f, 0.6f, 0.5f}, {0, 0.8f, 0.75f}, {0.9f, 0.55f, 0.45f}});
    set.cloudColor = {0.97f, 0.98f, 1, 1};
    // Layers are numbered from the farthest, 0, to the nearest, 2.
    set.layer[0] = Tile("meadow mountains", -2.4f, 0.1f, [](float x) {
        return 0.3f + Waves(x, {{0.15f, 3, 0.4f}}) +
               std::max({Peak(x, -3.8f, 2.2f, 1.5f), Peak(x, -0.9f, 1.9f, 1.1f),
                         Peak(x, 2.4f, 2.4f, 1.7f), Peak(x, 4.6f, 1.2f, 0.7f)});
    });
    set.layerColor[0] = {0.66f, 0.75f, 0.87f, 1};
    set.layer[1] = Tile("meadow hills", -2.4f, 0.12f, [](float x) {
        return -0.8f + Waves(x, {{0.35f, 2, 0}, {0.15f, 5, 1}});
    });
    set.layerColor[1] = {0.56f, 0.77f, 0.53f, 1};
    set.layer[2] = Tile("meadow trees", -2.5f, 0.06f, [](float x) {
        float trees = 0;
        for (float c : {-4.6f, -3.9f, -1.2f, 1.7f, 2.3f, 4.4f})
            trees = std::max(trees, RoundTree(x, c, 0.8f));
        return -1.55f + Waves(x, {{0.18f, 2, 2}}) + trees;
    });
    set.layerColor[2] = {0.33f, 0.6f, 0.36f, 1};
    set.grass = GrassStrip("meadow grass", 0.14f, 0.3f, 5);
    set.grassColor = {0.4f, 0.73f, 0.31f, 1};
    return set;
}

BackgroundSet Desert() {
    BackgroundSet set;
    set.skyTop = {0.93f, 0.52f, 0.45f, 1};
    set.skyHorizon = {1, 0.86f, 0.6f, 1};
    set.sun = Sprite::Circle("desert sun", 1.7f);
    set.sunColor = {1, 0.62f, 0.35f, 1};
    // Radii far larger than the heights make long flat streaks.
    set.cloud =
        Cloud("desert cloud", {{-1.3f, 1.2f, 0.14f}, {0.3f, 1.6f, 0.2f}, {1.5f, 1.0f, 0.12f}});
    set.cloudColor = {0.99f, 0.72f, 0.62f, 1};
    set.layer[0] = Tile("desert mesas", -2.4f, 0.06f, [](float x) {
        return -0.4f + std::max({Mesa(x, -3.5f, 1.1f, 0.5f, 1.5f), Mesa(x, 0.2f, 0.6f, 0.35f, 1.0f),
                                 Mesa(x, 3.4f, 1.4f, 0.6f, 1.8f)});
    });
    set.layerColor[0] = {0.72f, 0.45f, 0.52f, 1};
    set.layer[1] = Tile("desert dunes", -2.4f, 0.12f, [](float x) {
        return -0.95f + Waves(x, {{0.4f, 2, 0.8f}, {0.12f, 4, 0}});
    });
    set.layerColor[1] = {0.9f, 0.64f, 0.42f, 1};
    // The fine step of 0.04 is needed because a cactus arm is only about 0.1 wide; at 0.12 a
    // sample could miss it.
    set.layer[2] = Tile("desert cacti", -2.5f, 0.04f, [](float x) {
        float cacti = 0;
        for (float c : {-4.1f, -1.3f, 1.6f, 4.4f}) cacti = std::max(cacti, Cactus(x, c, 1.0f));
        return -1.6f + Waves(x, {{0.12f, 1, 0.3f}}) + cacti;
    });
    set.layerColor[2] = {0.55f, 0.36f, 0.27f, 1};
    set.grass = GrassStrip("desert grass", 0.3f, 0.16f, 9);
    set.grassColor = {0.8f, 0.66f, 0.36f, 1};
    return set;
}

BackgroundSet Night() {
    BackgroundSet set;
    set.skyTop = {0.07f, 0.09f, 0.24f, 1};
    set.skyHorizon = {0.27f, 0.33f, 0.55f, 1};
    set.sun = Crescent("night moon", 0.55f);
    set.sunColor = {0.97f, 0.96f, 0.82f, 1};
    set.cloud =
        Cloud("night cloud", {{-0.8f, 0.6f, 0.35f}, {0.2f, 0.8f, 0.5f}, {1.1f, 0.5f, 0.3f}});
    set.cloudColor = {0.2f, 0.23f, 0.4f, 1};
    set.layer[0] = Tile("night mountains", -2.4f, 0.08f, [](float x) {
        return 0.1f + std::max({Peak(x, -4.2f, 1.8f, 1.6f), Peak(x, -1.6f, 2.3f, 2.0f),
                                Peak(x, 1.7f, 1.6f, 1.2f), Peak(x, 4.0f, 2.0f, 1.8f)});
    });
    set.layerColor[0] = {0.2f, 0.25f, 0.42f, 1};
    auto pines = [](float x, float base, float size, float offset) {
        float trees = 0;
        // At size 1 a pine reaches 0.32 to each side, so the row starts 0.13 inside the left edge
        // and ends at least 0.08 inside the right.
        for (float c = -kHalf + 0.45f + offset; c < kHalf - 0.4f; c += 0.78f)
            trees = std::max(trees,
                             Peak(x, c, size * 0.32f, size * (0.8f + 0.2f * std::sin(c * 3.1f))));
        return base + trees;
    };
    set.layer[1] = Tile("night forest", -2.4f, 0.05f, [pines](float x) {
        // The base is the ground's height at this very x, so the trees follow the swell.
        return pines(x, -1.0f + Waves(x, {{0.2f, 2, 0}}), 1.0f, 0);
    });
    set.layerColor[1] = {0.13f, 0.22f, 0.31f, 1};
    set.layer[2] =
        Tile("night pines", -2.5f, 0.05f, [pines](float x) { return pines(x, -1.7f, 1.4f, 0.3f); });
    set.layerColor[2] = {0.07f, 0.14f, 0.2f, 1};
    set.grass = GrassStrip("night grass", 0.16f, 0.26f, 13);
    set.grassColor = {0.16f, 0.34f, 0.31f, 1};
    return set;
}

BackgroundSet Autumn() {
    BackgroundSet set;
    set.skyTop = {0.56f, 0.74f, 0.88f, 1};
    set.skyHorizon = {0.99f, 0.9f, 0.76f, 1};
    set.sun = Sprite::Circle("autumn sun", 0.85f);
    set.sunColor = {1, 0.84f, 0.55f, 1};
    set.cloud = Cloud("autumn cloud", {{-0.5f, 0.55f, 0.45f}, {0.4f, 0.7f, 0.6f}});
    set.cloudColor = {0.98f, 0.96f, 0.92f, 1};
    set.layer[0] = Tile("autumn far hills", -2.4f, 0.12f, [](float x) {
        return -0.1f + Waves(x, {{0.5f, 1, 0.5f}, {0.25f, 3, 2}});
    });
    set.layerColor[0] = {0.7f, 0.69f, 0.78f, 1};
    set.layer[1] = Tile("autumn groves", -2.4f, 0.06f, [](float x) {
        float trees = 0;
        // Uneven gaps between the centres make the trees stand in groups.
        for (float c : {-4.8f, -4.1f, -3.5f, -0.4f, 0.3f, 3.2f, 3.8f})
            trees = std::max(trees, RoundTree(x, c, 0.7f));
        return -0.9f + Waves(x, {{0.3f, 2, 1.2f}}) + trees;
    });
    set.layerColor[1] = {0.9f, 0.6f, 0.3f, 1};
    set.layer[2] = Tile("autumn near trees", -2.5f, 0.06f, [](float x) {
        float trees = 0;
        for (float c : {-2.6f, 1.2f, 4.6f}) trees = std::max(trees, RoundTree(x, c, 1.1f));
        return -1.65f + Waves(x, {{0.12f, 2, 0.2f}}) + trees;
    });
    set.layerColor[2] = {0.72f, 0.33f, 0.2f, 1};
    set.grass = GrassStrip("autumn grass", 0.16f, 0.24f, 17);
    set.grassColor = {0.8f, 0.67f, 0.3f, 1};
    return set;
}

}  // namespace

std::vector<BackgroundSet> BackgroundSets() {
    // Each call builds all the sprites anew, in this fixed order.
    return {Meadow(), Desert(), Night(), Autumn()};
}

}  // namespace leverleap

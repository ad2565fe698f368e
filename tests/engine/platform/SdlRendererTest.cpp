// The window's renderer on SDL's offscreen driver: translucent shapes blend once over what
// lies below and inside the clip only, whether the software renderer fills them as
// triangles (round shapes, in slices) or partly as rectangles (a stroke's upright pieces);
// a still backdrop shown from its kept copy looks as it does drawn, and so does whatever
// stands still in front of it, up to the first thing that moved; a layer shown from its kept
// copy looks as it does drawn wherever it stands, and is drawn again when its key changes.

#include <cmath>
#include <cstring>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessTest.h"
#include "support/WindowFrames.h"

namespace leverleap::testing {
namespace {

using engine::Color;
using engine::Vec2;

class SdlRendererTest : public HeadlessTest {
protected:
    void SetUp() override {
        engine::WindowSettings settings;
        settings.offscreen = true;
        std::string error;
        window = engine::Window::Open(settings, error);
        ASSERT_TRUE(window) << error;
    }
    void TearDown() override {
        window.reset();
        engine::Window::ShutDown();
        HeadlessTest::TearDown();
    }
    // The shape's triangles centred on a screen point (shapes are y up, the screen y down).
    static std::vector<Vec2> At(const std::vector<Vec2>& shape, Vec2 centre) {
        std::vector<Vec2> out;
        for (Vec2 p : shape) out.push_back({centre.x + p.x, centre.y - p.y});
        return out;
    }
    /// The points scaled by `scale` about the origin, then moved by `shift`.
    static std::vector<Vec2> Placed(const std::vector<Vec2>& points, Vec2 shift, float scale = 1) {
        std::vector<Vec2> out;
        for (Vec2 p : points) out.push_back(p * scale + shift);
        return out;
    }
    /// The frame drawn so far, read back: RGBA, row by row from the top.
    std::vector<uint8_t> Frame(int* width = nullptr) {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        std::string error;
        EXPECT_TRUE(window->renderer().ReadFrame(rgba, w, h, error)) << error;
        if (width) *width = w;
        return rgba;
    }
    Color Pixel(int x, int y) {
        int w = 0;
        const std::vector<uint8_t> rgba = Frame(&w);
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
    }
    /// The main camera, over a blue-grey background.
    void MainCamera() {
        auto& cam = Make("Main Camera");
        cam.tag = engine::kMainCameraTag;
        cam.AddComponent<engine::Camera>().backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    }
    /// A world sprite of this shape, standing at `at`, drawn in this order and colour.
    engine::SpriteRenderer& Sprite(engine::Sprite shape, Vec2 at, int order, Color colour) {
        auto& s = Make(shape.name).AddComponent<engine::SpriteRenderer>();
        s.sprite = std::move(shape);
        s.transform().SetPosition({at.x, at.y, 0});
        s.sortingOrder = order;
        s.color = colour;
        return s;
    }
    std::unique_ptr<engine::Window> window;
};

void ExpectNear(Color got, Color want, const std::string& what) {
    const float step = 3.5f / 255;  // SDL's blend rounds by a few steps; twice would be 60
    EXPECT_NEAR(got.r, want.r, step) << what;
    EXPECT_NEAR(got.g, want.g, step) << what;
    EXPECT_NEAR(got.b, want.b, step) << what;
}

TEST_F(SdlRendererTest, TranslucentShapesBlendOnceInsideTheClip) {
    const Color ground{0.2f, 0.4f, 0.6f, 1};
    const Color paint{1, 1, 1, 0.5f};
    const Color blended{0.6f, 0.7f, 0.8f, 1};
    struct Case {
        const char* name;
        std::vector<Vec2> triangles;
        int insideX, insideY;  // a pixel of the shape inside the clip
    };
    const Case cases[] = {
        {"circle", engine::Sprite::Circle("dot", 200).Triangles(), 310, 360},
        {"rounded box", engine::Sprite::RoundedRectangle("panel", {200, 120}, 30).Triangles(), 310,
         360},
        // Axis-aligned segments: pairs that the software renderer fills as rectangles.
        {"stroke", engine::Sprite::Polyline("line", {{-100, 0}, {0, 0}, {0, 50}}, 20).Triangles(),
         305, 335},
    };
    for (const Case& c : cases) {
        auto& renderer = window->renderer();
        renderer.Clear(ground);
        renderer.SetClip(engine::Rect{300, 0, 1000, 720});  // the shape's left part is outside
        renderer.FillTriangles(At(c.triangles, {300, 360}), paint);
        // The clip still holds for what is drawn next.
        renderer.FillTriangles(
            At(engine::Sprite::Rectangle("r", {100, 50}).Triangles(), {300, 625}), {1, 0, 0, 1});
        renderer.SetClip(std::nullopt);
        ExpectNear(Pixel(310, 625), {1, 0, 0, 1}, std::string(c.name) + ", then a box inside");
        ExpectNear(Pixel(290, 625), ground, std::string(c.name) + ", then a box outside");
        ExpectNear(Pixel(c.insideX, c.insideY), blended, std::string(c.name) + " inside the clip");
        ExpectNear(Pixel(290, 360), ground, std::string(c.name) + " outside the clip");
        ExpectNear(Pixel(1200, 100), ground, std::string(c.name) + " far from it");
        renderer.Present();
    }
}

// Filled shapes that follow each other are handed to SDL together; what they cover still
// shows in the order drawn, each with its own blending, each under the clip it was drawn
// with, text over them in its place, and none of them leaks into a kept layer's copy.
TEST_F(SdlRendererTest, ShapesDrawnTogetherKeepTheirOrderBlendingAndClip) {
    auto& renderer = window->renderer();
    const Color ground{0.2f, 0.4f, 0.6f, 1};
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, white{1, 1, 1, 0.5f};
    auto box = [&](Vec2 centre, Vec2 size) {
        return At(engine::Sprite::Rectangle("r", size).Triangles(), centre);
    };
    renderer.Clear(ground);
    renderer.FillTriangles(box({200, 200}, {200, 200}), red);
    renderer.FillTriangles(box({250, 200}, {100, 100}), green);  // over the red, opaque
    renderer.FillTriangles(box({150, 200}, {100, 100}), white);  // over the red, blended
    renderer.FillTriangles(box({200, 300}, {60, 60}), red);      // opaque again, after
    renderer.SetClip(engine::Rect{600, 0, 680, 720});
    renderer.FillTriangles(box({600, 500}, {200, 100}), green);  // only its right half shows
    renderer.SetClip(std::nullopt);
    renderer.FillTriangles(box({900, 500}, {100, 100}), red);
    // Where the layer's own pixels are: drawn into its copy, it would show in the copy.
    renderer.FillTriangles(box({25, 25}, {50, 50}), red);
    renderer.DrawLayer(7, 1, engine::Rect{0, 0, 50, 50}, {1000, 100}, [&](Vec2 shift) {
        renderer.FillTriangles(box({shift.x + 25, shift.y + 25}, {50, 50}), green);
    });
    renderer.FillTriangles(box({1100, 125}, {50, 50}), red);  // after the layer

    ExpectNear(Pixel(120, 120), red, "the first box where nothing covers it");
    ExpectNear(Pixel(260, 200), green, "an opaque box over it");
    ExpectNear(Pixel(140, 200), {1, 0.5f, 0.5f, 1}, "a translucent box blended over it once");
    ExpectNear(Pixel(200, 300), red, "an opaque box after the translucent one");
    ExpectNear(Pixel(560, 500), ground, "a shape outside the clip it was drawn with");
    ExpectNear(Pixel(640, 500), green, "the same shape inside the clip");
    ExpectNear(Pixel(900, 500), red, "a shape drawn after the clip was lifted");
    ExpectNear(Pixel(25, 25), red, "a shape drawn just before the layer, on the frame");
    ExpectNear(Pixel(1025, 125), green, "the layer's copy, shown where it stands");
    ExpectNear(Pixel(1100, 125), red, "a shape drawn after the layer, on the frame");
    renderer.Present();
    // The same layer again from its copy, elsewhere: a copy that took the red shape drawn
    // before it would show red.
    renderer.Clear(ground);
    renderer.DrawLayer(7, 1, engine::Rect{0, 0, 50, 50}, {1050, 100}, [&](Vec2) {
        ADD_FAILURE() << "the layer's copy should be shown, not drawn again";
    });
    ExpectNear(Pixel(1075, 125), green, "the layer's copy holds the layer's shapes only");
    renderer.Present();
}

// A still view shows its backdrop from the frame's kept copy and draws none of its layers;
// their copies stay kept all the while, so the first frame of a move shows each layer from
// its copy rather than drawing it again (in the browser, a layer two screens wide drawn
// again took tens of milliseconds).
TEST_F(SdlRendererTest, ALayerShownInsideTheStillFramesCopyIsStillKeptWhenTheViewMoves) {
    auto& renderer = window->renderer();
    const Color sky{0.5f, 0.7f, 0.9f, 1}, hill{0.3f, 0.6f, 0.3f, 1};
    const engine::Rect box{0, 0, 200, 100};
    int layerDraws = 0;
    auto frame = [&](uint64_t frameKey, bool still, Vec2 at) {
        renderer.Clear(sky);
        renderer.DrawKept(frameKey, still, [&] {
            renderer.DrawLayer(7, 1, box, at, [&](Vec2 shift) {
                ++layerDraws;
                renderer.FillTriangles(At(engine::Sprite::Rectangle("hill", {200, 100}).Triangles(),
                                          {shift.x + 100, shift.y + 50}),
                                       hill);
            });
        });
    };
    frame(1, true, {100, 100});
    renderer.Present();
    for (int i = 0; i < 10; ++i) {  // still: the frame's copy, no layer drawn
        frame(1, true, {100, 100});
        renderer.Present();
    }
    ASSERT_EQ(layerDraws, 1);
    frame(2, false, {340, 300});  // the view moves on
    EXPECT_EQ(layerDraws, 1) << "the layer was drawn again instead of shown from its copy";
    ExpectNear(Pixel(440, 350), hill, "the layer where it now stands");
    ExpectNear(Pixel(150, 150), sky, "nothing left where it stood");
    renderer.Present();
}

// An upright rectangle on whole pixels (a cover over the screen as it fades), in any order of
// its corners, blends once over exactly its box and inside the clip; two triangles on its
// corners that overlap rather than tile it blend twice where they overlap.
TEST_F(SdlRendererTest, TranslucentRectanglesBlendOnceOverTheirBoxInsideTheClip) {
    const Color ground{0.2f, 0.4f, 0.6f, 1};
    const Color paint{1, 1, 1, 0.5f};
    const Color once{0.6f, 0.7f, 0.8f, 1}, twice{0.8f, 0.85f, 0.9f, 1};
    const Vec2 a{100, 200}, b{500, 200}, c{500, 420}, d{100, 420};  // clockwise from top-left
    struct Case {
        const char* name;
        std::vector<Vec2> points;
    };
    const Case tiling[] = {
        {"two halves by one diagonal", {a, b, c, a, c, d}},
        {"two halves by the other", {a, b, d, b, c, d}},
        {"corners in other orders", {d, b, a, c, d, b}},
    };
    auto& renderer = window->renderer();
    for (const Case& k : tiling) {
        renderer.Clear(ground);
        renderer.SetClip(engine::Rect{0, 0, 1280, 400});  // the box's bottom rows are outside
        renderer.FillTriangles(k.points, paint);
        renderer.SetClip(std::nullopt);
        const std::string what = k.name;
        ExpectNear(Pixel(100, 200), once, what + ": its top-left pixel");
        ExpectNear(Pixel(499, 399), once, what + ": its last pixel inside the clip");
        ExpectNear(Pixel(300, 300), once, what + ": inside, on the diagonals");
        ExpectNear(Pixel(99, 300), ground, what + ": left of it");
        ExpectNear(Pixel(500, 300), ground, what + ": right of it");
        ExpectNear(Pixel(300, 199), ground, what + ": above it");
        ExpectNear(Pixel(300, 400), ground, what + ": below the clip");
        renderer.Present();
    }
    // {a, b, c} and {a, b, d} share the top edge: both cover the quarter around the box's
    // middle below it, only one the corners' quarters beside it.
    renderer.Clear(ground);
    renderer.FillTriangles({a, b, c, a, b, d}, paint);
    ExpectNear(Pixel(300, 250), twice, "overlapping: where both lie");
    ExpectNear(Pixel(120, 400), once, "overlapping: near the bottom-left corner");
    ExpectNear(Pixel(480, 400), once, "overlapping: near the bottom-right corner");
    renderer.Present();
    // Colours that change from frame to frame, two in each frame, each blend their own
    // colour (a texture a colour left unused takes the next new one).
    const Color colours[] = {{1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}, {0, 1, 0, 0.5f}, {1, 0, 0, 0.5f}};
    const Vec2 e{600, 200}, f{900, 200}, g{900, 420}, h{600, 420};
    for (size_t k = 0; k + 1 < std::size(colours); ++k) {
        const Color first = colours[k], second = colours[k + 1];
        renderer.Clear(ground);
        renderer.FillTriangles({a, b, c, a, c, d}, first);
        renderer.FillTriangles({e, f, g, e, g, h}, second);
        auto over = [&](Color top) {
            return Color{(ground.r + top.r) / 2, (ground.g + top.g) / 2, (ground.b + top.b) / 2, 1};
        };
        ExpectNear(Pixel(300, 300), over(first), "the first rectangle's colour");
        ExpectNear(Pixel(750, 300), over(second), "the second rectangle's colour");
        renderer.Present();
    }
}

// The level's way of drawing: a backdrop of negative orders (an opaque sky, a translucent
// halo, a hill) under what moves (order 0). Drawn straight, drawn into the kept copy and
// shown, then shown from the copy: the same frame, pixel for pixel; and a backdrop that
// changes is drawn as it now is.
TEST_F(SdlRendererTest, AStillBackdropFromItsKeptCopyLooksAsDrawn) {
    MainCamera();
    Sprite(engine::Sprite::Rectangle("sky", {18, 4.3f}), {0.1f, 2.9f}, -30, {0.5f, 0.7f, 1, 1});
    auto& halo =
        Sprite(engine::Sprite::Circle("halo", 2.2f), {3.3f, 1.75f}, -22, {1, 1, 0.9f, 0.14f});
    Sprite(engine::Sprite::Ellipse("hill", {9.3f, 3.1f}), {-2.2f, -1.4f}, -18,
           {0.4f, 0.7f, 0.4f, 1});
    auto& hero = Sprite(engine::Sprite::Circle("hero", 0.8f), {0, 0}, 0, {1, 1, 1, 1});

    auto frame = [&] { return DrawnFrame(*window); };
    const auto straight = frame();
    const auto intoTheCopy = frame();
    const auto fromTheCopy = frame();
    EXPECT_TRUE(straight == intoTheCopy) << "drawn into the copy and shown";
    EXPECT_TRUE(straight == fromTheCopy) << "shown from the copy";

    hero.transform().SetPosition({1, 0, 0});  // what moves over a still backdrop
    const auto heroMoved = frame();
    EXPECT_FALSE(heroMoved == straight);
    EXPECT_TRUE(frame() == heroMoved);

    halo.color = {1, 0, 0, 0.5f};  // the backdrop changed: drawn anew
    const auto haloRed = frame();
    const Color reddened = [&] {
        // The halo's centre, 3.3 units right and 1.75 up of the view's centre (72 px a unit).
        const size_t x = 640 + static_cast<size_t>(3.3f * 72),
                     y = 360 - static_cast<size_t>(1.75f * 72);
        const size_t i = (y * 1280 + x) * 4;
        return Color{haloRed[i] / 255.0f, haloRed[i + 1] / 255.0f, haloRed[i + 2] / 255.0f, 1};
    }();
    ExpectNear(reddened, {0.75f, 0.35f, 0.5f, 1}, "the halo, now half red over the sky");
    EXPECT_TRUE(frame() == haloRed) << "and from its copy again once still";
}

// Whatever stands still at the start of the drawing order is kept, whatever its order (the
// ground, a rock), up to the first thing that moved since the last frame; what comes after
// that is drawn anew over it. Every frame, kept or not, is the frame a fresh window draws
// straight, pixel for pixel.
TEST_F(SdlRendererTest, WhatStandsStillIsKeptUpToTheFirstThingThatMoved) {
    MainCamera();
    Sprite(engine::Sprite::Rectangle("sky", {18, 4.3f}), {0.1f, 2.9f}, -30, {0.5f, 0.7f, 1, 1});
    Sprite(engine::Sprite::Polygon("ground", {{-9, -5}, {9, -5}, {9, -2}, {3, -1.2f}, {-4, -2.5f}}),
           {0, 0}, 0, {0.3f, 0.6f, 0.3f, 1});
    auto& bird =
        Sprite(engine::Sprite::Ellipse("bird", {1.2f, 0.6f}), {-3, 1}, 2, {0.1f, 0.1f, 0.1f, 0.6f});
    Sprite(engine::Sprite::Circle("rock", 1.4f), {-2.8f, 1.1f}, 3, {0.5f, 0.5f, 0.45f, 1});
    auto& hero = Sprite(engine::Sprite::Circle("hero", 0.8f), {0, -1}, 5, {1, 1, 1, 1});

    auto frame = [&] { return DrawnFrame(*window); };
    // The same scene drawn by a window that has kept nothing.
    auto straight = [&] {
        ReopenOffscreenWindow(window);
        return frame();
    };
    struct Step {
        const char* what;
        Vec2 bird, hero;
    };
    const Step steps[] = {
        {"all still", {-3, 1}, {0, -1}},
        {"the hero moved", {-3, 1}, {0.5f, -1}},
        {"the bird moved under the rock", {-2.6f, 1}, {0.5f, -1}},
        {"both moved", {-2.2f, 1.2f}, {1, -0.8f}},
        {"the bird moved back", {-3, 1}, {1, -0.8f}},
    };
    for (const Step& step : steps) {
        bird.transform().SetPosition({step.bird.x, step.bird.y, 0});
        hero.transform().SetPosition({step.hero.x, step.hero.y, 0});
        std::vector<std::vector<uint8_t>> frames;
        for (int i = 0; i < 4; ++i) frames.push_back(frame());  // drawn, kept, shown from the copy
        const auto fresh = straight();
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(frames[static_cast<size_t>(i)] == fresh) << step.what << ", frame " << i;
    }
}

TEST_F(SdlRendererTest, ALayerFromItsKeptCopyLooksAsDrawnWhereverItStands) {
    engine::SdlRenderer& renderer = window->renderer();
    // A range of hills and a disc, in the layer's own pixels around its origin.
    std::vector<Vec2> hills =
        engine::Sprite::Polygon("hills", {{-300, 0}, {-180, 90}, {-60, 30}, {80, 140}, {300, 0}})
            .Triangles();
    for (Vec2& p : hills) p = {p.x, -p.y};
    const std::vector<Vec2> disc = At(engine::Sprite::Circle("disc", 60).Triangles(), {0, -40});
    const engine::Rect box{-302, -144, 604, 148};
    const Color sky{0.5f, 0.7f, 0.9f, 1};
    struct Step {
        Vec2 at;
        uint64_t key;  // names the colours below
        Color hill, sun;
        const char* what;
    };
    const Color green{0.3f, 0.6f, 0.3f, 1}, grey{0.4f, 0.4f, 0.45f, 1}, yellow{1, 0.9f, 0.4f, 1},
        white{1, 1, 1, 1};
    const Step steps[] = {
        {{400, 500}, 1, green, yellow, "drawn into its copy"},
        {{437, 502}, 1, green, yellow, "moved, from the copy"},
        {{140, 300}, 1, green, yellow, "partly off the frame, from the copy"},
        {{437, 502}, 2, grey, white, "its colours changed: drawn again"},
        {{900, 620}, 2, grey, white, "moved again, from the new copy"},
    };
    for (const Step& step : steps) {
        renderer.Clear(sky);
        renderer.DrawLayer(7, step.key, box, step.at, [&](Vec2 shift) {
            renderer.FillTriangles(Placed(hills, shift), step.hill);
            renderer.FillTriangles(Placed(disc, shift), step.sun);
        });
        const auto kept = Frame();
        renderer.Present();
        renderer.Clear(sky);
        renderer.FillTriangles(Placed(hills, step.at), step.hill);
        renderer.FillTriangles(Placed(disc, step.at), step.sun);
        const auto drawn = Frame();
        renderer.Present();
        EXPECT_TRUE(kept == drawn) << step.what;
    }
}

// A layer is drawn into its copy when first seen; while its key changes every frame (the
// view zooming, so the layer's pixels scale) it is drawn straight, no copy made; once its
// key has held for a frame its copy is drawn again, then shown while the key holds. Every
// frame is the one drawing anew gives, pixel for pixel.
TEST_F(SdlRendererTest, ALayerIsKeptOnceItsKeyHoldsAndDrawnStraightWhileItChanges) {
    engine::SdlRenderer& renderer = window->renderer();
    std::vector<Vec2> hills =
        engine::Sprite::Polygon("hills", {{-300, 0}, {-180, 90}, {-60, 30}, {80, 140}, {300, 0}})
            .Triangles();
    for (Vec2& p : hills) p = {p.x, -p.y};
    const std::vector<Vec2> disc = At(engine::Sprite::Circle("disc", 60).Triangles(), {0, -40});
    const Color sky{0.5f, 0.7f, 0.9f, 1}, green{0.3f, 0.6f, 0.3f, 1}, yellow{1, 0.9f, 0.4f, 1};
    struct Step {
        float scale;  // of the layer's pixels: the key
        Vec2 at;
        long copies;  // copies drawn so far
        const char* what;
    };
    const Step steps[] = {
        {1.00f, {400.3f, 500}, 1, "first seen: its copy drawn"},
        {1.13f, {402.6f, 498.5f}, 1, "zooming: straight"},
        {1.29f, {405.2f, 497}, 1, "still zooming: straight"},
        {1.29f, {405.2f, 497}, 2, "held for a frame: its copy drawn"},
        {1.29f, {380.7f, 510.2f}, 2, "moved: from the copy"},
        {1.47f, {380.7f, 510.2f}, 2, "zooming again: straight"},
        {1.47f, {90.4f, 300}, 3, "held, partly off the frame: copied again"},
    };
    for (const Step& step : steps) {
        const float k = step.scale;
        const engine::Rect box{-302 * k, -144 * k, 604 * k, 148 * k};
        uint64_t key;
        std::memcpy(&key, &k, sizeof k);
        const Vec2 at{std::round(step.at.x), std::round(step.at.y)};
        renderer.Clear(sky);
        renderer.DrawLayer(7, key, box, step.at, [&](Vec2 shift) {
            renderer.FillTriangles(Placed(hills, shift, k), green);
            renderer.FillTriangles(Placed(disc, shift, k), yellow);
        });
        const auto kept = Frame();
        renderer.Present();
        EXPECT_EQ(renderer.layerCopiesDrawn(), step.copies) << step.what;
        // Drawn anew, as a layer is drawn into its copy: around the copy's corner.
        const Vec2 corner{std::floor(box.x), std::floor(box.y)};
        renderer.Clear(sky);
        renderer.FillTriangles(Placed(Placed(hills, -corner, k), at + corner), green);
        renderer.FillTriangles(Placed(Placed(disc, -corner, k), at + corner), yellow);
        const auto drawn = Frame();
        renderer.Present();
        EXPECT_TRUE(kept == drawn) << step.what;
    }
}

// A layer far wider than the frame (a backdrop of tiles) keeps a copy of the part on the
// frame and a margin, not of its whole width: it is drawn again, into the same texture, only
// once the frame shows a part the copy does not hold, and a layer wholly off the frame draws
// nothing. Every frame is the one drawing it straight gives, pixel for pixel.
TEST_F(SdlRendererTest, AWideLayersCopyHoldsThePartInViewAndIsDrawnAgainWhenTheViewLeavesIt) {
    engine::SdlRenderer& renderer = window->renderer();
    const Color sky{0.5f, 0.7f, 0.9f, 1}, ground{0.3f, 0.6f, 0.3f, 1}, rock{0.5f, 0.45f, 0.4f, 1};
    // Hills of every height along 6,000 pixels, and a rock every 500, in the layer's pixels.
    std::vector<Vec2> hills, rocks;
    for (int x = 0; x < 6000; x += 100) {
        const float top = static_cast<float>(40 + (x * 7) % 260);
        const float l = static_cast<float>(x), r = static_cast<float>(x + 100);
        for (Vec2 p : std::initializer_list<Vec2>{{l, 300}, {r, 300}, {l + 50, 300 - top}})
            hills.push_back(p);
        if (x % 500 == 0)
            for (Vec2 p :
                 At(engine::Sprite::Rectangle("rock", {30, 30}).Triangles(), {l + 20, 280}))
                rocks.push_back(p);
    }
    const engine::Rect box{-1, -1, 6002, 302};
    const Vec2 frame = renderer.outputSize();
    struct Step {
        float x;        // where the layer's origin stands, across
        long copies;    // copies drawn so far
        long textures;  // textures made for them so far
        const char* what;
    };
    const Step steps[] = {
        {0, 1, 1, "first seen: the part in view and a margin drawn"},
        {-200, 1, 1, "moved within the margin: from the copy"},
        {-1000, 2, 1, "the view left the copy's part: drawn again"},
        {-1400, 2, 1, "on the same way, within the margin ahead: from the copy"},
        {-4800, 3, 1, "near the far end: drawn again"},
        {-3000, 4, 1, "back the other way: drawn again"},
        {2000, 4, 1, "wholly off the frame: nothing drawn"},
        {-2999, 5, 2, "back in view after some frames: its copy let go, drawn anew"},
    };
    for (const Step& step : steps) {
        const Vec2 at{step.x, 200};
        renderer.Clear(sky);
        renderer.DrawLayer(7, 1, box, at, [&](Vec2 shift) {
            renderer.FillTriangles(Placed(hills, shift), ground);
            renderer.FillTriangles(Placed(rocks, shift), rock);
        });
        const auto kept = Frame();
        renderer.Present();
        EXPECT_EQ(renderer.layerCopiesDrawn(), step.copies) << step.what;
        // No wider than the frame and a half, and a texture drawn into again and again.
        EXPECT_LE(renderer.layerCopyPixels(), static_cast<long>(frame.x * 1.5f) * 302) << step.what;
        EXPECT_EQ(renderer.layerTexturesMade(), step.textures) << step.what;
        renderer.Clear(sky);
        renderer.FillTriangles(Placed(hills, at), ground);
        renderer.FillTriangles(Placed(rocks, at), rock);
        const auto drawn = Frame();
        renderer.Present();
        EXPECT_TRUE(kept == drawn) << step.what;
    }
}

}  // namespace
}  // namespace leverleap::testing

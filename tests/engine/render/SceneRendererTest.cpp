// What a frame draws, and in which order: world by sorting order, the interface on top.

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Color;
using engine::DrawCall;

class SceneRendererTest : public HeadlessTest {
protected:
    void SetUp() override {
        auto& cam = Make("Main Camera");
        cam.tag = engine::kMainCameraTag;
        camera = &cam.AddComponent<engine::Camera>();
        camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    }
    engine::SpriteRenderer& Sprite(const char* name, int order, Color colour) {
        auto& s = Make(name).AddComponent<engine::SpriteRenderer>();
        s.sprite = engine::Sprite::Rectangle(name, {1, 1});
        s.sortingOrder = order;
        s.color = colour;
        return s;
    }
    std::vector<Color> DrawnColours() {
        engine::NullRenderer renderer;
        engine::SceneRenderer::Render(renderer);
        EXPECT_EQ(renderer.clearColour(), camera->backgroundColor);
        std::vector<Color> colours;
        for (const DrawCall& call : renderer.calls()) colours.push_back(call.colour);
        return colours;
    }
    engine::Camera* camera = nullptr;
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

TEST_F(SceneRendererTest, SortingOrderThenSceneOrder) {
    Sprite("front", 5, kRed);
    Sprite("back", -1, kGreen);
    Sprite("middle", 0, kBlue);
    auto& line = Make("line").AddComponent<engine::LineRenderer>();
    line.positions = {{0, 0, 0}, {1, 1, 0}};
    line.color = kWhite;  // order 0, made after "middle": drawn after it
    EXPECT_EQ(DrawnColours(), (std::vector<Color>{kGreen, kBlue, kWhite, kRed}));
}

TEST_F(SceneRendererTest, HiddenThingsAreNotDrawn) {
    Sprite("shown", 0, kRed);
    Sprite("inactive", 0, kGreen).gameObject().SetActive(false);
    Sprite("disabled", 0, kBlue).SetEnabled(false);
    Sprite("clear", 0, {1, 1, 1, 0});
    EXPECT_EQ(DrawnColours(), (std::vector<Color>{kRed}));
}

TEST_F(SceneRendererTest, TheInterfaceIsDrawnOverTheWorld) {
    auto& canvas = Make("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& panel = Make("Panel", &canvas.transform());
    panel.AddComponent<engine::RectTransform>().Stretch();
    panel.AddComponent<engine::Image>().color = kBlue;
    Sprite("world", 100, kRed);
    EXPECT_EQ(DrawnColours(), (std::vector<Color>{kRed, kBlue}));
}

TEST_F(SceneRendererTest, SpritesLandWhereTheCameraSeesThem) {
    camera->orthographicSize = 3.6f;  // 100 pixels a unit on 720 lines
    auto& s = Sprite("unit", 0, kRed);
    s.transform().SetPosition({1, 1, 0});
    engine::NullRenderer renderer;
    engine::SceneRenderer::Render(renderer);
    ASSERT_EQ(renderer.calls().size(), 1u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (engine::Vec2 p : renderer.calls()[0].points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_NEAR(minX, 640 + 50, 0.01f);
    EXPECT_NEAR(maxX, 640 + 150, 0.01f);
    EXPECT_NEAR(minY, 360 - 150, 0.01f);
    EXPECT_NEAR(maxY, 360 - 50, 0.01f);
}

// The box (screen pixels) of everything one frame drew.
engine::Rect DrawnBox(const engine::NullRenderer& r) {
    engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const DrawCall& call : r.calls())
        for (engine::Vec2 p : call.points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    return engine::Rect::MinMax(lo, hi);
}

TEST_F(SceneRendererTest, SkeletalFiguresAreDrawnWhereTheyStand) {
    camera->orthographicSize = 3.6f;  // 100 pixels a unit
    auto& hero = Make("Hero");
    hero.transform().SetPosition({2, 0, 0});
    hero.AddComponent<engine::SkeletonAnimation>("hero", "Char20");
    Step();
    engine::NullRenderer world;
    engine::SceneRenderer::Render(world);
    ASSERT_GT(world.calls().size(), 5u) << "bones, head and the rest of the skin";
    engine::Rect box = DrawnBox(world);
    EXPECT_TRUE(box.Contains({640 + 200, box.center().y})) << "around x = 2 units";
    EXPECT_LT(box.width, 200) << "a stick figure, not the screen";

    // In the interface the same figure stands on its rect's pivot, scaled to canvas units.
    hero.SetActive(false);
    auto& canvas = Make("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& card = Make("Card", &canvas.transform());
    card.AddComponent<engine::RectTransform>().Place({0, 0}, {100, 100}, {10, 10});
    card.AddComponent<engine::SkeletonGraphic>("hero", "Char20").scale = 100;
    Step();
    engine::NullRenderer ui;
    engine::SceneRenderer::Render(ui);
    engine::Rect figure = DrawnBox(ui);
    EXPECT_NEAR(figure.center().x, 100, 60);
    EXPECT_LT(figure.yMax(), 720 - 100 + 30) << "standing on the pivot, drawn upwards";
}

}  // namespace
}  // namespace leverleap::testing

namespace leverleap::testing {
namespace {

// What lies wholly outside the view never reaches the renderer; what reaches into it, by as
// little as a pixel, or a stroke whose joins may reach past its points, is drawn.
TEST_F(SceneRendererTest, WhatIsOutOfViewIsNotDrawn) {
    // The camera at the origin sees 10 units high and 17.8 wide (1280 x 720 at 72 px a unit).
    camera->orthographicSize = 5;
    struct Case {
        const char* name;
        engine::Vec3 at;
        float turn;
        bool drawn;
    };
    const Case cases[] = {
        {"in the middle", {0, 0, 0}, 0, true},
        {"far right", {40, 0, 0}, 0, false},
        {"far below", {0, -30, 0}, 0, false},
        {"just past the left edge", {-9.45f, 0, 0}, 0, false},
        {"its corner just inside the left edge", {-9.38f, 0, 0}, 0, true},
        {"turned, its corner reaching in", {-9.55f, 0, 0}, 45, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = Sprite(c.name, 0, kRed);
        s.transform().SetPosition(c.at);
        s.transform().SetEulerAngles({0, 0, c.turn});
        EXPECT_EQ(DrawnColours().size(), c.drawn ? 1u : 0u);
        s.gameObject().SetActive(false);
    }
    auto& line = Make("line").AddComponent<engine::LineRenderer>();
    line.positions = {{20, 0, 0}, {21, 0, 0}};
    line.color = kWhite;
    EXPECT_TRUE(DrawnColours().empty()) << "a line far out of view";
    line.positions = {{20, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(DrawnColours(), (std::vector<Color>{kWhite})) << "a line reaching into the view";
}

}  // namespace
}  // namespace leverleap::testing

namespace leverleap::testing {
namespace {

// What each of a frame's draws was: its colour and every point, in order.
std::vector<DrawCall> WorldFrame() {
    engine::NullRenderer renderer;
    engine::SceneRenderer::Render(renderer);
    return renderer.calls();
}

bool SameFrame(const std::vector<DrawCall>& a, const std::vector<DrawCall>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].colour != b[i].colour || a[i].points != b[i].points) return false;
    return true;
}

// The world pass reads only what the grid files under the view; drawing everything instead
// must give the same draws in the same order, frame after frame, while the view sweeps over
// a field of sprites in and out of it, one sprite flies across many cells, one is destroyed,
// one grows by its scale and one by its shape, out of view, into it.
TEST_F(SceneRendererTest, WhatTheViewsCellsHoldDrawsAsEverythingDoes) {
    camera->orthographicSize = 3.6f;  // 100 pixels a unit: 12.8 x 7.2 units seen
    const Color colours[] = {kRed, kGreen, kBlue, kWhite, {1, 1, 0, 1}};
    // Orders repeat, so that scene order decides among equals; parents move children.
    auto& field = Make("field");
    // More than the grid checks in turn in twenty frames, so that only its own filing of
    // what moved keeps up with the moves below.
    for (int i = 0; i < 600; ++i) {
        auto& s = Sprite("tile", (i * 7) % 5 - 2, colours[i % 5]);
        s.transform().SetParent(&field.transform(), false);
        s.transform().SetLocalPosition(
            {static_cast<float>(i % 40) * 1.6f - 32, static_cast<float>(i / 40) - 7, 0});
        s.sprite.size = {0.6f + static_cast<float>(i % 3) * 0.7f, 0.5f};
    }
    auto& flyer = Sprite("flyer", 0, {0.5f, 0.5f, 0.5f, 1});
    auto& doomed = Sprite("doomed", 1, {0.2f, 0.3f, 0.4f, 1});
    doomed.transform().SetPosition({4, 1, 0});
    auto& grower = Sprite("grower", -1, {0.9f, 0.1f, 0.5f, 1});
    grower.transform().SetPosition({20, 6, 0});  // at the top edge of the view
    auto& swapped = Sprite("swapped", 2, {0.1f, 0.9f, 0.5f, 1});
    swapped.transform().SetPosition({-22, 2, 0});
    auto& line = Make("line").AddComponent<engine::LineRenderer>();
    line.positions = {{-40, -1, 0}, {40, -1, 0}};
    line.color = {0.3f, 0.3f, 0.3f, 1};
    Step();

    size_t mostDrawn = 0;
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        const float t = static_cast<float>(frame);
        // Right across the field, then back.
        const float x = frame < 30 ? -24 + t * 1.6f : 24 - (t - 30) * 1.6f;
        camera->transform().SetPosition({x, std::sin(t * 0.3f) * 3, -10});
        // From cell to cell, far out of view and into it.
        flyer.transform().SetPosition({static_cast<float>((frame * 37) % 60 - 30),
                                       static_cast<float>((frame * 13) % 10 - 5), 0});
        if (frame == 10) field.transform().SetPosition({5, 0.5f, 0});
        if (frame == 17) engine::Destroy(doomed.gameObject());  // in view
        if (frame == 30) grower.transform().SetLocalScale({12, 12, 1});
        // A shape swapped out of view with nothing moved: the grid's checks in turn find it
        // within twenty frames, before the view comes back to it.
        if (frame == 20) swapped.sprite.size = {20, 1};
        engine::SceneRenderer::SetIndexed(true);
        const std::vector<DrawCall> indexed = WorldFrame();
        engine::SceneRenderer::SetIndexed(false);
        const std::vector<DrawCall> everything = WorldFrame();
        engine::SceneRenderer::SetIndexed(true);
        mostDrawn = std::max(mostDrawn, everything.size());
        EXPECT_TRUE(SameFrame(indexed, everything))
            << indexed.size() << " draws from the view's cells, " << everything.size()
            << " from everything";
        Step();
    }
    EXPECT_GT(mostDrawn, 60u) << "the view saw a good part of the field";
}

}  // namespace
}  // namespace leverleap::testing

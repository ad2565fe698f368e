// Laying interface rects out on canvases of every screen size.

#include "InterfaceFixture.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tween.h"

namespace leverleap::testing {
namespace {

using engine::Vec2;

// Each test builds rects under the fixture's canvas, changes something, and compares the rect's
// computed position with numbers worked out by hand. Layout tests read the result straight after
// the change, with no frame stepped, so rects must be up to date at once. The tween test has to
// step time, because the movement only happens as frames pass. Canvas rects are in units with y
// up, while screen rects are pixels from the top-left.
class RectTransformTest : public InterfaceTest {};

TEST_F(RectTransformTest, AnchorsPivotAndPositionOnEveryScreen) {
    struct Case {
        const char* what;
        int screenW, screenH;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        engine::Rect screen;  // expected, pixels from the top-left
    };
    // Doubled screen: the pivot lands at canvas (1260, 20), so the rect spans x 1060 to 1260 and y
    // 20 to 120. Its top is 600 units below the canvas top, which gives pixel (2120, 1200). When
    // stretched, sizeDelta is added to the span of the anchors: 1280 - 40 = 1240.
    const Case cases[] = {
        {"centred",
         1280,
         720,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {540, 310, 200, 100}},
        {"bottom-right corner, doubled screen",
         2560,
         1440,
         {1, 0},
         {1, 0},
         {1, 0},
         {-20, 20},
         {200, 100},
         {2120, 1200, 400, 200}},
        {"top-left on a 1.5x screen",
         1920,
         1080,
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -10},
         {100, 50},
         {15, 15, 150, 75}},
        // A wider screen: the canvas keeps 720 units of height and grows wider.
        {"right edge of a wide screen",
         1440,
         720,
         {1, 0.5f},
         {1, 0.5f},
         {1, 0.5f},
         {0, 0},
         {100, 100},
         {1340, 310, 100, 100}},
        {"stretched with margins",
         1280,
         720,
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         {20, 20, 1240, 680}},
        {"stretched across the bottom",
         1280,
         720,
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 30},
         {0, 60},
         {0, 630, 1280, 60}},
    };
    for (const Case& c : cases) {
        // The screen size is set before the rect is made and read, since both the canvas's scale
        // and its width follow from it.
        engine::Screen::width = c.screenW;
        engine::Screen::height = c.screenH;
        auto& rt = Make(c.what, &canvasObject->transform()).AddComponent<engine::RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.sizeDelta = c.sizeDelta;
        rt.SetAnchoredPosition(c.position);
        engine::Rect r = rt.screenRect();
        EXPECT_NEAR(r.x, c.screen.x, 0.01f) << c.what;
        EXPECT_NEAR(r.y, c.screen.y, 0.01f) << c.what;
        EXPECT_NEAR(r.width, c.screen.width, 0.01f) << c.what;
        EXPECT_NEAR(r.height, c.screen.height, 0.01f) << c.what;
    }
}

TEST_F(RectTransformTest, AParentsScaleScalesItsChildrenAboutItsPivot) {
    auto& panel = Rect("Panel", {440, 260}, {400, 200});  // centred: pivot at (640, 360)
    // With the pivot in the middle, the old position would shift the panel by half its size, so
    // the position moves to the centre as well.
    panel.pivot = {0.5f, 0.5f};
    panel.SetAnchoredPosition({640, 360});
    auto& child = Rect("Child", {0, 0}, {100, 50}, &panel.transform());
    EXPECT_EQ(child.canvasRect(), (engine::Rect{440, 260, 100, 50}));

    // Distances from the pivot halve: the left edge goes from 640 - 200 to 640 - 100 = 540. The
    // child's corner sits on the panel's corner and goes with it.
    panel.transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(panel.canvasRect(), (engine::Rect{540, 310, 200, 100}));
    EXPECT_EQ(child.canvasRect(), (engine::Rect{540, 310, 50, 25}));
    EXPECT_EQ(child.parentScale(), (Vec2{0.5f, 0.5f}));
}

TEST_F(RectTransformTest, PositionTweensMoveInterfaceObjects) {
    auto& rt = Rect("Sliding", {0, 0}, {100, 100});
    engine::tween::LocalMoveX(rt.transform(), 300, 0.5f).SetEase(engine::tween::Ease::Linear);
    // Longer than the tween's 0.5 seconds, so the end value is reached whatever the frame length.
    StepSeconds(0.6);
    EXPECT_NEAR(rt.canvasRect().x, 300, 0.01f);
}

}  // namespace
}  // namespace leverleap::testing

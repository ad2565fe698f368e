// The marker of where the weight falls: shown with the weight a second into the level,
// gone while the hero flies, back over the weight end of each lever he lands on; the
// session's start panel; where the power bar and the marker stand on the widest screens,
// and the sky fitted to every screen's height.

#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/levelscreen/LevelHudLayout.h"
#include "game/world/ObjectAutoScaler.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::Vec3;

class DropMarker : public GamePlayTest {
protected:
    engine::GameObject& Marker() { return game().posWeight->gameObject(); }
    engine::GameObject& Weight() { return *game().weight; }
    static Vec3 Anchor(int unit) {
        return Object("Map/Level1/LeverUnit" + std::to_string(unit) + "/Lever/WeightAnchor")
            .transform()
            .position();
    }
    void StepUntil(double seconds) {
        while (runner.seconds() + 1e-9 < seconds) Step();
    }
};

TEST_F(DropMarker, ShowsASecondInAndMarksTheWeightEndOfEveryLeverHeLandsOn) {
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);  // level 1, its tutorial
    Step();
    ASSERT_TRUE(game().StartPanel);
    EXPECT_FALSE(game().StartPanel->activeSelf()) << "taken away on the first frame";
    StepUntil(0.9);
    EXPECT_FALSE(Marker().activeInHierarchy());
    EXPECT_FALSE(Weight().activeSelf());
    StepUntil(1.1);
    ASSERT_TRUE(Marker().activeInHierarchy());
    EXPECT_TRUE(Weight().activeSelf());
    const Vec3 mark = Marker().transform().position();
    const float above = mark.y - Anchor(0).y;
    EXPECT_NEAR(mark.x, Anchor(0).x, 1e-3f);
    EXPECT_GT(mark.y, Anchor(0).y) << "over the weight end";
    EXPECT_LT(mark.y, Weight().transform().position().y - 0.5f) << "under the weight";

    // The tutorial's first shot lands on the second lever.
    StepUntil(2.0);
    ASSERT_NO_FATAL_FAILURE(Hold());
    StepUntil(4.5);
    Release();
    bool hiddenInFlight = false;
    while (game().score < 1 && runner.seconds() < 9) {
        Step();
        if (!Marker().activeInHierarchy()) hiddenInFlight = true;
    }
    ASSERT_EQ(game().score, 1) << "the tutorial's shot did not land";
    EXPECT_TRUE(hiddenInFlight) << "gone from the weight's strike to the landing";
    EXPECT_TRUE(Marker().activeInHierarchy());
    EXPECT_NEAR(Marker().transform().position().x, Anchor(1).x, 1e-3f);
    EXPECT_NEAR(Marker().transform().position().y - Anchor(1).y, above, 1e-3f);
}

struct Screen {
    int width, height;
    bool wide;  // aspect 1.9 or more
};

void PrintTo(const Screen& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
}

class WideScreen : public GamePlayTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        engine::Screen::width = GetParam().width;
        engine::Screen::height = GetParam().height;
    }
};

// On a screen of aspect 1.9 or more the ground rises 0.2 and the marker and the power bar
// (with its reading) sink 0.2 (world units). The bar then stands where the aim's framing
// keeps the level clear of it, and on the widest phones still wholly in view.
TEST_P(WideScreen, TheGroundRisesAndTheMarkerAndThePowerBarSink) {
    PastTheTutorial();
    LoadLevel();
    const float shift = GetParam().wide ? 0.2f : 0.0f;
    EXPECT_NEAR(Object("PosWeigh/posWeight").transform().localPosition().y, 0.62f - shift, 1e-4f);
    EXPECT_NEAR(Object("Ground").transform().position().y, -2.6f + shift, 1e-4f);

    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    const engine::Vec2 canvas = hud::CanvasSize(w, h);
    const engine::Rect bar =
        Object("Canvas/PowerBar").GetComponent<engine::RectTransform>()->canvasRect();
    const float unit = hud::kViewWidth / canvas.x;  // world units per canvas unit
    EXPECT_NEAR((hud::kPowerBar.On(canvas).yMin() - bar.yMin()) * unit, shift, 1e-3f);
    const engine::Rect planned = hud::PowerBarOn(w, h).On(canvas);
    EXPECT_NEAR(bar.yMin(), planned.yMin(), 0.5f) << "where the framing keeps things from it";
    EXPECT_NEAR(bar.xMin(), planned.xMin(), 0.5f);
    EXPECT_GE(bar.yMin(), 0) << "wholly in view";
    const engine::Rect reading =
        Object("Canvas/PowerBar/powerText").GetComponent<engine::RectTransform>()->canvasRect();
    EXPECT_NEAR(reading.center().y, bar.center().y, 0.5f) << "the reading goes with the bar";
    EXPECT_NEAR(Object("Canvas/PowerBar").transform().localScale().x, 1, 1e-4f);
}

// Whatever the screen's shape, the sky runs from the top of the view to its bottom.
TEST_P(WideScreen, TheSkyFillsTheViewsHeight) {
    PastTheTutorial();
    LoadLevel();
    auto* sky = Object("BackGround/Sky").GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sky, nullptr);
    const float aspect =
        static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    EXPECT_NEAR(sky->bounds().size.y, 2 * 5.44f / aspect, 1e-3f);
    EXPECT_NEAR(sky->bounds().center.y, engine::Camera::main()->transform().position().y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Phones, WideScreen,
                         ::testing::Values(Screen{1280, 720, false}, Screen{2400, 1080, true},
                                           Screen{1900, 1000, true}, Screen{1024, 768, false},
                                           Screen{2520, 1080, true}),
                         [](const auto& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace leverleap::testing

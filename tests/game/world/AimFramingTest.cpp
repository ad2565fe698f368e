// The camera's framing of an aim: on every shipped level, at every lever, on a 16:9 and a
// wide phone, the hero, his lever and his target are in view and nothing of the shot lies
// under a control; the controls stand where the framing thinks they do; the level session
// travels the camera to the framed place after a landing.

#include <cmath>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Tags.h"
#include "game/level/DataLevel.h"
#include "game/level/LevelLayout.h"
#include "game/levelscreen/LevelHudLayout.h"
#include "game/world/AimFraming.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

struct ScreenSize {
    int width, height;
};

class AimFramingTest : public GamePlayTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        engine::Screen::width = GetParam().width;
        engine::Screen::height = GetParam().height;
    }
    AimView View() const {
        return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height), 0};
    }
};

TEST_P(AimFramingTest, EveryShippedAimShowsItsShotClearOfTheControls) {
    auto data = DataLevel::Load();
    ASSERT_TRUE(data);
    const AimView view = View();
    int aims = 0;
    for (int n = 1; n <= data->maxLevel; ++n) {
        std::string error;
        auto level = LoadLevelDef(n, &error);
        ASSERT_TRUE(level) << error;
        for (const AimScene& aim : AimScenes(*level, view.WeightTopLimit())) {
            const float x = FrameAim(aim, view, 0);
            for (const std::string& fault : FramingFaults(aim, view, x))
                ADD_FAILURE() << "level " << n << " at " << view.screenWidth << "x"
                              << view.screenHeight << ", " << fault;
            ++aims;
        }
    }
    EXPECT_GE(aims, 2 * data->maxLevel) << "every level has a lever and a finish to aim at";
}

TEST_P(AimFramingTest, TheControlsStandWhereTheFramingKeepsThingsFromThem) {
    PastTheTutorial();
    LoadLevel();
    const engine::Vec2 canvas = hud::CanvasSize(static_cast<float>(engine::Screen::width),
                                                static_cast<float>(engine::Screen::height));
    for (const hud::Control& control : hud::kAimControls) {
        auto* rect =
            Object(std::string("Canvas/") + control.name).GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << control.name;
        const engine::Rect built = rect->canvasRect(), planned = control.placement.On(canvas);
        EXPECT_NEAR(built.xMin(), planned.xMin(), 0.5f) << control.name;
        EXPECT_NEAR(built.yMin(), planned.yMin(), 0.5f) << control.name;
        EXPECT_NEAR(built.xMax(), planned.xMax(), 0.5f) << control.name;
        EXPECT_NEAR(built.yMax(), planned.yMax(), 0.5f) << control.name;
    }
}

TEST_P(AimFramingTest, TheCameraTravelsToTheFramedPlaceAfterALanding) {
    PastTheTutorial(3);
    LoadLevel();
    auto level = LoadLevelDef(3);
    ASSERT_TRUE(level);
    const float start = engine::Camera::main()->transform().position().x;
    EXPECT_NEAR(start, FrameAim(AimScenes(*level, View().WeightTopLimit())[0], View(), 0), 0.03f)
        << "the first aim is framed from the start";

    // The hero is put down in the middle of the second lever's safe part.
    const AimScene second = AimScenes(*level, View().WeightTopLimit())[1];
    const float heroX = (second.hero.min.x + second.hero.max.x) / 2;
    player().rb->SetPosition({heroX, second.hero.min.y + 0.3f});
    player().rb->SetVelocity({0, 0});
    StepSeconds(2.5);
    ASSERT_EQ(LandPart(1).tag, tags::Lever0) << "he landed on the second lever";
    const float framed = FrameAim(
        AimFrom(*level, 1, player().transform().position().x, View().WeightTopLimit()), View(), 0);
    EXPECT_NEAR(engine::Camera::main()->transform().position().x, framed, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Phones, AimFramingTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2400, 1080}),
                         [](const auto& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace leverleap::testing

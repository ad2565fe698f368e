// Fitting artwork to the screen: the background to the view's height, interface objects to
// the aspect ratio and the camera size.

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/world/BGScaler.h"
#include "game/world/ObjectAutoScaler.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

// Checks the two fitting components against numbers worked out by hand. ObjectAutoScaler::Factor
// is tested alone first, as a pure function of aspect and camera size; the component tests then
// make a tagged camera, attach the scaler and step frames before reading the scale back.
class ScreenFitTest : public HeadlessTest {
protected:
    engine::Camera& MainCamera(float size) {
        auto& object = Make("Main Camera");
        object.tag = tags::MainCamera;
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographicSize = size;
        return camera;
    }
};

TEST(ObjectAutoScalerFactor, SixteenByNineAtSize306) {
    const float a = 16.0f / 9.0f;
    // Only half of the distance from 1.6 counts: 16:9 is 1.7778, so (1.6 + 0.0889) / 1.6 = 1.0556.
    const float aspectPart = (1.6f + (a - 1.6f) * 0.5f) / 1.6f;
    EXPECT_NEAR(aspectPart, 1.0556f, 1e-4f);
    // The 0.9 is the camera size over the layout's: 3.06 / 3.4.
    EXPECT_NEAR(ObjectAutoScaler::Factor(a, 3.06f), aspectPart * 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(ObjectAutoScaler::Factor(1.6f, 3.4f), 1) << "the layout's own screen";
}

TEST_F(ScreenFitTest, TheScalerMultipliesTheScaleOnceAndStartsThePulse) {
    MainCamera(3.06f);
    auto& button = Make("revButt");
    button.transform().SetLocalScale({2, 2, 1});
    auto& scaler = button.AddComponent<ObjectAutoScaler>();
    int pulses = 0;
    scaler.pulse = [&pulses]() -> engine::Routine {
        ++pulses;
        co_await engine::NextFrame{};
    };
    // Several frames, so a factor applied more than once would show: k is 0.95, and the scale must
    // stay at 1.9.
    Step(3);
    const float k = ObjectAutoScaler::Factor(16.0f / 9.0f, 3.06f);
    EXPECT_NEAR(button.transform().localScale().x, 2 * k, 1e-5f);
    EXPECT_NEAR(button.transform().localScale().y, 2 * k, 1e-5f);
    EXPECT_NEAR(scaler.currentAspect, 16.0f / 9.0f, 1e-5f);
    EXPECT_EQ(pulses, 1);
}

TEST_F(ScreenFitTest, TheBackgroundFillsTheViewHeight) {
    engine::Camera& camera = MainCamera(3.06f);
    auto& backdrop = Make("Backdrop");
    backdrop.transform().SetLocalScale({1, 1, 5});
    backdrop.AddComponent<engine::SpriteRenderer>().sprite =
        engine::Sprite::Rectangle("sky", {10, 4});
    backdrop.AddComponent<BGScaler>();
    Step();
    // The sprite is 4 high and the view 6.12, so s is 1.53; x takes the same factor, and z keeps
    // its 5.
    const float s = 2 * camera.orthographicSize / 4;
    EXPECT_EQ(backdrop.transform().localScale(), (engine::Vec3{s, s, 5}));
    EXPECT_NEAR(backdrop.GetComponent<engine::SpriteRenderer>()->bounds().size.y,
                2 * camera.orthographicSize, 1e-5f);
}

}  // namespace
}  // namespace leverleap::testing

// The orthographic camera: screen and world points, through screens of any size.

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Camera;
using engine::Vec3;

class CameraTest : public HeadlessTest {};

TEST_F(CameraTest, MapsWorldToScreenAndBack) {
    struct Case {
        int screenW, screenH;
        float size;
        Vec3 eye;
        Vec3 world;
        Vec3 screen;
    };
    const Case cases[] = {
        // The camera's position is the screen's centre.
        {1280, 720, 5, {0, 0, -10}, {0, 0, 0}, {640, 360, 0}},
        // The top edge is `size` units above the eye; screen y grows downwards.
        {1280, 720, 5, {0, 0, -10}, {0, 5, 0}, {640, 0, 0}},
        {1280, 720, 5, {2, 1, -10}, {2 - 8.8888889f, 1 - 5, 0}, {0, 720, 0}},
        // A screen twice the size shows the same world at twice the pixels.
        {2560, 1440, 5, {0, 0, -10}, {1, 1, 0}, {1280 + 144, 720 - 144, 0}},
        // A wider screen shows more world sideways, never more height.
        {1440, 720, 3.06f, {10, 0, -10}, {10 + 3.06f, -3.06f, 0}, {720 + 360, 720, 0}},
    };
    for (const Case& c : cases) {
        engine::Screen::width = c.screenW;
        engine::Screen::height = c.screenH;
        auto& cam = Make("Camera").AddComponent<Camera>();
        cam.orthographicSize = c.size;
        cam.transform().SetPosition(c.eye);
        Vec3 s = cam.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.01f) << c.screenW << " " << c.world.x;
        EXPECT_NEAR(s.y, c.screen.y, 0.01f) << c.screenW << " " << c.world.y;
        Vec3 w = cam.ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, 0, 1e-4f) << "a point 10 in front of a camera at z -10 lies at z 0";
        EXPECT_FLOAT_EQ(cam.aspect(),
                        static_cast<float>(c.screenW) / static_cast<float>(c.screenH));
    }
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    auto& other = Make("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &other) << "without a tagged one, any enabled camera";
    auto& tagged = Make("Main Camera");
    tagged.tag = engine::kMainCameraTag;
    auto& main = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &other);
    other.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace leverleap::testing

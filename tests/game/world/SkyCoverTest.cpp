// The sky reaches every edge of the view: on the widest phones, at the aims that frame the
// longest hops and through a shot and its end, no strip of the bare clear colour shows.

#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

struct SkyCase {
    int wave, width, height;
};

class SkyCoverTest : public GamePlayTest, public ::testing::WithParamInterface<SkyCase> {
protected:
    // Fails with where the sky stops short of the view, if it does.
    static void ExpectSkyCoversTheView(const std::string& when) {
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const float halfHeight = camera->orthographicSize;
        const float halfWidth = halfHeight * camera->aspect();
        const engine::Vec3 at = camera->transform().position();
        for (int i = 0; i < 40; ++i) {
            auto* band = engine::GameObject::Find("BackGround/Sky/Sky" + std::to_string(i));
            ASSERT_NE(band, nullptr) << "sky band " << i;
            const engine::Bounds b = band->GetComponent<engine::SpriteRenderer>()->bounds();
            if (b.min().x > at.x - halfWidth || b.max().x < at.x + halfWidth) {
                ADD_FAILURE() << when << ": sky band " << i << " spans " << b.min().x << " to "
                              << b.max().x << ", the view " << at.x - halfWidth << " to "
                              << at.x + halfWidth;
                return;
            }
        }
    }
};

TEST_P(SkyCoverTest, TheSkyReachesBothEdgesOfTheViewFromTheAimToTheShotsEnd) {
    const SkyCase c = GetParam();
    engine::Screen::width = c.width;
    engine::Screen::height = c.height;
    PastTheTutorial(c.wave);
    LoadLevel();
    for (int t = 0; t < 10; ++t) {
        ExpectSkyCoversTheView("aiming, " + std::to_string(t * 10) + " frames in");
        Step(10);
    }
    Hold();
    Step(40);
    Release();
    for (int t = 0; t < 40; ++t) {
        ExpectSkyCoversTheView("shot, " + std::to_string(t * 10) + " frames after the release");
        Step(10);
    }
}

INSTANTIATE_TEST_SUITE_P(WidePhones, SkyCoverTest,
                         ::testing::Values(SkyCase{2, 2400, 1080}, SkyCase{45, 2400, 1080},
                                           SkyCase{45, 2592, 1080}, SkyCase{50, 2592, 1080},
                                           SkyCase{45, 1280, 720}));

}  // namespace
}  // namespace leverleap::testing

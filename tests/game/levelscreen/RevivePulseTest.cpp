// The revive button and its glow pulse from the start of the level, at the size they were
// laid out with, however the camera zoomed onto the fallen hero before the offer came.

#include <algorithm>

#include "LevelScreenFixture.h"
#include "engine/render/Camera.h"
#include "game/world/CameraZoom.h"

namespace leverleap::testing {
namespace {

struct Range {
    float low = 1e9f, high = -1e9f;
};

class RevivePulseTest : public LevelScreenTest {
protected:
    /// The smallest and largest x scale of the button and of its glow over the next seconds.
    std::pair<Range, Range> ScalesOver(double seconds) {
        Range button, glow;
        for (int frame = 0; frame < static_cast<int>(seconds * 100); ++frame) {
            Step();
            const float b = ui().revButt->localScale().x, g = ui().bigGlow->localScale().x;
            button = {std::min(button.low, b), std::max(button.high, b)};
            glow = {std::min(glow.low, g), std::max(glow.high, g)};
        }
        return {button, glow};
    }
};

TEST_F(RevivePulseTest, TheOfferPulsesAtItsLaidOutSizeAfterTheDeathsZoom) {
    Play();
    const auto [before, beforeGlow] = ScalesOver(1.6);
    EXPECT_NEAR(before.low, 1.0f, 0.01f) << "one beat since the level started";
    EXPECT_NEAR(before.high, 1.1f, 0.01f);
    EXPECT_NEAR(beforeGlow.high, 1.1f, 0.01f) << "the glow beats with it";
    engine::Camera::main()->GetComponent<CameraZoom>()->CamZoom();
    DieWithTheReviveOffer();
    const auto [offered, offeredGlow] = ScalesOver(1.6);
    EXPECT_NEAR(offered.low, 1.0f, 0.01f) << "the zoom did not shrink the button";
    EXPECT_NEAR(offered.high, 1.1f, 0.01f);
    EXPECT_NEAR(offeredGlow.low, 1.0f, 0.01f);
}

}  // namespace
}  // namespace leverleap::testing

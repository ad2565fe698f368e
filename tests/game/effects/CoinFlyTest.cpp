// The gem burst of a reward claim.

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/CoinFly.h"
#include "game/effects/CoinFlyPrefab.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Vec3;

class CoinFlyTest : public HeadlessTest {
protected:
    // Six hidden icons are built, one more than the five spread positions the tests read, so that
    // the case of an icon without a place of its own is covered. They start at the origin, and the
    // counter stands at (4, 3).
    void SetUp() override {
        auto& holder = Make("CoinFly");
        fly = &holder.AddComponent<CoinFly>();
        for (int i = 0; i < 6; ++i) {
            auto& coin = Make("Coin" + std::to_string(i), &holder.transform());
            coin.SetActive(false);
            fly->listCoin.emplace_back(coin);
        }
        auto& counter = Make("imageGem");
        counter.transform().SetPosition({4, 3, 0});
        fly->imageGem = counter;
        Step();
    }
    Vec3 At(size_t i) const { return fly->listCoin[i]->transform().position(); }

    CoinFly* fly = nullptr;
};

TEST_F(CoinFlyTest, TheIconsSpringOutThenFlyToTheCounterAndEndHiddenAtTheOrigin) {
    EXPECT_EQ(CoinFly::instance.get(), fly);
    fly->ClaimClick();
    for (auto& coin : fly->listCoin) EXPECT_TRUE(coin->activeSelf());
    // The clock is followed in steps from the claim: at 0.25 s the icons stand at their spread
    // positions, at 0.45 s they are past x = 2.5 on the way to the counter at x = 4, and at 0.51 s
    // they are hidden and back at the origin.
    StepSeconds(0.25);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(At(i).x, CoinFly::kSpread[i].x, 0.05f) << i;
        EXPECT_NEAR(At(i).y, CoinFly::kSpread[i].y, 0.05f) << i;
    }
    EXPECT_EQ(At(5), (Vec3{0, 0, 0})) << "icons past the fifth stay at the centre";
    StepSeconds(0.2);
    for (size_t i = 0; i < 5; ++i) EXPECT_GT(At(i).x, 2.5f) << "on the way to the counter";
    StepSeconds(0.06);
    for (size_t i = 0; i < fly->listCoin.size(); ++i) {
        EXPECT_FALSE(fly->listCoin[i]->activeSelf()) << i;
        EXPECT_EQ(At(i), (Vec3{0, 0, 0})) << i;
    }
    // The extra half second would let a tween left running shift an icon that has already been
    // reset, which would spoil the start of the next burst.
    StepSeconds(0.5);
    for (size_t i = 0; i < fly->listCoin.size(); ++i)
        EXPECT_EQ(At(i), (Vec3{0, 0, 0})) << "no tween moves a hidden icon afterwards";
}

TEST_F(CoinFlyTest, APatternUnitScalesTheSpread) {
    // Spread positions are multiplied by the unit. The second icon's x of -1 becomes -80 and the
    // fifth icon's y of -2 becomes -160, with wider tolerances because the distances are larger.
    fly->unit = 80;
    fly->ClaimClick();
    StepSeconds(0.25);
    EXPECT_NEAR(At(1).x, -80, 2);
    EXPECT_NEAR(At(4).y, -160, 3);
}

// The home screen's burst: interface icons out of the centre and into the gem counter.
TEST(CoinFlyInterface, TheIconsFlyIntoTheCounterOnTheCanvas) {
    // This test has no fixture, so it sets up its own log capture and runner. Both are made before
    // the first object and, as locals, are destroyed in reverse order at the end.
    engine::Log::Capture log;
    engine::HeadlessRunner runner;
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& counter = engine::GameObject::Create("imageGem", &canvas.transform());
    auto& counterRect = counter.AddComponent<engine::RectTransform>();
    counterRect.Place({0, 1}, {120, -50}, {40, 40});
    CoinFly& fly = BuildCoinFly(canvas.transform(), counter);
    runner.Step();
    fly.ClaimClick();
    runner.StepSeconds(0.25);
    auto* first = fly.listCoin[0]->GetComponent<engine::RectTransform>();
    const engine::Vec2 out = first->canvasRect().center();
    // The expected point is the canvas centre, (640, 360), plus the first icon's offset of 95 to
    // the right and 95 up.
    EXPECT_NEAR(out.x, 640 + 95, 3);
    EXPECT_NEAR(out.y, 360 + 95, 3);
    // This stops at 0.49 s after the claim, when the icons are close to the counter but not yet
    // hidden. The 0.05 s further down carries them past the end of the flight.
    runner.StepSeconds(0.24);
    const engine::Vec2 target = counterRect.canvasRect().center();
    const engine::Vec2 near = first->canvasRect().center();
    EXPECT_LT((near - target).magnitude(), 40) << "at the counter";
    runner.StepSeconds(0.05);
    for (auto& coin : fly.listCoin) EXPECT_FALSE(coin->activeSelf());
}

}  // namespace
}  // namespace leverleap::testing

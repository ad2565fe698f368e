// The gem burst of a reward claim.

#include <string>

#include "game/world/CoinFly.h"
#include "support/HeadlessTest.h"

namespace leverleap::testing {
namespace {

using engine::Vec3;

// Walks one claim through its whole life on a holder with six hidden icons and a counter at (4,
// 3). SetUp wires the icons and the counter before the first Step, and each test then calls
// ClaimClick and advances time in slices, reading positions through At. The checks are cumulative:
// the spread at 0.25 s, the flight at 0.45 s and the hidden end at 0.51 s.
class CoinFlyTest : public HeadlessTest {
protected:
    void SetUp() override {
        auto& holder = Make("CoinFly");
        fly = &holder.AddComponent<CoinFly>();
        // Six icons, one more than the five spread offsets checked below, so the case of an icon
        // without an offset is covered too.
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
    StepSeconds(0.5);
    for (size_t i = 0; i < fly->listCoin.size(); ++i)
        EXPECT_EQ(At(i), (Vec3{0, 0, 0})) << "no tween moves a hidden icon afterwards";
}

TEST_F(CoinFlyTest, APatternUnitScalesTheSpread) {
    fly->unit = 80;
    fly->ClaimClick();
    StepSeconds(0.25);
    // With unit 80 the second icon lands one unit left, at -80, and the fifth lands two units
    // along y, at -160.
    EXPECT_NEAR(At(1).x, -80, 2);
    EXPECT_NEAR(At(4).y, -160, 3);
}

}  // namespace
}  // namespace leverleap::testing

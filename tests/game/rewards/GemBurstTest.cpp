// Every claim of the three reward panels plays the home screen's gem burst: its icons spring
// from the centre to the five points in 0.25 s, fly into the gem counter in 0.25 s more, and
// are hidden back at the origin.

#include <gtest/gtest.h>

#include "game/effects/CoinFly.h"
#include "game/effects/CoinFlyPrefab.h"
#include "game/rewards/RewardPanelsPrefab.h"
#include "game/rewards/RewardsFixture.h"
#include "game/scenes/PrefabParts.h"

namespace leverleap::testing {
namespace {

// Runs the claim handlers of the quest, calendar and offline panels in turn against one CoinFly on
// a shared canvas, and samples its icons at set moments after each claim. The store is filled
// beforehand so that every claim has gems to pay, and StepSeconds moves the clock between the
// checks. Each pass has to end with all icons hidden, because the next one begins by asserting
// that none is shown.
class GemBurstTest : public RewardsTest {};

TEST_F(GemBurstTest, EveryClaimFliesTheFiveGemsIntoTheCounterInHalfASecond) {
    GameDataController& store = Wake();
    auto& counter = Widget("GemCounter", Canvas(), {1, 1}, {-30, -24}, {220, 64});
    DailyQuestController& quests = BuildDailyQuestPanel(Canvas());
    DailyRewardController& calendar = BuildDailyRewardPanel(Canvas());
    store.SetOfflineRewardReward(5);
    OfflineRewardController& offline = BuildOfflineRewardPanel(Canvas());
    CoinFly& fly = BuildCoinFly(Canvas(), counter.gameObject());
    offline.offlineRewardPanel->SetActive(true);
    Step();
    // The checks below index listCoin and kSpread up to 4 and dereference icon 0, so fewer icons
    // must stop the test here.
    ASSERT_GE(fly.listCoin.size(), 5u);
    store.SetDailyQuestPointValue(10);  // the levels quest reaches its step

    auto shown = [&fly] {
        size_t count = 0;
        for (const auto& icon : fly.listCoin) count += icon && icon->activeSelf() ? 1 : 0;
        return count;
    };
    auto at = [&fly](size_t i) { return fly.listCoin[i]->transform().localPosition(); };
    // Icons are read by localPosition, so the counter's centre is expressed as an offset from icon
    // 0's centre. It has to be taken before the first claim, while that icon is still at rest.
    const engine::Vec3 counterAt =
        engine::Vec3(counter.canvasRect().center() -
                     fly.listCoin[0]->GetComponent<engine::RectTransform>()->canvasRect().center());
    const std::function<void()> claims[] = {
        [&] { quests.DailyQuestClaimButtonClick(1); },
        [&] { calendar.DailyRewardClaimButtonClick(0); },
        [&] { offline.OfflineRewardClaimButtonClick(); },
    };
    for (const auto& claim : claims) {
        const int before = Diamond();
        ASSERT_EQ(shown(), 0u);
        claim();
        EXPECT_GT(Diamond(), before);
        EXPECT_EQ(shown(), fly.listCoin.size()) << "every icon, from the centre";
        EXPECT_EQ(at(0), engine::Vec3(0, 0, 0));
        StepSeconds(0.25);
        for (size_t i = 0; i < 5; ++i) {
            const engine::Vec3 point = CoinFly::kSpread[i] * fly.unit;
            EXPECT_NEAR(at(i).x, point.x, 1) << "icon " << i << " at its point";
            EXPECT_NEAR(at(i).y, point.y, 1) << "icon " << i << " at its point";
        }
        // Now 0.45 s after the claim and 0.2 s into the second flight: at constant speed a fifth
        // of the way would remain, and the bound of 0.3 leaves some room.
        StepSeconds(0.2);
        EXPECT_EQ(shown(), fly.listCoin.size()) << "still flying into the counter";
        const engine::Vec3 point0 = CoinFly::kSpread[0] * fly.unit;
        EXPECT_LT((at(0) - counterAt).magnitude(), 0.3f * (point0 - counterAt).magnitude())
            << "most of the way into the counter";
        // Brings the total to 0.52 s, a little past the half second.
        StepSeconds(0.07);
        EXPECT_EQ(shown(), 0u) << "all hidden after half a second";
        for (size_t i = 0; i < fly.listCoin.size(); ++i)
            EXPECT_EQ(at(i), engine::Vec3(0, 0, 0)) << "icon " << i << " back at the origin";
    }
}

}  // namespace
}  // namespace leverleap::testing

// Every claim of the three reward panels sends a burst of gems to the gem counter, and the
// gems are gone once they have landed.

#include <gtest/gtest.h>

#include "game/rewards/RewardPanelsPrefab.h"
#include "game/rewards/RewardsFixture.h"
#include "game/scenes/PrefabParts.h"

namespace leverleap::testing {
namespace {

class GemBurstTest : public RewardsTest {
protected:
    int Gems() {
        int count = 0;
        for (engine::Transform* child : Canvas().children())
            count += child->gameObject().name == "BurstGem" ? 1 : 0;
        return count;
    }
};

TEST_F(GemBurstTest, EveryClaimSendsGemsThatLandAndGo) {
    GameDataController& store = Wake();
    auto& counter = Widget("GemCounter", Canvas(), {1, 1}, {-30, -24}, {220, 64});
    DailyQuestController& quests = BuildDailyQuestPanel(Canvas(), &counter);
    DailyRewardController& calendar = BuildDailyRewardPanel(Canvas(), &counter);
    store.SetOfflineRewardReward(5);
    OfflineRewardController& offline = BuildOfflineRewardPanel(Canvas(), &counter);
    offline.offlineRewardPanel->SetActive(true);
    Step();
    store.SetDailyQuestPointValue(10);  // the levels quest reaches its step

    const std::function<void()> claims[] = {
        [&] { quests.DailyQuestClaimButtonClick(1); },
        [&] { calendar.DailyRewardClaimButtonClick(0); },
        [&] { offline.OfflineRewardClaimButtonClick(); },
    };
    for (const auto& claim : claims) {
        const int before = Diamond();
        claim();
        EXPECT_GT(Diamond(), before);
        EXPECT_GT(Gems(), 0);
        StepSeconds(1.5);
        EXPECT_EQ(Gems(), 0);
        EXPECT_FLOAT_EQ(counter.transform().localScale().x, 1) << "the counter's bounce ends";
    }
}

}  // namespace
}  // namespace leverleap::testing

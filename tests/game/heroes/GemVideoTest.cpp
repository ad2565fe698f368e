// The heroes screen's videos for gems: the remote daily limit, the amounts and the reports.

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/effects/CoinFly.h"
#include "game/effects/CoinFlyPrefab.h"
#include "game/profile/StoredKeys.h"
#include "tests/game/heroes/HeroesFixture.h"

namespace leverleap::testing {
namespace {

// Gem videos are played here through the fake ad service, and the tests check what each one
// changes: the stored gems, the day's count, the screen and the analytics events. A press makes
// the fake show a video, which stays open until the test calls Finish or emits another ad event.
// The payout therefore comes with Finish, not with the press. Days pass by moving engine::Clock.
class GemVideo : public HeroesTest {};

TEST_F(GemVideo, WithTheLimitAt30The31stVideoPlaysAndThe32ndShowsTheFailurePanel) {
    Open();  // "daily_reward_limit" at its default, 30
    // A stored count equal to the limit still lets one more video play: 30 passes, and the 31 left
    // by that video is refused. The fixture's maxViewRewardButtonOnDay of 5 plays no part in this,
    // or the first press would already fail.
    store().SetCountViewButtonReward(30);
    screen().OnClickVideoReward();
    ASSERT_EQ(ads->shows, 1) << "the 31st";
    ads->Finish();
    EXPECT_EQ(store().GetCountViewButtonReward(), 31);
    EXPECT_FALSE(Shown(screen().panleMassageFail));

    screen().OnClickVideoReward();
    EXPECT_EQ(ads->shows, 1) << "the 32nd plays no video";
    ASSERT_TRUE(Shown(screen().panleMassageFail));
    // One failure panel serves two refusals, so the right message must be on and the other one
    // off.
    EXPECT_TRUE(screen().noMoreVideos->activeSelf());
    EXPECT_FALSE(screen().noMoreHeroes->activeSelf());
    screen().ClosePanelFail();
    EXPECT_FALSE(Shown(screen().panleMassageFail));

    // "No more gem videos today": the next day they play again, and count from 1.
    engine::Clock::Advance(86400);
    // The stored 31 belongs to yesterday and reads as 0 now, so finishing this video stores 1
    // rather than 32.
    screen().OnClickVideoReward();
    ASSERT_EQ(ads->shows, 2) << "a new day's first video";
    ads->Finish();
    EXPECT_EQ(store().GetCountViewButtonReward(), 1);
    EXPECT_FALSE(Shown(screen().panleMassageFail));
}

TEST_F(GemVideo, TheDaysCountStartsAgainAtMidnightNotTwentyFourHoursLater) {
    Open();
    // The clock is set before the count is stored, because the count is kept together with the day
    // it was stored on.
    engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T23:50:00"));
    store().SetCountViewButtonReward(31);
    EXPECT_EQ(store().GetCountViewButtonReward(), 31);
    engine::Clock::Advance(9 * 60);  // 23:59
    EXPECT_EQ(store().GetCountViewButtonReward(), 31) << "still today";
    engine::Clock::Advance(2 * 60);  // 00:01 the next day
    EXPECT_EQ(store().GetCountViewButtonReward(), 0);
    // Reading the setting directly shows that the getter wrote the reset back; had it only hidden
    // the old count, 31 would still be here.
    EXPECT_EQ(engine::SettingsStore::GetInt(keys::COUNT_VIEWBUTTON_REWARD), 0) << "stored so";

    // An older profile's count, stored without its day, is from an earlier day.
    engine::SettingsStore::DeleteKey(keys::COUNT_VIEWBUTTON_REWARD_DAY);
    // Writing the setting directly leaves the day key missing, which going through
    // SetCountViewButtonReward would not.
    engine::SettingsStore::SetInt(keys::COUNT_VIEWBUTTON_REWARD, 31);
    EXPECT_EQ(store().GetCountViewButtonReward(), 0);
}

TEST_F(GemVideo, EachVideoPaysGemRewardAndReportsWhatItGave) {
    Open();
    // No balance is -1, so the checks in the loop fail if the callback is never called.
    int homeBalance = -1;
    HeroesScreenController::showHomeDiamond = [&](int gems) { homeBalance = gems; };
    engine::GameObject& counter = Make("GemCounter");
    CoinFly& fly = BuildCoinFly(engine::GameObject::Find("Canvas")->transform(), counter);
    // Starting from 10 keeps the balance apart from the gems earned by videos: 40 against 30 after
    // the first video, 70 against 60 after the second.
    store().SetGem(10);
    for (int video = 1; video <= 2; ++video) {
        screen().OnClickVideoReward();
        ads->Finish();
        EXPECT_EQ(store().GetDiamond(), 10 + 30 * video);
        EXPECT_EQ(store().GetWatchAdsGem(), 30 * video);
        EXPECT_EQ(screen().diamondText->text, std::to_string(10 + 30 * video));
        EXPECT_EQ(homeBalance, 10 + 30 * video);
    }
    EXPECT_EQ(screen().gemAds, 60);
    auto flying = [&fly] {
        int shown = 0;
        for (auto& icon : fly.listCoin) shown += icon && icon->activeSelf();
        return shown;
    };
    EXPECT_EQ(flying(), 0);
    StepSeconds(0.15);
    EXPECT_GT(flying(), 0) << "gems fly 0.1 s after each payout";
    auto reports = Events("watch_rewarded_ads");
    ASSERT_EQ(reports.size(), 2u);
    for (const auto& report : reports) {
        EXPECT_EQ(report["params"]["purpose"], "watchGem");
        // Each report carries its own video's 30 gems, not the running total of 60 held in gemAds.
        EXPECT_EQ(report["params"]["gems"], 30) << "the gems of that video";
        EXPECT_EQ(report["params"]["has_video"], "True");
    }
}

TEST_F(GemVideo, TheOfferedVideoIsNotCountedAndAFailedLoadIsReported) {
    Open();
    // At 31 the ordinary video button would be refused, so a video that plays below shows that the
    // offer skips the limit.
    store().SetCountViewButtonReward(31);
    // A failed ASSERT_NE leaves only this lambda, not the test that called it.
    auto press = [](const char* path) {
        engine::GameObject* found = engine::GameObject::Find(path);
        ASSERT_NE(found, nullptr) << path;
        found->GetComponent<engine::Button>()->Press();
    };
    press("Canvas/panleShop/ShowSuggestWatchAds");
    ASSERT_TRUE(Shown(screen().suggestWatchAdsPanel));
    press("Canvas/panleShop/suggestWatchAdsPanel/Box/OnClickYesSuggestReward");
    EXPECT_FALSE(Shown(screen().suggestWatchAdsPanel));
    ASSERT_EQ(ads->shows, 1) << "the offer is not capped";
    ads->Finish();
    EXPECT_EQ(store().GetDiamond(), 30);
    EXPECT_EQ(store().GetCountViewButtonReward(), 31);
    EXPECT_EQ(Events("watch_rewarded_ads").back()["params"]["gems"], 30);

    // With the count back at 0 the daily limit cannot be what stops the payout; only the failed
    // load can.
    store().SetCountViewButtonReward(0);
    ads->loaded = false;
    screen().OnClickVideoReward();
    ads->Emit(engine::AdEvent::FailedToLoad);
    EXPECT_EQ(store().GetDiamond(), 30);
    auto last = Events("watch_rewarded_ads").back();
    EXPECT_EQ(last["params"]["has_video"], "False");
    // The report still names the 30 gems on offer although none were paid; has_video tells the two
    // outcomes apart.
    EXPECT_EQ(last["params"]["gems"], 30);
}

}  // namespace
}  // namespace leverleap::testing

// The offline reward: what each claim credits and reports, the multiplier's picture, the
// video allowance over 24 hours, the calendar that follows a claim, and a panel that pays
// what the store holds at the claim.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/Services.h"
#include "game/home/MainController.h"
#include "game/profile/StoredKeys.h"
#include "game/rewards/RewardPanelsPrefab.h"
#include "game/rewards/RewardsFixture.h"
#include "testscenes/RewardPanelsTestScene.h"

namespace leverleap::testing {
namespace {

// An advertising SDK with a video always ready that plays to its end when shown.
class FinishingAds : public engine::RewardedVideoService {
public:
    int shows = 0;
    void Initialize(const std::string&) override {}
    void SetListener(std::function<void(engine::AdEvent)> listener) override {
        // Holds one listener: a later registration replaces the earlier one, and Show reports to
        // whichever is set when it is called.
        m_listener = std::move(listener);
    }
    void LoadAd(const std::string&) override {}
    bool IsLoaded() const override { return true; }
    // Delivers the whole course of an ad before returning, with Rewarded ahead of Closed. A test
    // can therefore check the credited gems straight after pressing the button, without stepping a
    // frame.
    void Show() override {
        ++shows;
        for (auto event : {engine::AdEvent::Opening, engine::AdEvent::Started,
                           engine::AdEvent::Rewarded, engine::AdEvent::Closed})
            if (m_listener) m_listener(event);
    }

private:
    std::function<void(engine::AdEvent)> m_listener;
};

class OfflineRewardControllerTest : public RewardsTest {
protected:
    /// The panel built and shown, with pending gems and a multiplier in the store.
    OfflineRewardController& Open(int pending, int multiplier = 1) {
        // Dereferences the store's singleton unchecked, so a test has to call Wake or RestartAt
        // before Open.
        GameDataController& store = *GameDataController::dataController;
        // The amounts go into the store before the panel is built and shown, so whatever the panel
        // reads on appearing is already there. The Step at the end gives it a frame before the
        // caller looks at it.
        store.SetOfflineRewardReward(pending);
        store.SetGemOfflineReward(multiplier);
        OfflineRewardController& offline = BuildOfflineRewardPanel(Canvas());
        offline.offlineRewardPanel->SetActive(true);
        Step();
        return offline;
    }
};

TEST_F(OfflineRewardControllerTest, EachClaimCreditsThePendingGemsTimesTheMultiplier) {
    struct Case {
        // The last two fields are credited totals: 7 pending at multiplier 3 make 7 x 3 = 21 for a
        // plain claim, and the video doubles that to 42.
        int pending, multiplier;
        const char* picture;
        int plain, video;
    } cases[] = {{720, 1, "Image/harworking/true", 720, 1440},
                 {7, 3, "Image/harworking/false", 21, 42}};
    for (const Case& c : cases) {
        for (bool video : {false, true}) {
            SCOPED_TRACE(std::to_string(c.pending) + (video ? " video" : " plain"));
            // RestartAt keeps the profile, so without this wipe the gems credited in one pass
            // would add to the balance checked in the next.
            engine::SettingsStore::DeleteAll();
            GameDataController& store = RestartAt("2026-12-23T14:05:09");
            OfflineRewardController& offline = Open(c.pending, c.multiplier);
            EXPECT_EQ(offline.normalRewardText->text, std::to_string(c.pending));
            EXPECT_EQ(offline.normalImage->sprite->name, c.picture);
            // The controller holds the multiplier times 100, so a stored 3 reads as 300 here.
            EXPECT_EQ(offline.diamondMultiple, c.multiplier * 100);
            // The video claim is called directly, so this test needs no ad service; the path from
            // the button through an ad is covered by
            // AVideoClaimDoublesTheGemsAndClosesTheVideoButton.
            if (video)
                offline.SuccessButtonVideoOfffline();
            else
                offline.btnClose->Press();
            const int credited = video ? c.video : c.plain;
            EXPECT_EQ(Diamond(), credited);
            EXPECT_EQ(store.GetOfflineRewardGem(), credited);
            EXPECT_EQ(store.GetOfflineRewardReward(), 0);
            EXPECT_TRUE(store.GetOfflineRewardIsClaimed());
            EXPECT_FALSE(Shown(offline.offlineRewardPanel.get()));
            EXPECT_EQ(offline.normalRewardText->text, "0");
            // Events returns the oldest first, so back() is this pass's report even if the log
            // still holds those of earlier passes.
            auto reports = Events("claim_offline_reward");
            ASSERT_FALSE(reports.empty());
            EXPECT_EQ(reports.back()["gems"], credited) << "the report says what was credited";
        }
    }
}

TEST_F(OfflineRewardControllerTest, VideosAreAllowedAgainTwentyFourHoursAfterTheLastOne) {
    GameDataController& store = Wake();
    // Five videos use up the allowance. With the last one only ten hours old, opening the panel
    // must leave the count at 5 and the button covered.
    engine::SettingsStore::SetInt(keys::countOffline, 5);
    store.SetDayOffline(At("2026-12-23T04:05:09"));  // ten hours ago
    OfflineRewardController& offline = Open(40);
    EXPECT_TRUE(Shown(offline.imgHideButtonVideo.get()));
    EXPECT_FALSE(offline.btnVideoOffline->interactable);
    EXPECT_EQ(engine::SettingsStore::GetInt(keys::countOffline), 5);

    // The count and the time of the last video live in the profile and survive the restart. One
    // second past 24 hours is enough for the opening panel to set the count back to 0 and uncover
    // the button.
    RestartAt("2026-12-24T04:05:10");  // a day and a second after that video
    OfflineRewardController& later = Open(40);
    EXPECT_EQ(engine::SettingsStore::GetInt(keys::countOffline), 0);
    EXPECT_FALSE(Shown(later.imgHideButtonVideo.get()));
    EXPECT_TRUE(later.btnVideoOffline->interactable);
}

TEST_F(OfflineRewardControllerTest, TheDoublingBadgeBlinksOnlyOverAVideoOnOffer) {
    // Sampled every 0.25 s over two blinks: on and off while a video is offered, never over
    // the covered button.
    auto sample = [this](OfflineRewardController& offline) {
        int on = 0, off = 0;
        // 48 samples at 0.25 s span 12 s. Each pass reads the badge before stepping, so the first
        // sample shows it as the caller left it.
        for (int i = 0; i < 48; ++i) {
            (Shown(offline.animClaimx2.get()) ? on : off) += 1;
            StepSeconds(0.25);
        }
        return std::pair{on, off};
    };
    GameDataController& store = Wake();
    engine::SettingsStore::SetInt(keys::countOffline, 5);
    store.SetDayOffline(At("2026-12-23T04:05:09"));  // the day's videos are used up
    OfflineRewardController& covered = Open(40);
    ASSERT_TRUE(Shown(covered.imgHideButtonVideo.get()));
    EXPECT_EQ(sample(covered).first, 0) << "the badge showed over the covered video button";

    RestartAt("2026-12-24T04:05:10");  // the allowance is back
    OfflineRewardController& offered = Open(40);
    ASSERT_FALSE(Shown(offered.imgHideButtonVideo.get()));
    const auto [on, off] = sample(offered);
    // More than 10 of the 48 samples in each state means over 2.5 s both shown and hidden, which
    // proves the blinking without fixing its phase.
    EXPECT_GT(on, 10);
    EXPECT_GT(off, 10);
}

TEST_F(OfflineRewardControllerTest, AVideoClaimDoublesTheGemsAndClosesTheVideoButton) {
    auto ads = std::make_unique<FinishingAds>();
    // Taken before ownership moves to Services, because the pointer is empty afterwards. The
    // reference is good only while Services keeps this object.
    FinishingAds& sdk = *ads;
    engine::Services::SetAds(std::move(ads));
    GameDataController& store = Wake();
    MainController::CreateIfMissing(scene());
    Step();
    OfflineRewardController& offline = Open(30);
    ASSERT_TRUE(offline.btnVideoOffline->interactable);

    // Read just before the press, so that the stored claim time can be held between two clock
    // readings. The comparisons are made on ISO strings and rely on their text order being their
    // time order.
    const std::string pressedAt = engine::Clock::Now().ToIso();
    offline.btnVideoOffline->Press();
    EXPECT_EQ(sdk.shows, 1);
    // The ad runs to its end inside Press, so the claim is already complete: 30 pending gems at
    // multiplier 1, doubled by the video, make 60.
    EXPECT_EQ(Diamond(), 60);
    EXPECT_EQ(engine::SettingsStore::GetInt(keys::countOffline), 1);
    // The claim restarts the count from its own moment, read off the real clock.
    EXPECT_LE(pressedAt, store.GetDayOffline().ToIso());
    EXPECT_LE(store.GetDayOffline().ToIso(), engine::Clock::Now().ToIso());
    EXPECT_TRUE(offline.check);
    EXPECT_EQ(engine::Time::timeScale, 1);
    // One video of five used, and still the button is closed for this panel.
    EXPECT_FALSE(Shown(offline.offlineRewardPanel.get()));
    // The claim hid the panel, so it is shown again by hand to see what state the button was left
    // in.
    offline.offlineRewardPanel->SetActive(true);
    Step();
    EXPECT_TRUE(Shown(offline.imgHideButtonVideo.get()));
    EXPECT_FALSE(offline.btnVideoOffline->interactable);
    // A press on the closed button must not reach the ad service: the show count stays at 1, and
    // so does the number of ad reports below.
    offline.btnVideoOffline->Press();
    EXPECT_EQ(sdk.shows, 1);
    auto watched = Events("watch_rewarded_ads");
    ASSERT_EQ(watched.size(), 1u);
    // This event describes the ad, so its gems are 0 although 60 were credited; has_video is the
    // text "True", not a JSON boolean.
    EXPECT_EQ(watched[0], nlohmann::json::parse(
                              R"({"gems": 0, "has_video": "True", "purpose": "offlineGems"})"));
    // The badge stopped with the video claim.
    StepSeconds(3.5);
    EXPECT_FALSE(Shown(offline.animClaimx2.get()));
}

TEST_F(OfflineRewardControllerTest, TheClaimPaysWhatTheStoreHoldsAtThatMoment) {
    GameDataController& store = Wake();
    // A starting balance shows that a claim adds to it and does not replace it: 100 + 12 = 112
    // further down.
    store.AddGems(100);
    OfflineRewardController& offline = Open(30);
    EXPECT_EQ(offline.normalRewardText->text, "30");

    offline.offlineRewardPanel->SetActive(false);
    store.SetOfflineRewardReward(9);
    offline.offlineRewardPanel->SetActive(true);
    Step();
    EXPECT_EQ(offline.normalRewardText->text, "9") << "shown again: read again";

    // The panel stays open, so it last read 9 while the store now holds 12. Paying the amount on
    // the label would give 109 instead of 112.
    store.SetOfflineRewardReward(12);  // computed again after the panel last read it
    offline.btnClose->Press();
    EXPECT_EQ(Diamond(), 112);

    // A clock moved back leaves a negative amount: it takes nothing from the balance.
    store.SetOfflineRewardReward(-40);
    // The handler is called directly because the claim before it has closed the panel. The
    // negative amount is also cleared to 0, so it cannot be taken off a later reward.
    offline.OfflineRewardClaimButtonClick();
    EXPECT_EQ(Diamond(), 112);
    EXPECT_EQ(store.GetOfflineRewardReward(), 0);
}

TEST_F(OfflineRewardControllerTest, TheCalendarOpensAfterEitherClaimWhenTodaysRewardIsDue) {
    // A claimDaily of 0 means today's calendar reward is still due, and 1 that it has been taken.
    // Both kinds of claim are run with both values, since each must lead to the calendar by the
    // same rule.
    struct Case {
        bool video;
        float claimDaily;
        bool opens;
    } cases[] = {{false, 0, true}, {true, 0, true}, {false, 1, false}, {true, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.video ? "video" : "plain") + " claim_daily " +
                     std::to_string(c.claimDaily));
        engine::SettingsStore::DeleteAll();
        // The first process only leaves a profile behind; the offline reward comes from the
        // second, whose clock is ten minutes later and earns 5 gems.
        NewProcess("2026-12-23T10:00:00");
        BuildRewardPanelsTestScene(scene());
        StepSeconds(0.1);
        // Written after the first scene has run, so that nothing that scene stores can replace it.
        // NewProcess copies the settings over, and the second scene starts with this value.
        engine::SettingsStore::SetFloat(keys::claim_daily, c.claimDaily);

        NewProcess("2026-12-23T10:10:00");
        BuildRewardPanelsTestScene(scene());
        StepSeconds(0.1);
        // Both processes build the scene through its own builder, so the controllers are reached
        // by their singletons; a missing one stops the test before it is dereferenced.
        ASSERT_TRUE(OfflineRewardController::instance);
        OfflineRewardController& offline = *OfflineRewardController::instance;
        ASSERT_TRUE(Shown(offline.offlineRewardPanel.get()));
        EXPECT_EQ(offline.normalRewardText->text, "5");
        DailyRewardController& calendar = *DailyRewardController::instance;
        EXPECT_FALSE(Shown(calendar.dailyRewardPanel.get())) << "the offline reward comes first";

        if (c.video)
            offline.SuccessButtonVideoOfffline();
        else
            offline.btnClose->Press();
        // No frame is stepped between the claim and this check, so the calendar has to open within
        // the claim itself.
        EXPECT_EQ(Shown(calendar.dailyRewardPanel.get()), c.opens);
        EXPECT_EQ(Diamond(), c.video ? 10 : 5);
    }
}

}  // namespace
}  // namespace leverleap::testing

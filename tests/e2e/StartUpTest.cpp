// What a start of the game brings: a new player's first level with its tutorial, and the gems
// that piled up while the game was away.

#include <algorithm>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "game/profile/StoredKeys.h"

namespace leverleap::testing {
namespace {

using nlohmann::json;

using StartUpTest = PlayerTest;

TEST_F(StartUpTest, ANewPlayerIsTaughtTheFirstLevelAndThenPlaysFreely) {
    PlayerRun run(profile());
    const double level = run.StartFromHome();
    run.Look(level + 0.5, "arrived");
    // The bot follows the prompts: hold, let go, the hint button, hold, let go; then it plays
    // the second level as anyone would.
    const std::vector<double> presses = run.Bot("1-2", level);
    const size_t tutorialPresses = 5;
    ASSERT_GT(presses.size(), tutorialPresses);
    const struct {
        size_t press;
        std::vector<const char*> shown;  // under Canvas/TutorialHint/panelHint
    } prompts[] = {
        {0, {"imgTouch"}}, {1, {"imgDontTouch"}}, {2, {"arrowHint", "arrowHint/btnHint"}},
        {3, {"imgTouch"}}, {4, {"imgDontTouch"}},
    };
    for (const auto& prompt : prompts)
        run.Look(presses[prompt.press], "prompt" + std::to_string(prompt.press));
    for (size_t press = tutorialPresses; press < presses.size(); ++press)
        run.Look(presses[press], "free" + std::to_string(press));
    ASSERT_TRUE(run.Run(presses.back() + 8, kFirstStart));

    const json& arrived = run.Seen("arrived");
    EXPECT_TRUE(Shown(arrived, "Map/Level1"));
    EXPECT_TRUE(Shown(arrived, "Canvas/TutorialHint/panleTut1")) << "wait for the arrow";
    EXPECT_EQ(StoreInt(arrived, keys::NEW_PLAYER), 0);
    for (const auto& prompt : prompts) {
        SCOPED_TRACE("press " + std::to_string(prompt.press));
        const json& seen = run.Seen("prompt" + std::to_string(prompt.press));
        EXPECT_EQ(seen["store"].value(keys::Wave, 1), 1);
        for (const char* shown : prompt.shown)
            EXPECT_TRUE(Shown(seen, std::string("Canvas/TutorialHint/panelHint/") + shown))
                << shown;
    }
    EXPECT_EQ(StoreInt(run.Seen("prompt0"), keys::NEW_PLAYER), 1) << "the arrow stopped for him";
    for (size_t press = tutorialPresses; press < presses.size(); ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        const json& seen = run.Seen("free" + std::to_string(press));
        EXPECT_TRUE(Shown(seen, "Map/Level2"));
        EXPECT_FALSE(Shown(seen, "Canvas/TutorialHint/panleTut1"));
        EXPECT_FALSE(Shown(seen, "Canvas/TutorialHint/panelHint")) << "no more teaching";
        EXPECT_EQ(StoreInt(seen, keys::hint_tutorial), 1);
    }
    const json& end = run.Seen("end");
    EXPECT_EQ(StoreInt(end, keys::Wave), 3);
    EXPECT_EQ(StoreInt(end, keys::Level), 3);

    // The hint is on at every start and landing and the tutorial's hint button is pressed
    // once, but no video is ever shown for it: none is reported as watched.
    const auto analytics = run.Analytics();
    EXPECT_TRUE(SentInOrder(analytics, {
                                           {"start_level", {{"level", 1}, {kHero, kDefaultHero}}},
                                           {"level_up", {{"level", 2}, {"die_count", 0}}},
                                           {"level_finished", {{"level", 1}, {"pass", "True"}}},
                                           {"start_level", {{"level", 2}}},
                                           {"level_up", {{"level", 3}, {"die_count", 0}}},
                                           {"level_finished", {{"level", 2}, {"pass", "True"}}},
                                       }));
    EXPECT_EQ(CountSent(analytics, {"watch_rewarded_ads", {{"purpose", "hint"}}}), 0);
    for (int reached : {2, 3}) {
        const auto report = std::find_if(analytics.cbegin(), analytics.cend(), [&](const json& e) {
            return e["event"] == "level_up" && e["params"]["level"] == reached;
        });
        ASSERT_NE(report, analytics.cend());
        EXPECT_GT((*report)["params"]["hint_count"].get<int>(), 0)
            << "level " << reached - 1 << ": the hints applied are still counted";
    }
}

TEST_F(StartUpTest, GemsPileUpWhileTheGameIsAwayAndWaitForTheNextStart) {
    const struct {
        const char* name;
        const char* leave;  // the application event that ends the first start
        long away;          // seconds until the next start
        int gems;           // one a full two minutes
    } cases[] = {
        {"sent to the background", "pause", 600, 5},
        {"closed", "quit", 1800, 15},
        {"back within two minutes", "pause", 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir own;
        const std::string player = own / "profile";
        // The first start: the tutorial level won, and the game left while the next loads.
        PlayerRun first(player);
        first.Bot("1", first.StartFromHome());
        first.App(18.5, c.leave);
        ASSERT_TRUE(first.Run(19, kFirstStart));
        // Counted from when the game was left.
        ExpectOfflineClockAt(first.Seen("end"), kFirstStart, 18.5);
        const std::string left = first.Seen("end")["store"].value(keys::OfflineRewardOldDay, "");

        PlayerRun next(player);
        next.Look(0.5, "start");
        if (c.gems) next.Click(1.0, "btnClose");
        next.Look(1.5, "claimed");
        ASSERT_TRUE(next.Run(2, ClockPlus(left, c.away)));

        const json& start = next.Seen("start");
        EXPECT_EQ(start["scene"], "MainScreen");
        EXPECT_EQ(StoreInt(start, keys::OfflineRewardReward), c.gems);
        EXPECT_EQ(Shown(start, "Canvas/offlineRewardPanel"), c.gems > 0);
        EXPECT_EQ(Shown(start, "Canvas/DailyRewardController/dailyRewardPanel"), c.gems == 0)
            << "the gems come first, the day's calendar after them";

        const json& claimed = next.Seen("claimed");
        EXPECT_FALSE(Shown(claimed, "Canvas/offlineRewardPanel"));
        EXPECT_TRUE(Shown(claimed, "Canvas/DailyRewardController/dailyRewardPanel"));
        EXPECT_EQ(StoreInt(claimed, keys::DIAMOND) - StoreInt(start, keys::DIAMOND), c.gems);
        EXPECT_EQ(StoreInt(claimed, keys::OFFLINE_REWARD_GEM), c.gems);
        EXPECT_EQ(StoreInt(claimed, keys::OfflineRewardReward), 0);
        EXPECT_EQ(StoreInt(claimed, keys::Wave), 2) << "the progress is kept";

        const auto analytics = next.Analytics();
        if (c.gems) {
            EXPECT_TRUE(SentInOrder(
                analytics, {{"claim_offline_reward", {{"gems", c.gems}, {"seconds", c.away}}}}));
            EXPECT_EQ(next.UserProperty("offline_reward_gems"), std::to_string(c.gems));
        }
        EXPECT_EQ(CountSent(analytics, {"claim_offline_reward"}), c.gems ? 1 : 0);
    }
}

TEST_F(StartUpTest, TheTuningValuesOfTheLastFetchRuleTheNextStartFromItsFirstFrame) {
    // The first start fetches the server's values; the game is sent away two seconds in.
    TempDir server;
    const std::string values =
        server.Write("server.json",
                     R"({"offline_reward_gems_per_block": 3, "offline_reward_video_limited": 0})");
    PlayerRun first(profile());
    first.Click(0.5, "DailyRewardExitButtonClick");
    first.App(2.0, "pause");
    ASSERT_TRUE(first.Run(2.5, kFirstStart, "--remote-config '" + values + "'"));
    const json& fetched = first.Seen("end");
    EXPECT_EQ(fetched["remoteConfig"]["offline_reward_gems_per_block"]["value"], 3);
    const std::string left = fetched["store"].value(keys::OfflineRewardOldDay, "");

    // Ten minutes later, with no server to fetch from: five blocks of three gems, and no
    // video to double them.
    PlayerRun next(profile());
    next.Look(0.05, "start");
    ASSERT_TRUE(next.Run(0.5, ClockPlus(left, 600)));
    const json& start = next.Seen("start");
    EXPECT_EQ(StoreInt(start, keys::OfflineRewardReward), 15);
    EXPECT_TRUE(Shown(start, "Canvas/offlineRewardPanel"));
    EXPECT_TRUE(Shown(start, "Canvas/offlineRewardPanel/Window/btnVideoOffline/imgHideButtonVideo"))
        << "the video is covered from the first frame";
    EXPECT_EQ(start["remoteConfig"]["offline_reward_video_limited"]["value"], 0);
    EXPECT_EQ(start["remoteConfig"]["offline_reward_video_limited"]["source"], "remote");
}

}  // namespace
}  // namespace leverleap::testing

// The event senders as the analytics service and the social network receive them.

#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "game/services/LogEventFireBase.h"
#include "game/services/ServicesFixture.h"

namespace leverleap::testing {
namespace {

using nlohmann::json;

// Calls the static senders of LogEventFireBase and reads back what reached the analytics, social
// and sdk sinks of the event log. The senders work without a component in the scene; adding one
// starts the social SDK, which answers a frame later, so the tests that depend on that answer step
// a frame first.
class LogEventFireBaseTest : public ServicesTest {};

TEST_F(LogEventFireBaseTest, ALevelCompletedReachesBothSinksWithTheirTypes) {
    LogEventFireBase::LogLevelUp(5, 2, 1, 1);
    LogEventFireBase::LogLevelFinished(4, 20, true);
    auto analytics = Events("analytics");
    auto social = Events("social");
    ASSERT_EQ(analytics.size(), 2u);
    ASSERT_EQ(social.size(), 2u);
    EXPECT_EQ(analytics[0]["event"], "level_up");
    EXPECT_EQ(analytics[0]["params"],
              json::parse(R"({"level": 5, "die_count": 2, "revive_count": 1, "hint_count": 1})"));
    EXPECT_EQ(social[0]["params"], analytics[0]["params"]);
    // The same flag goes out as the text "True" to analytics and as a JSON boolean to the social
    // network, so the two sinks are checked apart. The key chracter_id is spelt as it is sent,
    // here and in start_level, while player_death uses character_id.
    EXPECT_EQ(analytics[1]["params"],
              json::parse(R"({"level": 4, "chracter_id": 20, "pass": "True"})"));
    EXPECT_EQ(social[1]["params"], json::parse(R"({"level": 4, "chracter_id": 20, "pass": true})"));
}

TEST_F(LogEventFireBaseTest, EachSenderNamesItsEventAndParametersInOrder) {
    struct Case {
        // The lambdas in the table capture nothing, so each converts to this plain function
        // pointer.
        void (*send)();
        const char* event;
        const char* params;
    };
    // The 5000000000 seconds of the offline reward do not fit in 32 bits, so a narrower type on
    // the way to the log would change the number. The second argument of LogOpenCharacter, 300,
    // does not appear among the logged parameters.
    const Case cases[] = {
        {[] { LogEventFireBase::LogStartLevel(3, 7); }, "start_level",
         R"({"level":3,"chracter_id":7})"},
        {[] { LogEventFireBase::LogStartPlaying(7); }, "start_playing",
         R"({"selected_character_id":7})"},
        {[] { LogEventFireBase::LogPlayerDeath(2, 1, 7); }, "player_death",
         R"({"lever_index":2,"level":1,"character_id":7})"},
        {[] { LogEventFireBase::LogWatchRewardAds("hint", 0, true); }, "watch_rewarded_ads",
         R"({"gems":0,"has_video":"True","purpose":"hint"})"},
        {[] { LogEventFireBase::LogFinishAchievement("Win levels", 5, 10); }, "finish_achievement",
         R"({"achievement_title":"Win levels","gems":5,"quantity":10})"},
        {[] { LogEventFireBase::LogDailyReward("hero", 3, "Ninja", 0); }, "claim_daily_reward",
         R"({"bounty_type":"hero","day":3,"character_name":"Ninja","gems":0})"},
        {[] { LogEventFireBase::LogOfflineReward(720, int64_t{5000000000}); },
         "claim_offline_reward", R"({"gems":720,"seconds":5000000000})"},
        {[] { LogEventFireBase::LogOpenCharacter(6, 300); }, "open_random_character",
         R"({"character_id":6})"},
        {[] { LogEventFireBase::LogButtonClick("Tab To Play", "MainHome"); }, "button_click",
         R"({"button_name":"Tab To Play","screen_name":"MainHome"})"},
    };
    for (const Case& c : cases) {
        c.send();
        auto raw = RawLines();
        // The size is checked because size() - 2 is unsigned and would wrap on a shorter log.
        ASSERT_GE(raw.size(), 2u);
        std::string line = raw[raw.size() - 2];  // the analytics line; the social one follows
        // Readers of the log see the parameters in the order they were attached.
        EXPECT_NE(line.find("\"sink\":\"analytics\",\"event\":\"" + std::string(c.event) +
                            "\",\"params\":" + c.params),
                  std::string::npos)
            << line;
        // nlohmann::json keeps object keys sorted, so this comparison says nothing about their
        // order; the text search above covers that.
        EXPECT_EQ(Events("analytics").back()["params"], json::parse(c.params)) << c.event;
    }
}

TEST_F(LogEventFireBaseTest, QuitGameReachesTheSocialLogOnlyOnceItsSdkHasStarted) {
    Make("Analytics").AddComponent<LogEventFireBase>();
    // Sent before the frame in which the SDK answers, so it goes to analytics alone.
    LogEventFireBase::LogQuitGameSession(3, 0);
    EXPECT_EQ(Events("social").size(), 0u) << "the SDK answers its start-up on the next frame";
    Step();
    LogEventFireBase::LogQuitGameSession(1, 1);
    auto social = Events("social");
    ASSERT_EQ(social.size(), 1u);
    EXPECT_EQ(social[0]["params"], json::parse(R"({"die_count": 1, "revive_count": 1})"));
    // Analytics has both calls and the social log only the second: the early one was dropped
    // there, not held back until the SDK was ready.
    EXPECT_EQ(Events("analytics").size(), 2u);

    auto sdk = Events("sdk");
    ASSERT_EQ(sdk.size(), 2u);
    EXPECT_EQ(sdk[0]["call"], "Init");
    EXPECT_EQ(sdk[1]["call"], "ActivateApp");
}

TEST_F(LogEventFireBaseTest, ASecondStartOnlyReportsActivationAndHidingFreezesTheGame) {
    auto social = std::make_unique<engine::LocalSocialNetwork>();
    // Kept before the pointer is moved into Services, because SimulateHide is called on the
    // concrete type further down.
    engine::LocalSocialNetwork& sdk = *social;
    engine::Services::SetSocial(std::move(social));
    Make("First").AddComponent<LogEventFireBase>();
    Step();
    Make("Second").AddComponent<LogEventFireBase>();
    Step();
    auto calls = Events("sdk");
    // The first component logs Init and ActivateApp, and the second finds the SDK running and adds
    // only ActivateApp: 2 + 1 = 3.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2]["call"], "ActivateApp");

    // The argument tells whether the game is visible: false freezes time at scale 0, and true sets
    // it back to 1.
    sdk.SimulateHide(false);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    sdk.SimulateHide(true);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(LogEventFireBaseTest, AFailedStartIsAnError) {
    ExpectErrors();
    // The network built with false fails its start-up. It has to be in place before the component
    // is added, since that is what starts the SDK, and the error is logged by the end of the next
    // frame.
    engine::Services::SetSocial(std::make_unique<engine::LocalSocialNetwork>(false));
    Make("Analytics").AddComponent<LogEventFireBase>();
    Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Couldn't initialize"));
}

}  // namespace
}  // namespace leverleap::testing

// The outside services the home scene starts: attribution, crash reporting and push
// messages, the social network's actions.

#include "engine/core/Resources.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "game/profile/StoredKeys.h"
#include "game/services/AppflyerInit.h"
#include "game/services/CrashlyticsInit.h"
#include "game/services/FacebookManager.h"
#include "game/services/ServicesFixture.h"

namespace leverleap::testing {
namespace {

using nlohmann::json;

// Runs the start-up components one at a time in a headless scene and checks what they leave in the
// event log and the message log. A test adds a component, runs frames where an answer is awaited,
// then reads back the "sdk" entries of one service in the order they were written. The crash
// reporting and social tests first install a local service in engine::Services and keep a
// reference to it, so that the test can act as the outside side. The social tests share a derived
// fixture that also builds the manager and its text.
class ServiceStartUpTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // ServiceSettings::Load reads Services.json under this root, so it must be set before a
        // component starts or a test loads the settings itself.
        engine::Resources::SetRoot(LEVERLEAP_TEST_CONTENT_DIR);
    }
    // Keeps the log's order, so tests can check the sequence of calls by index.
    std::vector<json> Calls(const std::string& service) {
        std::vector<json> found;
        // The loop keeps the returned vector alive while it runs. An entry without a "service" key
        // yields null here, which equals no name, so it is skipped.
        for (auto& line : Events("sdk"))
            if (line["service"] == service) found.push_back(line);
        return found;
    }
};

TEST_F(ServiceStartUpTest, AttributionStartsWithItsSettingsAndKeepsTheKeyOutOfTheRecord) {
    Make("Attribution").AddComponent<AppflyerInit>();
    Step();
    auto calls = Calls("attribution");
    // An ASSERT, because the lines below index up to calls[2] and must not run on a shorter list.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0]["call"], "setAppsFlyerKey");
    EXPECT_EQ(calls[1]["args"]["appId"], "com.leverleap.game");
    EXPECT_EQ(calls[2]["call"], "initSDK");
    EXPECT_EQ(calls[2]["args"]["callbackObject"], "AttributionCallbacks");
    std::string key = ServiceSettings::Load().attributionDeveloperKey;
    ASSERT_EQ(key.size(), 22u);
    EXPECT_EQ(calls[2]["args"]["devKey"], MaskSecret(key));
    // Searches the raw text of every line, not just the attribution entries, so the key may not
    // slip out through another sink or field.
    for (const std::string& line : RawLines()) EXPECT_EQ(line.find(key), std::string::npos);
}

TEST_F(ServiceStartUpTest, AvailableServicesSubscribeToPushAndNeverLogTheToken) {
    auto service = std::make_unique<engine::LocalCrashReporting>();
    // Taken before the move: the unique_ptr changes hands but the object stays where it is, so the
    // reference remains good while the service is installed.
    engine::LocalCrashReporting& crash = *service;
    engine::Services::SetCrashReporting(std::move(service));
    std::string token;
    // The test listens for the token itself, since it has to know the value to search the logs for
    // it.
    crash.OnTokenReceived([&](const std::string& t) { token = t; });
    Make("Crash").AddComponent<CrashlyticsInit>();
    StepSeconds(0.3);  // the check's answer takes a quarter of a second
    crash.SendMessage("news@leverleap");
    // Proves that a token was really handed out before its absence from both logs is checked.
    ASSERT_EQ(token.size(), 32u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Received a registration token"));
    EXPECT_FALSE(log.Contains(token));
    for (const std::string& line : RawLines()) EXPECT_EQ(line.find(token), std::string::npos);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Debug, "Received a new message from: news@leverleap"));
}

TEST_F(ServiceStartUpTest, UnavailableServicesAreAnErrorAndNothingIsSubscribed) {
    ExpectErrors();
    auto service =
        std::make_unique<engine::LocalCrashReporting>(engine::DependencyStatus::UnavailableMissing);
    engine::LocalCrashReporting& crash = *service;
    engine::Services::SetCrashReporting(std::move(service));
    Make("Crash").AddComponent<CrashlyticsInit>();
    StepSeconds(0.3);
    crash.SendMessage("news@leverleap");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UnavailableMissing"));
    // The token line and the message line both begin with "Received", so this one search rules out
    // both subscriptions, even though a message was sent after the failed check.
    EXPECT_FALSE(log.Contains("Received"));
}

class FacebookManagerTest : public ServiceStartUpTest {
protected:
    // Each call installs a new service in place of the last, so use the reference from the latest
    // call.
    engine::LocalSocialNetwork& UseSocial() {
        auto social = std::make_unique<engine::LocalSocialNetwork>();
        engine::LocalSocialNetwork& ref = *social;
        engine::Services::SetSocial(std::move(social));
        return ref;
    }
    // The text starts as "before", so a test can tell an answer that left it alone from one that
    // wrote a list.
    FacebookManager& MakeManager() {
        auto& manager = Make("Social").AddComponent<FacebookManager>();
        manager.FriendsText = &Make("FriendsText").AddComponent<engine::Text>();
        manager.FriendsText->text = "before";
        return manager;
    }
};

TEST_F(FacebookManagerTest, TheFriendsWhoPlayAreRankedWithThePlayerOneALine) {
    // The player's own line is ranked by this stored level, not by anything in the answer.
    engine::SettingsStore::SetInt(keys::Level, 5);
    std::string many = R"({"data": [)";
    for (int i = 1; i <= 9; ++i)
        many += std::string(i > 1 ? "," : "") + R"({"name": "F)" + std::to_string(i) +
                R"(", "score": )" + std::to_string(20 - i) + "}";
    many += "]}";
    struct Case {
        std::string answer;
        const char* text;
        // Whether the noFriendsYet object should end up active. Only the empty friends list
        // expects it; an error or unreadable answer is not taken as having no friends.
        bool noFriends;
    };
    const Case cases[] = {
        {R"({"data": [{"name": "A", "id": "1", "score": 12}, {"name": "B", "id": "2", "score": 3}]})",
         "1.  A  —  level 12\n2.  You  —  level 5\n3.  B  —  level 3", false},
        // The player goes ahead of a friend at the same level; no score reads as 0.
        {R"({"data": [{"name": "Kim", "score": 5}, {"name": "Lee"}]})",
         "1.  You  —  level 5\n2.  Kim  —  level 5\n3.  Lee  —  level 0", false},
        // Seven lines at most: the best, and the player's own place below them.
        {many,
         "1.  F1  —  level 19\n2.  F2  —  level 18\n3.  F3  —  level 17\n4.  F4  —  level "
         "16\n5.  F5  —  level 15\n6.  F6  —  level 14\n…\n10.  You  —  level 5",
         false},
        // Names are shown as they come, markup and all.
        {R"({"data": [{"name": "<b>Zed</b>", "score": 9}]})",
         "1.  <b>Zed</b>  —  level 9\n2.  You  —  level 5", false},
        {R"({"data": []})", "1.  You  —  level 5", true},
        {R"({"error": "no session"})", "before", false},
        {R"(not json)", "before", false},
    };
    // Every case gets its own service, manager, text and noFriendsYet object, so a "before" in the
    // last two rows cannot come from an earlier answer.
    for (const Case& c : cases) {
        engine::LocalSocialNetwork& social = UseSocial();
        social.friendsAnswer = c.answer;
        FacebookManager& manager = MakeManager();
        engine::GameObject& none = Make("noFriendsYet");
        none.SetActive(false);
        manager.noFriendsYet = none;
        manager.GetFriendsPlayingThisGame();
        Step();
        EXPECT_EQ(manager.FriendsText->text, c.text) << c.answer;
        EXPECT_EQ(none.activeSelf(), c.noFriends) << c.answer;
    }
}

TEST_F(FacebookManagerTest, TheButtonsCallTheSdkWithTheGamesTexts) {
    UseSocial();
    FacebookManager& manager = MakeManager();
    manager.FacebookLogin();
    manager.FacebookShare();
    manager.FacebookGameRequest();
    manager.FacebookInvite();
    manager.FacebookLogout();
    auto calls = Calls("social");
    // No frame has run, so the ActivateApp entry that follows Init once the scene steps is not in
    // this list. The buttons therefore sit at indexes 1 to 5.
    ASSERT_EQ(calls.size(), 6u);  // the start-up, then the five
    EXPECT_EQ(calls[1]["args"]["permissions"],
              json::parse(R"(["public_profile", "email", "user_friends"])"));
    EXPECT_EQ(calls[2]["args"], json::parse(R"({"link": "https://leverleap.example/play",
        "title": "Check it out!", "description": "Good programming tutorials lol!",
        "picture": "https://leverleap.example/share.png"})"));
    EXPECT_EQ(calls[3]["args"]["message"], "Hey! Come and play this awesome game!");
    EXPECT_EQ(calls[3]["args"]["title"], "Lever Leap");
    EXPECT_EQ(calls[4]["args"]["link"], "https://leverleap.example/store");
    EXPECT_EQ(calls[5]["call"], "LogOut");
}

// Both managers work with the one service installed at the top. The first gives Init and
// ActivateApp, the second just ActivateApp, which makes three entries; a repeated Init would make
// four.
TEST_F(FacebookManagerTest, ASecondHomeSceneOnlyReportsTheActivation) {
    UseSocial();
    MakeManager();
    Step();
    MakeManager();
    Step();
    auto calls = Calls("social");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0]["call"], "Init");
    EXPECT_EQ(calls[1]["call"], "ActivateApp");
    EXPECT_EQ(calls[2]["call"], "ActivateApp");
}

}  // namespace
}  // namespace leverleap::testing

// User properties read the stored totals; the analytics counters live in the profile.

#include <fstream>

#include "engine/services/EventLog.h"
#include "game/profile/ProgressFixture.h"
#include "game/profile/StoredKeys.h"
#include "game/services/DataPrefebLogEnvent.h"
#include "game/services/UserProperties.h"

namespace leverleap::testing {
namespace {

// Checks what the game reports about the player and where its counters are kept. The property
// tests change the progress store, call the static UserProperties reporters, and compare the
// "name=value" lines that reach the event log, in order. The last test takes the analytics
// counters through a scene change and finds them again in the settings store.
class UserPropertiesTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        std::string error;
        ASSERT_TRUE(engine::EventLog::Open(logDir / "events.ndjson", error)) << error;
    }
    // "name=value" for every user property the log holds, in order.
    std::vector<std::string> Properties() {
        std::vector<std::string> found;
        // Flushed first, because the file is read through a separate stream and would lack lines
        // still held in a buffer.
        engine::EventLog::Flush();
        std::ifstream in(logDir / "events.ndjson");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            // Entries of other kinds are passed over. get<std::string> throws if a value was
            // logged as a number, so reading it this way also checks that values are reported as
            // text.
            if (json.contains("user_property"))
                found.push_back(json["user_property"].get<std::string>() + "=" +
                                json["value"].get<std::string>());
        }
        return found;
    }
    TempDir logDir;
};

// The total is 3 + 4 + 20 = 27 at the first report. The 50 video gems are reported without a total
// and are not added, so the offline reward brings it to 27 + 5 = 32, not 82.
TEST_F(UserPropertiesTest, GemTotalsComeBeforeTheirOwnAndVideoGemsStayApart) {
    GameDataController& store = Wake();
    store.SetInGameGem(3);
    store.SetQuestGem(4);
    store.SetDailyLoginGem(20);
    UserProperties::SetDailyLoginGem();
    store.SetWatchAdsGem(50);
    UserProperties::SetWatchAdsGem();
    store.SetOfflineRewardGem(5);
    UserProperties::SetOfflineRewardGem();
    EXPECT_EQ(Properties(), (std::vector<std::string>{"collected_gems=27", "daily_login_gems=20",
                                                      "watch_ads_gems=50", "collected_gems=32",
                                                      "offline_reward_gems=5"}));
}

TEST_F(UserPropertiesTest, DeathsLevelsAndHeroesAreReportedAsText) {
    GameDataController& store = Wake();
    // This setter adds to the stored count instead of overwriting it, so two calls with 1 are
    // reported as 2.
    store.SetDieCount(1);
    store.SetDieCount(1);
    UserProperties::SetDieCount();
    UserProperties::SetLevelNow(12);
    UserProperties::SetCollectedCharacters();
    EXPECT_EQ(Properties(),
              (std::vector<std::string>{
                  "die_count=2", "level=12",
                  "collected_characters=" + std::to_string(store.GetCollectedCharacter())}));
}

TEST_F(UserPropertiesTest, WithoutAProgressStoreNothingIsReported) {
    // No Wake here, so there is no store to read the deaths from: this call warns and writes
    // nothing. The level comes in as an argument and is still reported.
    UserProperties::SetDieCount();
    UserProperties::SetLevelNow(3);
    EXPECT_EQ(Properties(), (std::vector<std::string>{"level=3"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no progress store"));
}

TEST_F(UserPropertiesTest, TheAnalyticsCountersOutliveTheSceneThatCounted) {
    engine::SceneManager::RegisterBuilder("Level", [](engine::Scene& s) {
        s.CreateObject("Counters").AddComponent<DataPrefebLogEnvent>();
    });
    engine::SceneManager::LoadSceneNow("Level");
    DataPrefebLogEnvent& first = *DataPrefebLogEnvent::instance;
    // A Ref turns false once its component is destroyed, which a plain reference cannot show.
    // After the reload, first must not be used any more.
    engine::Ref<DataPrefebLogEnvent> firstRef(first);
    // These setters store the number as given, unlike the store's SetDieCount, so the caller adds
    // the one itself: 0 + 1 = 1.
    first.SetDieSession(first.GetDieSession() + 1);
    first.SetDieCountInLevel(2);
    first.SetHintCountInLevel(1);
    first.SetReviveSession(4);
    first.SetReviveCountInLevel(1);
    engine::SceneManager::LoadScene("Level");
    // LoadScene is carried out by the next frame, unlike LoadSceneNow above, so instance may be
    // read again only after this step.
    Step();
    DataPrefebLogEnvent& second = *DataPrefebLogEnvent::instance;
    EXPECT_FALSE(firstRef) << "the counting component went with its scene";
    EXPECT_EQ(second.GetDieSession(), 1);
    EXPECT_EQ(second.GetDieCountInLevel(), 2);
    EXPECT_EQ(second.GetHintCountInLevel(), 1);
    EXPECT_EQ(second.GetReviveSession(), 4);
    EXPECT_EQ(second.GetReviveCountInLevel(), 1);
    // Reads the setting directly, past the component, to show that the count really lives in the
    // store.
    EXPECT_EQ(engine::SettingsStore::GetInt(keys::die_count_session), 1);
}

}  // namespace
}  // namespace leverleap::testing

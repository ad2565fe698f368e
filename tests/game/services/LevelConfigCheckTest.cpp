// A server's "level_config_player" is judged against every shipped level before a level
// plays with it: refused, with one warning naming the key, when a lever of any level would
// have no winning shot; judged once, the verdict kept in the profile.

#include <filesystem>
#include <fstream>

#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/Services.h"
#include "game/level/ShotTable.h"
#include "game/services/LevelConfigCheck.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

namespace fs = std::filesystem;

class LevelConfigCheckTest : public GamePlayTest {
protected:
    void UseServer(const std::string& json) {
        engine::Services::SetRemoteConfig(std::make_unique<engine::LocalRemoteConfig>(
            json.empty() ? "" : dir.Write("cfg.json", json), 5, 3600));
    }
    // A new launch of the game: the wrapper starts on the home screen's first frame and its
    // fetch comes back 0.25 s later.
    void Launch(const std::string& server) {
        TuloRemoteConfig::isInit = false;
        UseServer(server);
        Make("RemoteConfig").AddComponent<TuloRemoteConfig>();
        StepSeconds(engine::LocalRemoteConfig::kLatencySeconds + 0.05);
    }
    int Refusals(const std::string& value) {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.level == engine::LogLevel::Warning &&
                line.text.find("level_config_player \"" + value + "\" refused") !=
                    std::string::npos)
                ++n;
        return n;
    }
    std::string InForce() {
        return TuloRemoteConfig::GetConfig("level_config_player").StringValue();
    }
};

// "0.2,0.6" leaves every lever of the first three levels a window, and takes it from
// lever 2 of level 4: a player on level 2 would not meet the fault in play, and the value is
// refused all the same, when it is fetched. The next launch knows the verdict at once.
TEST_F(LevelConfigCheckTest, AValueThatBreaksOnlyALevelNotYetOpenedIsRefusedWhenFetched) {
    PastTheTutorial(2);
    LoadLevel();
    EXPECT_EQ(FirstLeverWithoutAWin(0.2f, 0.6f), -1) << "level 2 itself is winnable under it";

    Launch(R"({"level_config_player": "0.2,0.6"})");
    EXPECT_TRUE(LevelConfigCheck::Pending());
    EXPECT_EQ(InForce(), "0,1") << "nothing plays with a value still being judged";
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);  // a level opened meanwhile
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(game().b, 1);

    StepSeconds(LevelConfigCheck::kVerdictAfterSeconds);
    EXPECT_FALSE(LevelConfigCheck::Pending());
    EXPECT_EQ(InForce(), "0,1");
    ASSERT_EQ(Refusals("0.2,0.6"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "\"0.2,0.6\" refused: lever 2 of level 4 at 1280x720"));
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(game().b, 1) << "the default stays";

    // The next launch: no network, the kept value is restored and its verdict with it.
    Launch("");
    EXPECT_FALSE(LevelConfigCheck::Pending()) << "judged once";
    EXPECT_EQ(InForce(), "0,1");
    EXPECT_EQ(Refusals("0.2,0.6"), 1) << "one warning for the value";
}

// The shipped table holds every level at both screen shapes (check-levels holds it to the
// scenes, and every level to the default's windows), and refuses the values the tutorial's
// fault came from at the first lever.
TEST_F(LevelConfigCheckTest, TheShippedTableHoldsEveryLevelAndRefusesTheTutorialsFaults) {
    std::string error;
    const auto table = ShotTable::Load(&error);
    ASSERT_TRUE(table) << error;
    ASSERT_EQ(table->screens.size(), 2u);
    for (const ShotTableScreen& screen : table->screens)
        EXPECT_EQ(screen.levels.size(), 50u) << screen.width << "x" << screen.height;
    const std::string firstLever =
        "lever 0 of level 1 at 1280x720 has no winning shot a player can hit under it";
    EXPECT_EQ(LevelConfigCheck::Judge(*table, "1,1"), firstLever);
    EXPECT_EQ(LevelConfigCheck::Judge(*table, "0,0.7"), firstLever);
    EXPECT_EQ(LevelConfigCheck::Judge(*table, "inf,1"), "it is not two finite numbers");
    EXPECT_EQ(LevelConfigCheck::Judge(*table, "0.2,0.6"),
              "lever 2 of level 4 at 1280x720 has no winning shot a player can hit under it");
}

// A content folder whose table holds only the first levels: a value every one of them
// can be won under is in force once judged, from the verdict's moment on, and in force at
// once at the next launch. A table from other levels judges it again.
class SmallTableTest : public LevelConfigCheckTest {
protected:
    void SetUp() override {
        LevelConfigCheckTest::SetUp();
        content = UseShotTableOfTheFirst(3);
    }
    fs::path content;
};

TEST_F(SmallTableTest, AValueEveryLevelCanBeWonUnderIsInForceOnceJudged) {
    Launch(R"({"level_config_player": "0,1.0"})");
    EXPECT_EQ(InForce(), "0,1") << "being judged";
    StepSeconds(LevelConfigCheck::kVerdictAfterSeconds);
    EXPECT_EQ(InForce(), "0,1.0");
    EXPECT_EQ(Refusals("0,1.0"), 0);

    Launch("");
    EXPECT_FALSE(LevelConfigCheck::Pending());
    EXPECT_EQ(InForce(), "0,1.0") << "in force from the first read of the next launch";

    // A fetch brings another value: the one judged before plays on until its verdict.
    Launch(R"({"level_config_player": "0,1.1"})");
    EXPECT_TRUE(LevelConfigCheck::Pending());
    EXPECT_EQ(InForce(), "0,1.0");
    StepSeconds(LevelConfigCheck::kVerdictAfterSeconds);
    EXPECT_EQ(InForce(), "0,1.1");

    // An update ships other levels: the kept verdict is not theirs.
    UseShotTableOfTheFirst(2);
    Launch("");
    EXPECT_TRUE(LevelConfigCheck::Pending());
    EXPECT_EQ(InForce(), "0,1");
    StepSeconds(LevelConfigCheck::kVerdictAfterSeconds);
    EXPECT_EQ(InForce(), "0,1.1");
}

TEST_F(SmallTableTest, WithoutATableNoServerValueIsTaken) {
    for (const char* damage : {"", "{\"grid\": 3}", "{"}) {
        SCOPED_TRACE(damage);
        log.Clear();
        if (*damage)
            std::ofstream(content / "LevelShots.json") << damage;
        else
            fs::remove(content / "LevelShots.json");
        Launch(R"({"level_config_player": "0,1.0"})");
        StepSeconds(LevelConfigCheck::kVerdictAfterSeconds);
        EXPECT_EQ(InForce(), "0,1");
        EXPECT_EQ(Refusals("0,1.0"), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot be read"));
    }
}

// A value the table lets through (it knows only levels 1-3) that breaks level 4 for this
// phone is still refused there, when the level opens: the level's own check, on the
// player's screen.
TEST_F(SmallTableTest, ALevelTheTableDoesNotHoldIsCheckedWhenItOpens) {
    PastTheTutorial(4);
    Launch(R"({"level_config_player": "0.2,0.6"})");
    StepSeconds(LevelConfigCheck::kVerdictAfterSeconds);
    ASSERT_EQ(InForce(), "0.2,0.6");
    LoadLevel();
    EXPECT_FLOAT_EQ(game().a, 0);
    EXPECT_FLOAT_EQ(game().b, 1);
    EXPECT_EQ(Refusals("0.2,0.6"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "of level 4 has no winning shot"));
}

}  // namespace
}  // namespace leverleap::testing

// From a fresh profile: home, the start button, a level won, home again; the rate box shows
// only at the levels its rule names. In the test's own engine, and as a scripted run of the
// program.

#include <cstdlib>

#include "app/BotPilot.h"
#include "engine/core/Json.h"
#include "game/home/MenuScreenController.h"
#include "game/profile/StoredKeys.h"
#include "support/BotScript.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::SceneManager;
using engine::SettingsStore;

class HomeRun : public GamePlayTest {
protected:
    void StepUntil(double seconds) {
        while (runner.seconds() + 1e-9 < seconds) Step();
    }
    bool InLevel() { return SceneManager::GetActiveScene().name() == kGamePlayScreen; }
    /// Closes the day's calendar that a fresh profile is greeted with, as a player would.
    void CloseTheCalendar() {
        if (engine::GameObject* close = engine::GameObject::Find("DailyRewardExitButtonClick")) {
            auto at = engine::EventSystem::ScreenPointOf(*close);
            ASSERT_TRUE(at.has_value());
            PointerDown(*at);
            Step();
            PointerUp();
            Step();
        }
    }
    /// Taps the start button and runs until the level scene has loaded; returns when.
    double StartLevel() {
        CloseTheCalendar();
        auto at = engine::EventSystem::ScreenPointOf(Object("StartButton"));
        EXPECT_TRUE(at.has_value());
        if (!at) return runner.seconds();
        PointerDown(*at);
        Step();
        PointerUp();
        for (int frame = 0; frame < 400 && !InLevel(); ++frame) Step();
        EXPECT_TRUE(InLevel());
        return runner.seconds();
    }
    /// Plays the level with the bot's hand until it is won.
    void WinTheLevel() {
        const int level = SettingsStore::GetInt(keys::Level, 1);
        BotPilot pilot;
        for (int frame = 0; frame < 6000 && SettingsStore::GetInt(keys::Level, 1) == level;
             ++frame) {
            pilot.BeforeFrame();
            Step();
        }
        EXPECT_EQ(pilot.deaths(), 0);
    }
    /// What the level screen's home buttons do: the player is back from a level.
    void ComeHome() {
        SettingsStore::SetInt(keys::rate, 1);
        SceneManager::LoadScene(kMainScreen);
        Step();
        Step();
    }
    bool RateBoxShown() {
        MenuScreenController* home = MenuScreenController::instance.get();
        return home && home->panelRatebox && home->panelRatebox->activeInHierarchy();
    }
};

TEST_F(HomeRun, HomeStartLevelWonHomeShowsTheRateBoxAtLevelThreeOnly) {
    SceneManager::LoadSceneNow(kMainScreen);
    StepSeconds(0.5);
    EXPECT_FALSE(RateBoxShown());

    // Level 1 from home, won: the next level loads by itself.
    const double first = StartLevel();
    const int loadsBefore = SceneManager::loadCount();
    WinTheLevel();
    while (SceneManager::loadCount() == loadsBefore && runner.seconds() < first + 20) Step();
    EXPECT_EQ(SettingsStore::GetInt(keys::Level), 2);
    EXPECT_TRUE(InLevel());

    ComeHome();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), kMainScreen);
    EXPECT_FALSE(RateBoxShown()) << "level 2 is not a multiple of 3";
    EXPECT_EQ(SettingsStore::GetInt(keys::rate), 1);

    // Level 2 from home, won.
    StartLevel();
    WinTheLevel();
    ASSERT_EQ(SettingsStore::GetInt(keys::Level), 3);

    ComeHome();
    EXPECT_TRUE(RateBoxShown()) << "home at level 3";
    EXPECT_EQ(SettingsStore::GetInt(keys::rate), 0);
    // Later; home once more from the level, with no level finished between: not again.
    Object("Canvas/panelRatebox").SetActive(false);
    SceneManager::LoadScene(kGamePlayScreen);
    StepSeconds(1);
    ComeHome();
    EXPECT_FALSE(RateBoxShown());
}

// The program from a fresh profile: the first run starts at home, the start button leads into
// level 1 and it is won; the next run of the game opens at home again. The level's own home
// buttons are what set "rate"; without them a return home never offers the box.
TEST(HomeScript, AFreshProfilePlaysFromHomeIntoALevelWinsItAndComesBackHome) {
    TempDir run;
    // The level loads at 3.01 s (the click at 0.5 s, 2.5 s of leave animation); the presses
    // are level 1's, counted from then.
    const std::string script = run.Write("home.jsonl", R"({"at": 0.2, "dump": ")" +
                                                           run / "home.json" + R"("}
{"at": 0.3, "click": "DailyRewardExitButtonClick"}
{"at": 0.5, "click": "StartButton"}
{"at": 3.5, "dump": ")" + run / "level.json" + R"("}
)" + BotScript("1", 3.01));
    const std::string common = std::string(LEVERLEAP_BINARY) + " --headless --profile " +
                               run / "profile" + " --events " + run / "events.ndjson";
    ASSERT_EQ(std::system((common + " --seconds 18 --script " + script + " --dump-state " +
                           run / "won.json" + " 2> " + run / "first.txt")
                              .c_str()),
              0);
    ASSERT_EQ(std::system((common + " --seconds 1 --dump-state " + run / "again.json" + " 2> " +
                           run / "second.txt")
                              .c_str()),
              0);
    auto read = [&](const char* name) {
        auto json = engine::ReadJsonFile(run.path() / name);
        EXPECT_TRUE(json) << name;
        return json.value_or(nlohmann::json::object());
    };
    auto active = [](const nlohmann::json& dump, const std::string& path) {
        for (const auto& object : dump["objects"])
            if (object["path"] == path) return object["active"].get<bool>();
        ADD_FAILURE() << "no " << path;
        return false;
    };
    const auto home = read("home.json");
    EXPECT_EQ(home["scene"], "MainScreen") << "the game starts at home";
    EXPECT_FALSE(active(home, "Canvas/panelRatebox"));
    EXPECT_EQ(read("level.json")["scene"], "GamePlayScreen");
    const auto won = read("won.json");
    EXPECT_EQ(won["store"][keys::Level], 2);
    EXPECT_EQ(won["store"][keys::bgId], 2);
    const auto again = read("again.json");
    EXPECT_EQ(again["scene"], "MainScreen");
    EXPECT_EQ(again["store"][keys::Level], 2);
    EXPECT_FALSE(active(again, "Canvas/panelRatebox")) << "level 2, and no return from a level";
    auto events = engine::ReadTextFile(run.path() / "events.ndjson");
    ASSERT_TRUE(events);
    EXPECT_NE(events->find(R"("button_name":"Tab To Play")"), std::string::npos);
    EXPECT_NE(events->find(R"("event":"start_level")"), std::string::npos);
    EXPECT_NE(events->find(R"("event":"level_finished")"), std::string::npos);
}

}  // namespace
}  // namespace leverleap::testing

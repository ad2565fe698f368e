// Every shipped level is passable: levels 1 to 5 played through the hold button, holding
// and releasing at chosen moments; and the scripted runs of the program.

#include <cstdlib>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/ui/Text.h"
#include "game/profile/StoredKeys.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;

struct Press {
    double down;  // seconds since the start
    double up;
};

// Level 1 is the tutorial: the arrow stops at 50 degrees and the bar in the tutorial's
// window by itself; after the first landing the hint button must be pressed before the
// arrow stops again. The later presses pick the angle (the arrow freezes while held) and
// the release the mass. Two jumps for levels 1 and 2, three for levels 3 to 5.
const std::vector<Press> kLevelOne = {{2.0, 4.5}, {8.0, 10.5}};
constexpr double kHintClick = 7.5;
// From 2 on, the seconds are those of a run in which level 2 started at kLevelTwoStart;
// a press lands one frame after the step that reaches its time.
constexpr double kLevelTwoStart = 13.86;
const std::vector<Press> kPlay = {
    {16.8, 20.02},  {23.52, 26.79},                  // level 2
    {35.19, 37.36}, {40.46, 43.13}, {47.13, 49.85},  // level 3
    {58.25, 60.97}, {64.37, 67.19}, {71.39, 74.11},  // level 4
    {82.61, 85.38}, {88.78, 92.15}, {96.35, 99.12},  // level 5
};

class LevelPlay : public GamePlayTest {
protected:
    void StepUntil(double seconds) {
        while (runner.seconds() + 1e-9 < seconds) Step();
    }
    void Click(const std::string& path) { TapOn(Object(path), path); }
    /// Plays level 1 through its tutorial.
    void PlayLevelOne() {
        StepUntil(kLevelOne[0].down);
        ASSERT_NO_FATAL_FAILURE(Hold());
        StepUntil(kLevelOne[0].up);
        Release();
        StepUntil(kHintClick);
        ASSERT_NO_FATAL_FAILURE(Click("btnHint"));
        StepUntil(kLevelOne[1].down);
        ASSERT_NO_FATAL_FAILURE(Hold());
        StepUntil(kLevelOne[1].up);
        Release();
    }
};

TEST_F(LevelPlay, LevelsOneToFiveArePassedThroughTheHoldButton) {
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    ASSERT_NO_FATAL_FAILURE(PlayLevelOne());
    while (!engine::GameObject::Find("Map/Level2") && runner.seconds() < 30) Step();
    ASSERT_NE(engine::GameObject::Find("Map/Level2"), nullptr);
    const double shift = runner.seconds() - kLevelTwoStart;
    int landings = static_cast<int>(kLevelOne.size());
    for (const Press& press : kPlay) {
        StepUntil(press.down + shift);
        ASSERT_NO_FATAL_FAILURE(Hold());
        StepUntil(press.up + shift);
        Release();
        landings += 1;
    }
    StepUntil(kPlay.back().up + shift + 5.0);
    EXPECT_FALSE(log.Contains("rag doll"));
    EXPECT_EQ(SettingsStore::GetInt(keys::Level), 6);
    EXPECT_EQ(SettingsStore::GetInt(keys::Wave), 6);
    EXPECT_EQ(EventCount("level_up"), 2 * 5);  // analytics and the social network's log
    EXPECT_EQ(landings, static_cast<int>(kLevelOne.size() + kPlay.size()));
}

TEST_F(LevelPlay, TheFirstLandingOfLevelOneScoresOne) {
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    StepUntil(kLevelOne[0].down);
    Hold();
    StepUntil(kLevelOne[0].up);
    Release();
    StepSeconds(2);
    EXPECT_EQ(game().score, 1);
    auto* scoreText = Object("Canvas/scoreText").GetComponent<engine::Text>();
    ASSERT_NE(scoreText, nullptr);
    EXPECT_EQ(scoreText->text, "1");
}

// The program itself, with a script that wins level 1.
TEST(LevelScript, WinningLevelOneAdvancesTheProfileAndLoadsLevelTwo) {
    TempDir run;
    const std::string script = run.Write("win.jsonl",
                                         R"({"at": 2.0, "pointer": "down", "target": "TapButton"}
{"at": 4.5, "pointer": "up"}
{"at": 6.4, "dump": ")" + run / "mid.json" + R"("}
{"at": 7.5, "click": "btnHint"}
{"at": 8.0, "pointer": "down", "target": "TapButton"}
{"at": 10.5, "pointer": "up"}
)");
    const std::string command = std::string(LEVERLEAP_BINARY) +
                                " --headless --scene GamePlayScreen --seconds 18 --profile " +
                                run / "profile" + " --events " + run / "events.ndjson" +
                                " --script " + script + " --dump-state " + run / "dump.json" +
                                " 2> " + run / "stderr.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto mid = engine::ReadJsonFile(run / "mid.json");
    ASSERT_TRUE(mid);
    EXPECT_EQ((*mid)["game"]["score"], 1) << "the first landing scores";
    auto dump = engine::ReadJsonFile(run / "dump.json");
    ASSERT_TRUE(dump);
    const auto& store = (*dump)["store"];
    EXPECT_EQ(store[keys::Wave], 2);
    EXPECT_EQ(store[keys::Level], 2);
    EXPECT_EQ(store[keys::hint_tutorial], 1);
    bool levelTwo = false;
    for (const auto& object : (*dump)["objects"])
        if (object["path"] == "Map/Level2") levelTwo = true;
    EXPECT_TRUE(levelTwo);
    auto events = engine::ReadTextFile(run / "events.ndjson");
    ASSERT_TRUE(events);
    EXPECT_NE(events->find("\"level_up\""), std::string::npos);
    EXPECT_NE(events->find("\"level_finished\""), std::string::npos);
}

}  // namespace
}  // namespace leverleap::testing

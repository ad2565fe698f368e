// The level map: which layout a wave loads, how its units are numbered, which background a
// counter gives; and the layout reader's refusals.

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/render/Camera.h"
#include "game/home/MainController.h"
#include "game/level/InitLever.h"
#include "game/level/LevelLayout.h"
#include "game/level/MapLevel.h"
#include "game/profile/StoredKeys.h"
#include "support/GamePlayFixture.h"

namespace leverleap::testing {
namespace {

using engine::SettingsStore;

// Checks how the stored wave and background counters turn into a loaded map, and that a faulty
// layout is refused with a single readable reason. The scene tests write the counters to the
// settings store first, because the map reads them while the scene loads, then inspect the objects
// under Map and what was stored back. An out-of-range wave is corrected in the store, while a
// background counter is left as it was. The reader tests need no scene and pass parsed JSON
// straight to ReadLevelDef.
TEST_F(GamePlayTest, AWavePastTheLastLayoutPlaysTheLastAndStoresIt) {
    auto data = DataLevel::Load();
    ASSERT_TRUE(data);
    SettingsStore::SetInt(keys::Wave, data->maxLevel + 1);
    LoadLevel();
    EXPECT_EQ(SettingsStore::GetInt(keys::Wave), data->maxLevel);
    engine::GameObject& layout = Object("Map/Level" + std::to_string(data->maxLevel));
    const auto& units = layout.transform().children();
    // Guards the loop below, which would pass without checking anything if the layout had no
    // units.
    ASSERT_GE(units.size(), 3u);
    for (size_t i = 0; i < units.size(); ++i) {
        auto* init = units[i]->gameObject().GetComponent<InitLever>();
        ASSERT_TRUE(init) << units[i]->gameObject().name;
        // Units are numbered from 0 in the order of the layout's children, while idLevel carries
        // the level actually played and not the larger wave that was stored.
        EXPECT_EQ(init->idLever, static_cast<int>(i));
        EXPECT_EQ(init->idLevel, data->maxLevel);
    }
}

TEST_F(GamePlayTest, AStoredWaveBelowOnePlaysLevelOneWithAWarning) {
    // Both ends of the range are corrected in the store, but only this test looks for a warning:
    // -3 becomes 1.
    SettingsStore::SetInt(keys::Wave, -3);
    LoadLevel();
    EXPECT_TRUE(engine::GameObject::Find("Map/Level1"));
    EXPECT_EQ(SettingsStore::GetInt(keys::Wave), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stored Wave -3 is below 1"));
}

// The limits are the persistent holder's, the content the menus read too, not a copy of
// the map's own.
TEST_F(GamePlayTest, TheMapObeysTheHoldersLimits) {
    LoadLevel();
    ASSERT_TRUE(MainController::instance);
    // The first load provides the holder, which outlives the scene, so limits changed here are the
    // ones the second load must obey. They are the last level, 2, and the background bound, 5.
    MainController::instance->data = {2, 5};
    SettingsStore::SetInt(keys::Wave, 4);
    SettingsStore::SetInt(keys::bgId, 7);
    engine::SceneManager::LoadSceneNow(kGamePlayScreen);
    Step();
    // Wave 4 is cut to this holder's last level. Under the shipped bound of 24, counter 7 would
    // give index 1, so the index 0 below shows that the holder's bound was used.
    EXPECT_TRUE(engine::GameObject::Find("Map/Level2"));
    EXPECT_EQ(SettingsStore::GetInt(keys::Wave), 2);
    auto* map = Object("Map").GetComponent<MapLevel>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->id, 0) << "bgId 7 is past this holder's bound of 5: counter 1 plays";
}

TEST_F(GamePlayTest, EveryShippedWaveLoadsItsOwnLayout) {
    auto data = DataLevel::Load();
    ASSERT_TRUE(data);
    for (int wave = 1; wave <= data->maxLevel; ++wave) {
        SettingsStore::SetInt(keys::Wave, wave);
        engine::SceneManager::LoadSceneNow(kGamePlayScreen);
        Step();
        EXPECT_TRUE(engine::GameObject::Find("Map/Level" + std::to_string(wave))) << wave;
        // A wave within the limits must not be rewritten, or loading a level would move the
        // player's progress.
        EXPECT_EQ(SettingsStore::GetInt(keys::Wave), wave);
    }
}

// Counters run in blocks of six per background, as (counter - 1) / 6 in whole numbers: 6 gives 0,
// 7 gives 1, 12 gives 1, 13 gives 2 and 23 gives 3. Counter 0 also falls on index 0.
struct BgCase {
    int stored;
    int expectIndex;
};

class BackgroundTest : public GamePlayTest, public ::testing::WithParamInterface<BgCase> {};

TEST_P(BackgroundTest, TheCounterPicksTheIndex) {
    SettingsStore::SetInt(keys::bgId, GetParam().stored);
    LoadLevel();
    auto* map = Object("Map").GetComponent<MapLevel>();
    EXPECT_EQ(map->id, GetParam().expectIndex);
    // The index is only useful if the sprite follows it, so the picture on show is compared with
    // the one listed at that index.
    EXPECT_EQ(map->bg[0]->sprite.name, map->spBg[static_cast<size_t>(map->id)].name);
    EXPECT_EQ(SettingsStore::GetInt(keys::bgId), GetParam().stored);  // nothing is stored back
}

// maxIdBg is 24: a counter at or above it plays background counter 1.
INSTANTIATE_TEST_SUITE_P(Index, BackgroundTest,
                         ::testing::Values(BgCase{0, 0}, BgCase{1, 0}, BgCase{6, 0}, BgCase{7, 1},
                                           BgCase{12, 1}, BgCase{13, 2}, BgCase{23, 3},
                                           BgCase{24, 0}, BgCase{99, 0}));

// Four sets, each its own sky, scenery and grass, chosen by the index.
TEST_F(GamePlayTest, EachBackgroundIndexDressesAndPaintsItsOwnSet) {
    std::set<std::string> scenery;
    std::vector<engine::Color> skies;
    // The first counter of each block of six, so the four loads give indexes 0 to 3.
    for (int counter : {1, 7, 13, 19}) {
        SettingsStore::SetInt(keys::bgId, counter);
        LoadLevel();
        auto* map = Object("Map").GetComponent<MapLevel>();
        const BackgroundColors& colors = map->colors[static_cast<size_t>(map->id)];
        // The camera clears to the same colour as the first sky piece, and the last piece carries
        // the horizon colour.
        EXPECT_EQ(engine::Camera::main()->backgroundColor, colors.skyTop);
        EXPECT_EQ(map->sky.front()->color, colors.skyTop);
        EXPECT_EQ(map->sky.back()->color, colors.skyHorizon);
        EXPECT_EQ(map->layer1[2]->color, colors.layer1);
        EXPECT_EQ(map->grass[0]->sprite.name, map->spGrass[static_cast<size_t>(map->id)].name);
        // The three layer names are joined into one entry, so two sets may share a single sprite
        // and still count as different scenery.
        scenery.insert(map->layer0[0]->sprite.name + "/" + map->layer1[0]->sprite.name + "/" +
                       map->layer2[0]->sprite.name);
        // Each sky is compared with all earlier ones before it is added, so it never meets itself.
        for (const engine::Color& sky : skies) EXPECT_NE(sky, colors.skyTop) << counter;
        skies.push_back(colors.skyTop);
    }
    EXPECT_EQ(scenery.size(), 4u);
}

// The JSON is a std::string because some cases are joined with kTail at run time. The reason is a
// fragment searched for in the message, not the whole message.
struct BadLayout {
    std::string json;
    const char* reason;
};

class LayoutReaderTest : public ::testing::TestWithParam<BadLayout> {};

TEST_P(LayoutReaderTest, RefusesWithOneLine) {
    auto json = engine::ParseJson(GetParam().json);
    // The text must parse, so that the refusal comes from the layout reader and not from the JSON
    // parser.
    ASSERT_TRUE(json);
    std::string error;
    EXPECT_FALSE(ReadLevelDef(*json, &error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    // The message has to fit on one log line.
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

// Starts with a comma and closes the root object, so a case using it must leave its own object
// open after the last member. It supplies a valid finish and start, without which a rocks or
// hazards case would be refused for its missing finish instead.
constexpr const char* kTail = R"(, "finish": {"x": 9, "y": -1.3}, "start": {"x": -3, "y": -1}})";

// The order of checks shows in these cases and matters when adding one. Lever faults are reported
// even where the finish is absent, and a missing "first" is reported before the pivot position is
// looked at. A hazard is judged along its whole move: the box at x 2.5 moving left by 2.5 ends at
// x 0, on the first lever, and is refused although it starts clear of the hop.
INSTANTIATE_TEST_SUITE_P(
    Refusals, LayoutReaderTest,
    ::testing::Values(
        BadLayout{"[]", "not a JSON object"},
        BadLayout{R"({"levers": []})", "\"levers\" must be a list"},
        BadLayout{R"({"levers": [{"x": 0, "y": 0}]})", "marked \"first\""},
        BadLayout{R"({"levers": [{"x": "a", "y": -1.5, "first": true}]})",
                  "lever 0: \"x\" is not a number"},
        BadLayout{R"({"levers": [{"x": 0, "first": true}]})", "lever 0: \"y\" is missing"},
        BadLayout{R"({"levers": [{"x": 0, "y": -1.5, "first": 1}]})",
                  "\"first\" is not true or false"},
        BadLayout{R"({"levers": [{"x": 0, "y": -1.5, "first": true, "landWidth": 0}]})",
                  "\"landWidth\" is out of range"},
        BadLayout{R"({"levers": [{"x": 0, "y": -1.5, "first": true}]})", "\"finish\" is missing"},
        BadLayout{R"({"levers": [{"x": 0, "y": -1.5, "first": true}], "finish": {"x": 1}})",
                  "finish: \"y\" is missing"},
        // The start hop lands on the first lever's pivot at (0, -1.5) and nowhere else.
        BadLayout{R"({"levers": [{"x": 0.5, "y": -1.5, "first": true}]})",
                  "lever 0: \"x\" must be 0"},
        BadLayout{R"({"levers": [{"x": 0, "y": 0, "first": true}]})",
                  "lever 0: \"y\" must be -1.5"},
        // A later lever over the first takes the hop or strikes the hero standing there.
        BadLayout{R"({"levers": [{"x": 0, "y": -1.5, "first": true}, {"x": 1.2, "y": -1.5}]})",
                  "lever 1: \"x\" puts it over the first lever"},
        BadLayout{R"({"levers": [{"x": 0, "y": -1.5, "first": true}, {"x": -0.5, "y": 0.3}]})",
                  "lever 1: \"x\" puts it over the first lever"},
        BadLayout{R"({"levers": [{"x": 0, "y": -1.5, "first": true},
                                 {"x": 5, "y": -1.5, "first": true}]})",
                  "lever 1: \"first\" is true"},
        BadLayout{
            std::string(R"({"levers": [{"x": 0, "y": -1.5, "first": true}], "rocks": {})") + kTail,
            "\"rocks\" is not a list"},
        BadLayout{
            std::string(R"({"levers": [{"x": 0, "y": -1.5, "first": true}], "rocks": [{"x": 2}])") +
                kTail,
            "rock 0: \"y\" is missing"},
        // Nothing may stand in the hop from the start onto the first lever, nor move into it.
        BadLayout{std::string(R"({"levers": [{"x": 0, "y": -1.5, "first": true}],
                      "hazards": [{"kind": "stone", "x": -1.8, "y": -0.9}])") +
                      kTail,
                  "hazard 0: \"x\", \"y\" put it in the way of the start hop"},
        BadLayout{std::string(R"({"levers": [{"x": 0, "y": -1.5, "first": true}],
                      "hazards": [{"kind": "box", "x": 2.5, "y": 0, "move":
                                   {"direction": "left", "distance": 2.5}}])") +
                      kTail,
                  "hazard 0: \"x\", \"y\" put it in the way of the start hop"},
        BadLayout{R"({"levers": [{"x": 0, "y": -1.5, "first": true}],
                      "finish": {"x": 1.5, "y": -1.3}, "start": {"x": -3, "y": -1}})",
                  "finish: \"x\" puts it over the first lever"}));

TEST_F(GamePlayTest, AMalformedLayoutLogsOneErrorAndTheSceneRuns) {
    // Called before anything loads, because this test wants an error in the log.
    ExpectErrors();
    TempDir content;
    content.Write("DataLevel.json", R"({"maxLevel": 2, "maxIdBg": 24})");
    // The closing brace of the root object is left out, so this text fails in the parser, unlike
    // the refusal cases above, which are sound JSON with wrong content.
    content.Write("Level/Level1.json", R"({"levers": [{"x": 0, "y": -1.5, "first": true}])");
    // The remaining content is copied from the regular test content so that only the layout is at
    // fault. A missing file could log an error of its own and spoil the count of one.
    content.Write(
        "JSON/Achievement.json",
        *engine::ReadTextFile(std::string(LEVERLEAP_TEST_CONTENT_DIR) + "/JSON/Achievement.json"));
    content.Write(
        "JSON/DailyReward.json",
        *engine::ReadTextFile(std::string(LEVERLEAP_TEST_CONTENT_DIR) + "/JSON/DailyReward.json"));
    content.Write("Services.json", *engine::ReadTextFile(std::string(LEVERLEAP_TEST_CONTENT_DIR) +
                                                         "/Services.json"));
    // Has to come before the load, which reads its content from this root. The temporary directory
    // lives until the test ends.
    engine::Resources::SetRoot(content.path());
    LoadLevel();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level/Level1"));
    EXPECT_TRUE(Game::instance);
}

}  // namespace
}  // namespace leverleap::testing

// A new player's first level, played by the program headless: each press waits for the
// tutorial's prompt on screen, and the level is won.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "game/profile/StoredKeys.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

// What a first-time player is shown, and what he does once he sees it.
struct Prompt {
    double seen;                     // the moment the prompt is checked on screen
    std::vector<const char*> shown;  // under Canvas/TutorialHint, each active
    const char* action;              // the player's answer, a script line
};

const std::vector<Prompt> kPrompts = {
    {2.0, {"panleTut1"}, nullptr},  // wait for the arrow
    {2.7, {"panelHint/imgTouch"}, R"({"at": 2.8, "pointer": "down", "target": "TapButton"})"},
    {5.0, {"panelHint/imgDontTouch"}, R"({"at": 5.2, "pointer": "up"})"},  // let go
    {7.9,
     {"panelHint/arrowHint", "panelHint/arrowHint/btnHint"},
     R"({"at": 8.2, "click": "btnHint"})"},
    {10.9, {"panelHint/imgTouch"}, R"({"at": 11.2, "pointer": "down", "target": "TapButton"})"},
    {13.9, {"panelHint/imgDontTouch"}, R"({"at": 14.0, "pointer": "up"})"},
};

bool Active(const nlohmann::json& dump, const std::string& path) {
    for (const auto& object : dump["objects"])
        if (object["path"] == path) return object["active"].get<bool>();
    return false;
}

TEST(TutorialRun, AFreshProfileFollowingThePromptsWinsLevelOne) {
    TempDir run;
    std::string script;
    for (size_t i = 0; i < kPrompts.size(); ++i) {
        script += R"({"at": )" + std::to_string(kPrompts[i].seen) + R"(, "dump": ")" +
                  run / ("prompt" + std::to_string(i) + ".json") + "\"}\n";
        if (kPrompts[i].action) script += std::string(kPrompts[i].action) + "\n";
    }
    const std::string file = run.Write("tutorial.jsonl", script);
    ProgramRun result = RunLeverleap("--headless --scene GamePlayScreen --seconds 22 --profile " +
                                     run / "profile" + " --events " + run / "events.ndjson" +
                                     " --script " + file + " --dump-state " + run / "end.json");
    ASSERT_EQ(result.status, 0) << result.err;

    for (size_t i = 0; i < kPrompts.size(); ++i) {
        SCOPED_TRACE("prompt at " + std::to_string(kPrompts[i].seen) + " s");
        auto dump = engine::ReadJsonFile(run / ("prompt" + std::to_string(i) + ".json"));
        ASSERT_TRUE(dump);
        for (const char* shown : kPrompts[i].shown)
            EXPECT_TRUE(Active(*dump, std::string("Canvas/TutorialHint/") + shown)) << shown;
    }
    auto end = engine::ReadJsonFile(run / "end.json");
    ASSERT_TRUE(end);
    const auto& store = (*end)["store"];
    EXPECT_EQ(store[keys::Wave], 2);
    EXPECT_EQ(store[keys::Level], 2);
    EXPECT_EQ(store[keys::hint_tutorial], 1) << "the tutorial is done";
    EXPECT_EQ(store[keys::NEW_PLAYER], 1);
    EXPECT_TRUE(Active(*end, "Map/Level2")) << "the next level is on";
    EXPECT_FALSE(Active(*end, "Canvas/TutorialHint/panleTut1")) << "and it teaches no more";
}

}  // namespace
}  // namespace leverleap::testing

// The program itself, scripted as a player would play it: a landing, a death, the revive
// video watched to its end, the level back at the saved lever, and a second death with no
// second offer.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/profile/StoredKeys.h"
#include "support/BotScript.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

nlohmann::json Read(const std::string& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

std::map<std::string, bool> Shown(const nlohmann::json& dump) {
    std::map<std::string, bool> shown;
    for (const auto& object : dump["objects"]) shown[object["path"]] = object["active"];
    return shown;
}

TEST(ReviveRun, AWatchedVideoBringsTheHeroBackOnceAtTheSavedLever) {
    TempDir run;
    const std::string profile = "--headless --scene GamePlayScreen --profile '" +
                                (run / "profile") + "' --events '" + (run / "events.ndjson") + "'";
    // Level 1 won: the tutorial is behind, and level 2 lets every release drop the weight.
    const std::string win = run.Write("win.jsonl", BotScript("1", 0));
    auto first = RunLeverleap(profile + " --seconds 12 --script '" + win + "'");
    ASSERT_EQ(first.status, 0) << first.err;

    // The bot's first shot lands on the next lever; a short charge falls short and kills.
    const std::string script = run.Write(
        "revive.jsonl", BotScript("2", 0, 2) + R"({"at": 7.5, "dump": ")" + (run / "landed.json") +
                            R"("}
{"at": 8.0, "pointer": "down", "target": "TapButton"}
{"at": 8.6, "pointer": "up"}
{"at": 15.0, "dump": ")" + (run / "offer.json") +
                            R"("}
{"at": 15.05, "click": "Canvas/GameOverPanel/reviveButtonPanel/revButt"}
{"at": 15.3, "dump": ")" + (run / "video.json") +
                            R"("}
{"at": 15.5, "ad": "finish"}
{"at": 17.5, "dump": ")" + (run / "revived.json") +
                            R"("}
{"at": 18.5, "pointer": "down", "target": "TapButton"}
{"at": 19.1, "pointer": "up"}
{"at": 27.0, "dump": ")" + (run / "second.json") +
                            R"("}
)");
    auto second = RunLeverleap(profile + " --seconds 27.5 --script '" + script + "'");
    ASSERT_EQ(second.status, 0) << second.err;

    const auto landed = Read(run / "landed.json");
    ASSERT_TRUE(landed.is_object());
    EXPECT_EQ(landed["store"][keys::Wave], 2);
    EXPECT_EQ(landed["game"]["score"], 1);
    const auto savedLever = landed["store"][keys::PlayerRevivePos];

    const auto offer = Read(run / "offer.json");
    EXPECT_TRUE(Shown(offer)["Canvas/GameOverPanel/reviveButtonPanel"]) << "the first death";

    const auto video = Read(run / "video.json");
    EXPECT_TRUE(Shown(video)["AdOverlay"]);
    EXPECT_EQ(video["timeScale"], 0.0) << "the game stands still while the video plays";

    const auto revived = Read(run / "revived.json");
    EXPECT_EQ(revived["game"]["isRevived"], true);
    EXPECT_EQ(revived["store"][keys::PlayerReviveScore], 1);
    EXPECT_EQ(revived["game"]["score"], 1) << "the lever he had reached, until the next landing";
    EXPECT_NEAR(revived["game"]["hero"]["x"].get<double>(), savedLever["x"].get<double>(), 0.05);
    EXPECT_NEAR(revived["game"]["hero"]["y"].get<double>(), savedLever["y"].get<double>(), 0.3);
    EXPECT_FALSE(Shown(revived)["AdOverlay"]);
    EXPECT_EQ(revived["timeScale"], 1.0);

    const auto again = Read(run / "second.json");
    auto shown = Shown(again);
    EXPECT_TRUE(shown["Canvas/GameOverPanel"]) << "the second death";
    EXPECT_FALSE(shown["Canvas/GameOverPanel/reviveButtonPanel"]) << "no second revive";
    EXPECT_TRUE(shown["Canvas/GameOverPanel/retryButtonPanel"]);

    std::ifstream events(run / "events.ndjson");
    int rewarded = 0, revives = 0;
    std::vector<int> deathLevers;
    for (std::string line; std::getline(events, line);) {
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.value("call", "") == "OnAdRewarded") ++rewarded;
        if (json.value("sink", "") == "analytics" && json.value("event", "") == "player_death")
            deathLevers.push_back(json["params"].value("lever_index", -1));
        if (json.value("sink", "") == "analytics" &&
            json.value("event", "") == "watch_rewarded_ads" &&
            json["params"].value("purpose", "") == "revive")
            ++revives;
    }
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(revives, 1);
    // Both deaths came on the lever he had reached: the one before the revive and the one
    // after it.
    EXPECT_EQ(deathLevers, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace leverleap::testing

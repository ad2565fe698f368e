// A run with a remote-configuration server and an event log, as a tester would start one.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

// Parses one JSON value per line. A blank or cut-off line makes parse throw, which fails the test,
// and a file that cannot be opened gives an empty vector, hence the checks for emptiness in the
// callers.
std::vector<nlohmann::json> ReadNdjson(const std::string& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(ServicesRun, TheServersValueIsReadAfterTheFetchAndEventsAreAppended) {
    TempDir dir;
    std::string cfg = dir.Write("cfg.json", R"({"hint_limited": 5})");
    std::string args = "--headless --seconds 2 --profile '" + (dir / "profile") +
                       "' --remote-config '" + cfg + "' --events '" + (dir / "ev.ndjson") +
                       "' --dump-state '" + (dir / "state.json") + "'";
    auto run = RunLeverleap(args);
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream in(dir / "state.json");
    auto state = nlohmann::json::parse(in);
    EXPECT_EQ(state["remoteConfig"]["hint_limited"]["value"], 5);
    EXPECT_EQ(state["remoteConfig"]["hint_limited"]["source"], "remote");
    // The configuration file doesn't mention this key, so its default of 720 must survive a fetch
    // that succeeded.
    EXPECT_EQ(state["remoteConfig"]["offline_reward_max_coin_per_day"]["value"], 720);

    auto first = ReadNdjson(dir / "ev.ndjson");
    ASSERT_FALSE(first.empty());
    for (size_t i = 0; i < first.size(); ++i) {
        // Sequence numbers start at 1 and have no gaps, so the entry at index 0 carries 1.
        EXPECT_EQ(first[i]["seq"], i + 1);
        EXPECT_TRUE(first[i]["sink"].is_string());
    }
    // The same arguments give the same profile and the same log. The second run must add as many
    // events as the first did, which makes the total exactly twice the first count.
    ASSERT_EQ(RunLeverleap(args).status, 0);
    EXPECT_EQ(ReadNdjson(dir / "ev.ndjson").size(), 2 * first.size())
        << "appended, never truncated";
}

// With no --events option the log is expected inside the profile folder, as events.ndjson, and the
// value's source reads "default" instead of "remote".
TEST(ServicesRun, WithoutAServerTheDefaultsStayAndEventsGoToTheProfile) {
    TempDir dir;
    auto run = RunLeverleap("--headless --frames 60 --profile '" + (dir / "profile") +
                            "' --dump-state '" + (dir / "state.json") + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream in(dir / "state.json");
    auto state = nlohmann::json::parse(in);
    EXPECT_EQ(state["remoteConfig"]["hint_limited"]["source"], "default");
    EXPECT_FALSE(ReadNdjson(dir / "profile/events.ndjson").empty());
}

}  // namespace
}  // namespace leverleap::testing

// The event log and the analytics sinks that write to it.

#include <fstream>

#include "engine/core/Time.h"
#include "engine/services/EventLog.h"
#include "engine/services/Services.h"
#include "support/HeadlessTest.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

using engine::EventLog;
using engine::Services;
using Json = nlohmann::json;

std::vector<Json> ReadLines(const std::string& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

class EventLogTest : public HeadlessTest {
protected:
    TempDir dir;
    std::string file = dir / "events.ndjson";
    void Open() {
        std::string error;
        ASSERT_TRUE(EventLog::Open(file, error)) << error;
    }
};

TEST_F(EventLogTest, SinksWriteTypedLinesInOrder) {
    Open();
    Step(120);
    std::vector<engine::AnalyticsParameter> params{
        {"level", int64_t{5}}, {"ratio", 0.5}, {"name", std::string("Char7")}, {"won", true}};
    Services::analytics().LogEvent("level_up", params);
    Services::social().LogAppEvent("level_up", params);
    Step();
    Services::analytics().SetUserProperty("die_count", "3");

    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              Json::parse(R"({"seq": 1, "frame": 120, "sink": "analytics", "event": "level_up",
        "params": {"level": 5, "ratio": 0.5, "name": "Char7", "won": "True"}})"));
    EXPECT_EQ(lines[1]["sink"], "social");
    EXPECT_EQ(lines[1]["params"]["won"], true) << "the social network keeps booleans";
    EXPECT_EQ(lines[2], Json::parse(R"({"seq": 3, "frame": 121, "sink": "analytics",
        "user_property": "die_count", "value": "3"})"));
}

TEST_F(EventLogTest, TheLogIsAppendedToAcrossRunsAndSurvivesBadText) {
    dir.Write("events.ndjson", "{\"seq\": 1, \"frame\": 1, \"sink\": \"analytics\"}\n");
    Open();
    Services::analytics().LogEvent("quit_game", {{"text", std::string("bad \xff byte")}});
    EventLog::Close();
    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u) << "the earlier run's line is kept";
    EXPECT_EQ(lines[1]["event"], "quit_game");
}

TEST_F(EventLogTest, AnUnopenableLogIsReportedAndWritesNothing) {
    std::string error;
    EXPECT_FALSE(EventLog::Open(dir / "no/such/dir/events.ndjson", error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
    Services::analytics().LogEvent("level_up");  // silently nowhere, never a crash
    EXPECT_EQ(EventLog::lineCount(), 0);
}

}  // namespace
}  // namespace leverleap::testing

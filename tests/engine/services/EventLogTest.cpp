// The event log and the analytics sinks that write to it.

#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/services/EventLog.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsFile.h"
#include "engine/store/SettingsStore.h"
#include "support/HeadlessTest.h"
#include "support/TempDir.h"

namespace leverleap::testing {
namespace {

using engine::EventLog;
using engine::Services;
using Json = nlohmann::json;

std::vector<Json> ReadLines(const std::string& file) {
    EventLog::Flush();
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

// The launch's id and the game's clock, as every line of this launch carries them.
Json Stamp(Json line) {
    line["launch"] = EventLog::launchId();
    const engine::DateTime now = engine::Clock::Now();
    char ms[8];
    std::snprintf(ms, sizeof ms, ".%03d", now.millisecond);
    line["time"] = now.ToIso() + ms;
    return line;
}

TEST_F(EventLogTest, SinksWriteTypedLinesInOrder) {
    // Pinned, so that the test reads the same time as the lines: it moves with the frames.
    engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T10:00:00"));
    Open();
    Step(120);
    std::vector<engine::AnalyticsParameter> params{
        {"level", int64_t{5}}, {"ratio", 0.5}, {"name", std::string("Char7")}, {"won", true}};
    Services::analytics().LogEvent("level_up", params);
    Services::social().LogAppEvent("level_up", params);
    const Json first =
        Stamp(Json::parse(R"({"seq": 1, "frame": 120, "sink": "analytics", "event": "level_up",
        "params": {"level": 5, "ratio": 0.5, "name": "Char7", "won": "True"}})"));
    Step();
    Services::analytics().SetUserProperty("die_count", "3");
    const Json third = Stamp(Json::parse(R"({"seq": 3, "frame": 121, "sink": "analytics",
        "user_property": "die_count", "value": "3"})"));

    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[1]["sink"], "social");
    EXPECT_EQ(lines[1]["params"]["won"], true) << "the social network keeps booleans";
    EXPECT_EQ(lines[2], third);
    engine::Clock::Reset();
}

// Every line names its launch and the game's wall-clock time, so that the lines of two
// launches appended to one file can be told apart; a pinned clock gives the same times.
TEST_F(EventLogTest, LinesCarryTheirLaunchAndTheGamesClock) {
    engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T14:05:09.250"));
    Open();
    const std::string firstLaunch = EventLog::launchId();
    EXPECT_EQ(firstLaunch.size(), 16u);
    Services::analytics().LogEvent("start_level");
    StepSeconds(1.5);
    Services::analytics().LogEvent("level_up");
    EventLog::Close();
    EXPECT_TRUE(EventLog::launchId().empty());
    Open();
    Services::analytics().LogEvent("quit_game");

    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["launch"], firstLaunch);
    EXPECT_EQ(lines[1]["launch"], firstLaunch);
    EXPECT_NE(lines[2]["launch"], firstLaunch) << "a new launch has an id of its own";
    EXPECT_EQ(lines[2]["launch"], EventLog::launchId());
    EXPECT_EQ(lines[0]["time"], "2026-12-23T14:05:09.250");
    EXPECT_EQ(lines[1]["time"], "2026-12-23T14:05:10.750") << "the pinned clock runs on";
    for (const Json& line : lines)
        EXPECT_TRUE(line.contains("seq") && line.contains("frame") && line.contains("sink") &&
                    line.contains("event"))
            << line;
    engine::Clock::Reset();
}

// The frame thread never writes the file: with a reader that takes nothing, a synchronous
// write would block once the pipe's buffer (64 KiB) is full; queued, the lines wait for the
// writer thread and all arrive once the reader reads.
TEST_F(EventLogTest, AppendingNeverWaitsForTheFile) {
    const std::string fifo = dir / "events.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string error;
    ASSERT_TRUE(EventLog::Open(fifo, error)) << error;
    const std::string padding(1000, 'x');
    constexpr int kLines = 300;  // about 300 KB
    auto appending = std::async(std::launch::async, [&] {
        for (int i = 0; i < kLines; ++i)
            EventLog::Append("analytics", {{"event", "level_up"}, {"padding", padding}});
    });
    const bool returned = appending.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    EXPECT_TRUE(returned) << "appending waited for the file";
    // Now read everything, which lets a blocked writer (of either kind) finish.
    std::string received;
    char buffer[65536];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::count(received.begin(), received.end(), '\n') < kLines &&
           std::chrono::steady_clock::now() < deadline) {
        const ssize_t n = ::read(reader, buffer, sizeof buffer);
        if (n > 0)
            received.append(buffer, static_cast<size_t>(n));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    appending.wait();
    EventLog::Close();
    ::close(reader);
    EXPECT_EQ(std::count(received.begin(), received.end(), '\n'), kLines);
}

// The log is never behind the profile, and the frame waits for neither: with the log's
// file stuck (a pipe whose reader takes nothing), a frame that logged a win and stored it
// ends at once, and the win reaches the profile only once the lines logged before it are
// in the log. (A kill in between must never leave a win stored that the log did not see.)
TEST_F(EventLogTest, AStoredChangeWaitsForTheLinesLoggedBeforeItButTheFrameDoesNot) {
    const std::string fifo = dir / "events.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string error;
    ASSERT_TRUE(EventLog::Open(fifo, error)) << error;
    const std::filesystem::path profile = dir / "profile.db";
    ASSERT_TRUE(engine::SettingsStore::Open(profile, error)) << error;
    auto stored = [&] {
        engine::SettingsMap values;
        std::string readError;
        EXPECT_TRUE(engine::SettingsFile::ReadAll(profile, values, readError)) << readError;
        return values.count("won") > 0;
    };
    const std::string padding(1000, 'x');
    constexpr int kLines = 200;  // about 200 KB: the writer is stuck on a full pipe
    for (int i = 0; i < kLines; ++i)
        EventLog::Append("analytics", {{"event", "level_up"}, {"padding", padding}});
    EventLog::Append("analytics", {{"event", "level_won"}});
    engine::SettingsStore::SetInt("won", 1);
    const auto start = std::chrono::steady_clock::now();
    Step();
    // Waiting for the log, the frame would take the whole of its bound, 50 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40))
        << "the frame waited for the log";
    const auto look = std::chrono::steady_clock::now() + std::chrono::milliseconds(25);
    while (std::chrono::steady_clock::now() < look) {
        EXPECT_FALSE(stored()) << "the win was stored before its line reached the log";
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::string received;
    char buffer[65536];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::count(received.begin(), received.end(), '\n') < kLines + 1 &&
           std::chrono::steady_clock::now() < deadline) {
        const ssize_t n = ::read(reader, buffer, sizeof buffer);
        if (n > 0)
            received.append(buffer, static_cast<size_t>(n));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_NE(received.find("level_won"), std::string::npos);
    bool reached = false;
    while (!reached && std::chrono::steady_clock::now() < deadline) {
        reached = stored();
        if (!reached) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(reached) << "the win never reached the profile";
    engine::SettingsStore::Close();
    EventLog::Close();
    ::close(reader);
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

// Each line's text is exactly {"seq", "frame", "sink", ...fields, "launch", "time"} dumped as
// one ordered JSON object: key order, escapes, replaced bad bytes, and a field that reuses
// one of the line's own keys taking its place.
TEST_F(EventLogTest, ALinesTextIsItsFieldsDumpedAsOneObjectInOrder) {
    using Ordered = nlohmann::ordered_json;
    const std::pair<const char*, Ordered> cases[] = {
        {"no fields", Ordered::object()},
        {"typed fields in their order",
         Ordered{{"event", "level_up"}, {"b", 2}, {"a", 0.25}, {"won", true}, {"none", nullptr}}},
        {"nested parameters",
         Ordered{{"event", "x"},
                 {"params", Ordered{{"z", 1}, {"list", Ordered::array({1, "two"})}}}}},
        {"numbers of every kind", Ordered{{"neg", -3},
                                          {"big", uint64_t{18446744073709551615ull}},
                                          {"f", 1e-7},
                                          {"whole", 2.0},
                                          {"empty", Ordered::object()},
                                          {"none", Ordered::array()}}},
        {"nested empties and falses",
         Ordered{{"p", Ordered{{"o", Ordered::object()},
                               {"a", Ordered::array({false, nullptr, 0.5})}}}}},
        {"control and delete characters", Ordered{{"c", std::string("a\x01b\x7f")}}},
        {"escapes in keys and values",
         Ordered{{"quote\"key", "line\nbreak \\ tab\t"}, {"uni", "caf\u00e9"}}},
        {"bad bytes in a key and a value", Ordered{{"k\xff", std::string("bad \xfe byte")}}},
        {"a field reusing the line's own key",
         Ordered{{"event", "e"}, {"frame", "mine"}, {"time", 1}}},
    };
    engine::Clock::SetNow(*engine::DateTime::Parse("2026-12-23T10:00:00"));
    Open();
    Step(7);
    for (const auto& [what, fields] : cases) EventLog::Append("analytics", fields);
    EventLog::Flush();
    std::ifstream in(file);
    std::vector<std::string> texts;
    for (std::string line; std::getline(in, line);) texts.push_back(line);
    ASSERT_EQ(texts.size(), std::size(cases));
    const engine::DateTime now = engine::Clock::Now();
    char ms[8];
    std::snprintf(ms, sizeof ms, ".%03d", now.millisecond);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].first);
        Ordered line{{"seq", static_cast<long>(i + 1)}, {"frame", 7}, {"sink", "analytics"}};
        for (auto& [key, value] : cases[i].second.items()) line[key] = value;
        line["launch"] = EventLog::launchId();
        line["time"] = now.ToIso() + ms;
        EXPECT_EQ(texts[i], line.dump(-1, ' ', false, Ordered::error_handler_t::replace));
    }
    engine::Clock::Reset();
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

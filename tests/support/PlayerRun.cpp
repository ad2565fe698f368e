/*
 * Turns a player's planned actions into a script file, runs the program on it and reads back what
 * it left. Add collects lines in whatever order a test names them; Run sorts them, writes the
 * script, waits for the program to end and loads the event log and state dumps. Seen, Sink,
 * AdCalls and UserProperty read what Run loaded, so they have nothing to show before it. The free
 * functions judge that data: Matches decides whether one event fits, and SentInOrder and CountSent
 * build on it.
 */
#include "support/PlayerRun.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "support/BotScript.h"

namespace leverleap::testing {

using nlohmann::json;
using nlohmann::ordered_json;

// The dump must hold a store object. A key that is there with a value other than a number also
// gives the fallback.
int StoreInt(const json& dump, const std::string& key, int fallback) {
    const auto& store = dump["store"];
    return store.contains(key) && store[key].is_number() ? store[key].get<int>() : fallback;
}

bool Shown(const json& dump, const std::string& path) {
    for (const auto& object : dump["objects"])
        if (object["path"] == path) return object["active"].get<bool>();
    ADD_FAILURE() << "no object " << path << " in the " << dump.value("scene", "?") << " dump";
    return false;
}

namespace {

// Parameters are a subset test: those the event has beyond the expected ones are ignored, so empty
// params match on the name alone.
bool Matches(const json& event, const Sent& sent) {
    if (event.value("event", "") != sent.event) return false;
    for (const auto& [key, value] : sent.params.items())
        if (!event["params"].contains(key) || event["params"][key] != value) return false;
    return true;
}

std::string Describe(const Sent& sent) {
    return sent.event + " " + sent.params.dump();
}

}  // namespace

::testing::AssertionResult SentInOrder(const std::vector<json>& analytics,
                                       const std::vector<Sent>& expected) {
    // One pass with a cursor: each event can satisfy at most one expectation, so the same
    // expectation listed twice needs two events. Expecting A, B, the events A, C, B move next from
    // 0 to 1, 1 and 2, while B, A stops at 1 and reports B missing.
    size_t next = 0;
    for (const json& event : analytics)
        if (next < expected.size() && Matches(event, expected[next])) ++next;
    if (next == expected.size()) return ::testing::AssertionSuccess();
    std::ostringstream sent;
    for (const json& event : analytics)
        if (event.contains("event"))
            sent << "\n  frame " << event["frame"] << ": " << event["event"].get<std::string>()
                 << " " << event["params"].dump();
    return ::testing::AssertionFailure()
           << "missing " << Describe(expected[next])
           << (next ? " after " + Describe(expected[next - 1]) : std::string())
           << "; sent:" << sent.str();
}

int CountSent(const std::vector<json>& analytics, const Sent& sent) {
    return static_cast<int>(std::count_if(analytics.begin(), analytics.end(),
                                          [&](const json& e) { return Matches(e, sent); }));
}

std::string ClockPlus(const std::string& clock, long seconds) {
    std::tm tm{};
    std::istringstream in(clock);
    in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
    // The text is read and written as UTC, so the machine's time zone and daylight saving never
    // shift it: "2026-12-23T23:59:50" plus 20 gives "2026-12-24T00:00:10".
    const std::time_t moved = timegm(&tm) + seconds;
    std::tm out{};
    gmtime_r(&moved, &out);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &out);
    return text;
}

void PlayerRun::Add(double at, ordered_json action, bool look) {
    // Whole hundredths, one per 0.01 s frame, let moments reached by different sums compare equal:
    // 0.1 + 0.2 becomes 30, the same as 0.3.
    const double centis = std::round(at * 100);
    action["at"] = centis / 100;
    // A look at the moment of a press sees the screen the press is aimed at.
    const int order = static_cast<int>(m_lines.size()) + (look ? 0 : 1 << 20);
    m_lines.push_back({centis, order, std::move(action)});
}

void PlayerRun::Click(double at, const std::string& target) {
    Add(at, {{"click", target}});
}

void PlayerRun::Hold(double from, double to) {
    Add(from, {{"pointer", "down"}, {"target", "TapButton"}});
    Add(to, {{"pointer", "up"}});
}

void PlayerRun::App(double at, const std::string& event) {
    Add(at, {{"app", event}});
}

void PlayerRun::Ad(double at, const std::string& what) {
    Add(at, {{"ad", what}});
}

void PlayerRun::Look(double at, const std::string& name) {
    // Run reads back just the names kept here, so a look must be added before Run is called.
    m_looks.push_back(name);
    Add(at, {{"dump", m_dir / (name + ".json")}}, true);
}

double PlayerRun::StartFromHome(double at) {
    Click(at, "DailyRewardExitButtonClick");
    // With the default 0.5 the start button is clicked at 1.0 and the level loads at 1.0 + 0.01 +
    // 2.5 = 3.51.
    return TapStart(at + 0.5);
}

double PlayerRun::TapStart(double at) {
    Click(at, "StartButton");
    return at + kClickRelease + kStartButtonToLevel;
}

std::vector<double> PlayerRun::Bot(const std::string& levels, double levelLoadsAt, int keep) {
    std::vector<double> moments;
    std::istringstream lines(BotScript(levels, 0, keep));
    for (std::string line; std::getline(lines, line);) {
        ordered_json action = ordered_json::parse(line);
        // The bot counts from its own level load: its line at 1.25 becomes 4.76 when the level
        // loads here at 3.51.
        const double at = action["at"].get<double>() + levelLoadsAt;
        action.erase("at");
        Add(at, std::move(action));
        // Rounded as Add rounds, so a test can place a look at exactly the moment of a press.
        moments.push_back(std::round(at * 100) / 100);
    }
    return moments;
}

// Nothing collected is cleared, so use one object for one Run; a second would replay the old lines
// and append to the old events.
bool PlayerRun::Run(double seconds, const std::string& clock, const std::string& options) {
    std::stable_sort(m_lines.begin(), m_lines.end(), [](const Line& a, const Line& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    std::string script;
    for (const Line& line : m_lines) {
        ordered_json action{{"at", line.action["at"]}};
        for (const auto& [key, value] : line.action.items())
            if (key != "at") action[key] = value;
        script += action.dump() + "\n";
    }
    const std::string events = m_dir / "events.ndjson";
    const ProgramRun run = RunLeverleap(
        "--headless --seconds " + std::to_string(seconds) + " --clock " + clock + " --profile '" +
        m_profile + "' --events '" + events + "' --script '" + m_dir.Write("player.jsonl", script) +
        "' --dump-state '" + (m_dir / "end.json") + "' " + options);
    EXPECT_EQ(run.status, 0) << run.err;
    // A failed run stops before its files are read, leaving the program's error output as the
    // reported cause.
    if (run.status != 0) return false;

    std::ifstream log(events);
    for (std::string line; std::getline(log, line);) m_events.push_back(json::parse(line));
    m_looks.push_back("end");
    for (const std::string& name : m_looks) {
        std::ifstream in(m_dir / (name + ".json"));
        // Exceptions are off, so a dump that is absent or cut short becomes a discarded value and
        // fails below under its name.
        json dump = json::parse(in, nullptr, false);
        EXPECT_TRUE(dump.is_object()) << "no state seen as " << name;
        if (!dump.is_object()) return false;
        m_seen[name] = std::move(dump);
    }
    return true;
}

const json& PlayerRun::Seen(const std::string& name) const {
    // A static, so the returned reference stays valid after a failed lookup.
    static const json kNone = json::object();
    auto found = m_seen.find(name);
    if (found != m_seen.end()) return found->second;
    ADD_FAILURE() << "no look named " << name;
    return kNone;
}

std::vector<json> PlayerRun::Sink(const std::string& sink) const {
    std::vector<json> lines;
    for (const json& event : m_events)
        if (event.value("sink", "") == sink && event.contains("event")) lines.push_back(event);
    return lines;
}

std::vector<std::string> PlayerRun::AdCalls() const {
    std::vector<std::string> calls;
    for (const json& event : m_events)
        if (event.value("sink", "") == "sdk" && event.value("service", "") == "ads")
            calls.push_back(event.value("call", ""));
    return calls;
}

std::string PlayerRun::UserProperty(const std::string& name) const {
    std::string value;
    for (const json& event : m_events)
        if (event.value("sink", "") == "analytics" && event.value("user_property", "") == name)
            value = event.value("value", "");
    // Later lines overwrite earlier ones, which leaves the last value sent.
    return value;
}

}  // namespace leverleap::testing

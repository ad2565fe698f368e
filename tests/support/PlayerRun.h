#pragma once
// One start of the program, headless, played as a player would from the home screen: what he
// presses and when he looks (state dumps) become a --script file; what the run leaves behind
// (the event log, the dumps, the end state) is read back for the test to judge.
//
// Presses whose timing decides a shot come from the bot (BotScript), moved to the moment the
// level scene loads in this run; everything else is a press on a named interface object at a
// moment with room to spare.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace leverleap::testing {

/// What the store holds under key in a dump, or fallback when the key was never written.
int StoreInt(const nlohmann::json& dump, const std::string& key, int fallback = 0);
/// Whether the object at this path is active in a dump; a test failure when there is none.
bool Shown(const nlohmann::json& dump, const std::string& path);

/// An analytics event a run must have sent: its name and the parameters that matter.
struct Sent {
    std::string event;
    nlohmann::json params = nlohmann::json::object();
};
/// The analytics events hold these in this order (others may come between).
::testing::AssertionResult SentInOrder(const std::vector<nlohmann::json>& analytics,
                                       const std::vector<Sent>& expected);
/// How many of the analytics events match.
int CountSent(const std::vector<nlohmann::json>& analytics, const Sent& sent);

/// "2026-12-23T10:00:00" moved by seconds.
std::string ClockPlus(const std::string& clock, long seconds);

class PlayerRun {
public:
    /// The home screen's leave animation: the level loads this long after the start button.
    static constexpr double kStartButtonToLevel = 2.5;
    /// A click is a press and, one frame later, the release that fires it.
    static constexpr double kClickRelease = 0.01;

    /// A run on the profile kept in profileDir (shared by the runs of one test).
    explicit PlayerRun(std::string profileDir) : m_profile(std::move(profileDir)) {}

    // What the player does, in seconds since the program started.
    void Click(double at, const std::string& target);
    void Hold(double from, double to);  // on the hold button
    void App(double at, const std::string& event);
    void Ad(double at, const std::string& what);
    /// A state dump under this name, taken before anything else due at that moment.
    void Look(double at, const std::string& name);
    /// Closes the day's calendar, then taps the start button; returns when the level loads.
    double StartFromHome(double at = 0.5);
    /// Taps the start button on a home screen with nothing over it; returns when the level
    /// loads.
    double TapStart(double at);
    /// The bot's presses for these levels, from the moment the first of them loads here;
    /// returns the moment of each of its lines.
    std::vector<double> Bot(const std::string& levels, double levelLoadsAt, int keep = -1);

    /// Runs the program for this long from the wall-clock moment clock; false (with a test
    /// failure) when it did not end well.
    bool Run(double seconds, const std::string& clock, const std::string& options = "");

    /// The dump a Look took, or the end state ("end").
    const nlohmann::json& Seen(const std::string& name) const;
    /// The analytics events, in the order sent; the social network's log of the same.
    std::vector<nlohmann::json> Analytics() const { return Sink("analytics"); }
    std::vector<nlohmann::json> Social() const { return Sink("social"); }
    /// The advertising SDK's calls, by name, in order ("Show", "OnAdRewarded", ...).
    std::vector<std::string> AdCalls() const;
    /// The last value the run gave an analytics user property ("" when none).
    std::string UserProperty(const std::string& name) const;

private:
    struct Line {
        double at;
        int order;  // looks before actions at the same moment, then as added
        nlohmann::ordered_json action;
    };
    void Add(double at, nlohmann::ordered_json action, bool look = false);
    std::vector<nlohmann::json> Sink(const std::string& sink) const;

    std::string m_profile;
    TempDir m_dir;
    std::vector<Line> m_lines;
    std::vector<std::string> m_looks;
    std::map<std::string, nlohmann::json> m_seen;
    std::vector<nlohmann::json> m_events;
};

}  // namespace leverleap::testing

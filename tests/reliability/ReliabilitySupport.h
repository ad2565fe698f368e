#pragma once
// What the reliability suites share: a run of the game program that can be killed, the
// scripted presses that win the shipped levels, and a look at a profile on disk.

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/store/SettingValue.h"
#include "engine/store/SettingsFile.h"
#include "support/TempDir.h"

namespace leverleap::testing {

/// The game program started in the background, its output thrown away (standard error to
/// stderrFile).
class ProgramProcess {
public:
    /// childSetup runs in the child just before the program starts (limits, identity); it
    /// may only make async-signal-safe calls.
    explicit ProgramProcess(const std::vector<std::string>& args, void (*childSetup)() = nullptr,
                            const std::string& stderrFile = "/dev/null",
                            const std::string& stdoutFile = "/dev/null") {
        std::vector<std::string> argv{LEVERLEAP_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> raw;
        for (std::string& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            const int null = open("/dev/null", O_RDWR);
            const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int out = open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(null, 0);
            dup2(out >= 0 ? out : null, 1);
            dup2(err >= 0 ? err : null, 2);
            if (childSetup) childSetup();
            execv(raw[0], raw.data());
            _exit(127);
        }
    }
    ~ProgramProcess() {
        if (m_pid > 0 && !m_reaped) Kill();
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    /// SIGKILL, then waits; true when the kill is what ended it (it had not exited).
    bool Kill() {
        if (m_reaped) return false;
        ::kill(m_pid, SIGKILL);
        Wait();
        return WIFSIGNALED(m_status) && WTERMSIG(m_status) == SIGKILL;
    }
    /// Waits for the end; the exit status, or -1 when a signal ended it.
    int Wait() {
        if (!m_reaped) {
            waitpid(m_pid, &m_status, 0);
            m_reaped = true;
        }
        return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
    }
    /// True while it has not ended.
    bool running() {
        if (m_reaped) return false;
        if (waitpid(m_pid, &m_status, WNOHANG) == m_pid) m_reaped = true;
        return !m_reaped;
    }

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
    int m_status = 0;
};

namespace detail {

// The last shipped layout (the content's "maxLevel"): past it the game plays it again.
inline int LastLayout() {
    static const int last = [] {
        auto data =
            engine::ReadJsonFile(std::string(LEVERLEAP_TEST_CONTENT_DIR) + "/DataLevel.json");
        EXPECT_TRUE(data && data->contains("maxLevel")) << "no shipped DataLevel.json";
        return data && data->contains("maxLevel") ? (*data)["maxLevel"].get<int>() : 1;
    }();
    return last;
}

// How the bot wins one shipped layout: its input (script lines without their "at"), in
// seconds from the moment the level scene loads, and how long after that load the next
// level's scene loads (the win, then the 3.6 s the finish waits).
struct LayoutPlay {
    std::vector<std::pair<double, std::string>> actions;
    double nextLoad = 0;
};

inline const LayoutPlay& Play(int layout) {
    static std::map<int, LayoutPlay> plays;
    layout = std::clamp(layout, 1, LastLayout());
    if (auto found = plays.find(layout); found != plays.end()) return found->second;
    LayoutPlay& play = plays[layout];
    TempDir dir;
    const std::string file = dir / "bot.jsonl";
    const ProgramRun run =
        RunLeverleap("bot --levels " + std::to_string(layout) + " --record '" + file + "'");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        nlohmann::ordered_json action = nlohmann::ordered_json::parse(line);
        const double at = action["at"].get<double>();
        action.erase("at");
        const std::string rest = action.dump();
        play.actions.emplace_back(at, rest.substr(1, rest.size() - 2));
    }
    // The bot's table: level, result, attempts, simulated seconds to the win, wall time.
    std::istringstream table(run.out);
    std::string header, level, result, attempts, simulated;
    std::getline(table, header);
    table >> level >> result >> attempts >> simulated;
    EXPECT_EQ(result, "won") << run.out;
    play.nextLoad = std::atof(simulated.c_str()) + 3.6;
    return play;
}

}  // namespace detail

/// A script that plays `levels` shipped levels in a row from the layout `layout` (1 to the last)
/// on, with the bot's presses that win each. After each win the game goes to the background and
/// back (which waits until the profile is on disk), then dumps its state to
/// checkpointPrefix + win number + ".json"; with no prefix, none of that, unless focusLoss
/// asks for a loss of focus and its return after each win (which waits for the disk too).
/// *seconds: the session's length in game time.
inline std::string WinningScript(int layout, int levels, const std::string& checkpointPrefix,
                                 double* seconds, bool focusLoss = false) {
    std::ostringstream script;
    script << std::fixed << std::setprecision(2);  // hundredths, however long the session
    double start = 0;
    auto line = [&](double at, const std::string& rest) {
        script << "{\"at\": " << at << ", " << rest << "}\n";
    };
    for (int level = 0; level < levels; ++level) {
        const detail::LayoutPlay& play = detail::Play(layout);
        for (const auto& [at, action] : play.actions) line(start + at, action);
        // Won by then; the next level loads 3.6 s after the win.
        if (checkpointPrefix.empty() && focusLoss) {
            const double checkpoint = start + play.nextLoad - 1.6;
            line(checkpoint, R"("app": "focus-lost")");
            line(checkpoint + 0.02, R"("app": "focus-gained")");
            start += play.nextLoad + 0.03;
        } else if (checkpointPrefix.empty()) {
            start += play.nextLoad;
        } else {
            const double checkpoint = start + play.nextLoad - 1.6;
            line(checkpoint, R"("app": "pause")");
            line(checkpoint + 0.02, R"("app": "resume")");
            line(checkpoint + 0.05,
                 "\"dump\": \"" + checkpointPrefix + std::to_string(level + 1) + ".json\"");
            start += play.nextLoad + 0.03;  // the trip to the background delays the reload
        }
        layout = std::min(layout + 1, detail::LastLayout());  // past the last, it is played again
    }
    if (seconds) *seconds = start + 1;
    return script.str();
}

/// SQLite's own verdict on the file: "ok", or what is wrong.
inline std::string IntegrityCheck(const std::filesystem::path& database) {
    sqlite3* db = nullptr;
    std::string verdict;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        verdict = std::string("cannot be opened: ") + sqlite3_errmsg(db);
    } else {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK) {
            verdict = std::string("cannot be checked: ") + sqlite3_errmsg(db);
        } else {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                if (!verdict.empty()) verdict += "; ";
                verdict += text ? reinterpret_cast<const char*>(text) : "(null)";
            }
            if (verdict.empty()) verdict = std::string("no verdict: ") + sqlite3_errmsg(db);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return verdict;
}

/// The settings a profile holds, read without locking or writing it.
inline std::optional<engine::SettingsMap> ReadProfile(const std::filesystem::path& database,
                                                      std::string& error) {
    engine::SettingsMap values;
    if (!engine::SettingsFile::ReadAll(database, values, error)) return std::nullopt;
    return values;
}

/// The int a map of settings holds under key, or fallback.
inline int IntOf(const engine::SettingsMap& values, const std::string& key, int fallback = 0) {
    auto it = values.find(key);
    return it != values.end() && it->second.isInteger() ? it->second.intValue : fallback;
}

/// How many analytics "level_up" lines an event log holds (whole lines only).
inline int LevelUps(const std::filesystem::path& events) {
    auto text = engine::ReadTextFile(events);
    if (!text) return 0;
    int count = 0;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(R"("sink":"analytics","event":"level_up")") != std::string::npos) ++count;
    return count;
}

}  // namespace leverleap::testing

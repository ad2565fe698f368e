#pragma once
// What the reliability suites share: a run of the game program that can be killed, the
// scripted presses that win the shipped levels, and a look at a profile on disk.

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/store/SettingValue.h"
#include "engine/store/SettingsFile.h"

namespace leverleap::testing {

/// The game program started in the background, its output thrown away (standard error to
/// stderrFile).
class ProgramProcess {
public:
    /// childSetup runs in the child just before the program starts (limits, identity); it
    /// may only make async-signal-safe calls.
    explicit ProgramProcess(const std::vector<std::string>& args, void (*childSetup)() = nullptr,
                            const std::string& stderrFile = "/dev/null") {
        std::vector<std::string> argv{LEVERLEAP_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> raw;
        for (std::string& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            const int null = open("/dev/null", O_RDWR);
            const int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(null, 0);
            dup2(null, 1);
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

struct Press {
    double down, up;
};
// The presses that win each shipped layout, in seconds from the moment its level scene
// loads, and how long after that load the next level's scene loads.
struct LayoutPlay {
    std::vector<Press> presses;
    double nextLoad;
};

inline const LayoutPlay& Play(int layout) {
    static const LayoutPlay plays[] = {
        {{{2.0, 4.5}, {6.5, 9.0}}, 13.84},
        {{{2.96, 6.18}, {9.68, 12.95}}, 17.46},
        {{{3.89, 6.06}, {9.16, 11.83}, {15.83, 18.55}}, 23.44},
        {{{3.51, 6.23}, {9.63, 12.45}, {16.65, 19.37}}, 24.24},
        {{{3.63, 6.40}, {9.80, 13.17}, {17.37, 20.14}}, 25.02},
    };
    return plays[std::clamp(layout, 1, 5) - 1];
}

}  // namespace detail

/// A script that plays `levels` shipped levels in a row from the layout `layout` (1 to 5)
/// on, with the presses that win each. After each win the game goes to the background and
/// back (which waits until the profile is on disk), then dumps its state to
/// checkpointPrefix + win number + ".json". *seconds: the session's length in game time.
inline std::string WinningScript(int layout, int levels, const std::string& checkpointPrefix,
                                 double* seconds) {
    std::ostringstream script;
    script << std::fixed << std::setprecision(2);  // hundredths, however long the session
    double start = 0;
    auto line = [&](double at, const std::string& rest) {
        script << "{\"at\": " << at << ", " << rest << "}\n";
    };
    for (int level = 0; level < levels; ++level) {
        const detail::LayoutPlay& play = detail::Play(layout);
        for (const detail::Press& press : play.presses) {
            line(start + press.down, R"("pointer": "down", "target": "TapButton")");
            line(start + press.up, R"("pointer": "up")");
        }
        // Won about a second after the last release; the next level loads 3.6 s after that.
        const double checkpoint = start + play.presses.back().up + 2.0;
        line(checkpoint, R"("app": "pause")");
        line(checkpoint + 0.02, R"("app": "resume")");
        line(checkpoint + 0.05,
             "\"dump\": \"" + checkpointPrefix + std::to_string(level + 1) + ".json\"");
        start += play.nextLoad + 0.03;  // the trip to the background delays the reload
        layout = std::min(layout + 1, 5);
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

#pragma once
// The engine's diagnostic log: debug, info, warning and error lines, a process-wide switch, a
// printing threshold, and a capture that tests use to read what was written. Safe from any
// thread.

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// From the least to the most severe: traces for whoever debugs, what a run did, something
/// wrong that the game got over, something wrong that lost work or hid a feature.
enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    /// The process-wide switch. Off silences info and warning lines; errors always pass,
    /// so that a damaged file or a failed save is never hidden.
    static inline std::atomic<bool> logEnabled = true;
    /// The least severe level that is printed. The program owns it (warnings by default, so
    /// a player's terminal stays quiet; its --verbose and --debug lower it). Captures see every
    /// line the switch lets through, whatever the threshold, so tests read the traces too.
    static inline std::atomic<LogLevel> printThreshold = LogLevel::Warning;
    /// Where lines go when nothing captures them; standard error by default.
    static void SetSink(std::function<void(const LogLine&)> sink);
    static void ResetSink();

    /// Collects every line written while it lives, instead of printing it. Nested captures
    /// each see the lines written during their own life.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<LogLine>& lines() const { return m_lines; }
        /// True when some line of this level (any level if omitted) contains the text.
        bool Contains(std::string_view text) const;
        bool Contains(LogLevel level, std::string_view text) const;
        int Count(LogLevel level) const;
        void Clear() { m_lines.clear(); }

    private:
        friend class Log;
        std::vector<LogLine> m_lines;
    };
};

}  // namespace engine

/*
 * Sends each log line either to the live captures or to one replaceable sink. Write applies the
 * process-wide switch first, then offers the line to the captures, and only when there are none
 * checks the print threshold and calls the sink. The capture list and the sink are shared by all
 * threads and guarded by one lock.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
// Worker threads (a service's answer) may log too; one line is written whole.
std::recursive_mutex& Lock() {
    // Recursive because the sink runs with the lock held, and a sink that logs would otherwise
    // deadlock on its own thread.
    static std::recursive_mutex lock;
    return lock;
}
std::vector<Log::Capture*>& Captures() {
    static std::vector<Log::Capture*> captures;
    return captures;
}
void PrintToStderr(const LogLine& line) {
    // Indexed by the value of LogLevel, so the order here must follow the enum.
    static const char* const prefixes[] = {"debug: ", "", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", prefixes[static_cast<int>(line.level)], line.text.c_str());
}
std::function<void(const LogLine&)>& Sink() {
    static std::function<void(const LogLine&)> sink = PrintToStderr;
    return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (!logEnabled && level != LogLevel::Error) return;
    LogLine line{level, std::string(text)};
    std::lock_guard guard(Lock());
    if (!Captures().empty()) {
        // Each capture gets its own copy of the line, and the threshold below is not applied.
        for (Capture* c : Captures()) c->m_lines.push_back(line);
        return;
    }
    if (level < printThreshold) return;
    Sink()(line);
}

void Log::SetSink(std::function<void(const LogLine&)> sink) {
    std::lock_guard guard(Lock());
    Sink() = std::move(sink);
}
void Log::ResetSink() {
    std::lock_guard guard(Lock());
    Sink() = PrintToStderr;
}

Log::Capture::Capture() {
    std::lock_guard guard(Lock());
    Captures().push_back(this);
}
Log::Capture::~Capture() {
    std::lock_guard guard(Lock());
    // Removes by address, so captures may end in any order.
    std::erase(Captures(), this);
}

bool Log::Capture::Contains(std::string_view text) const {
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

bool Log::Capture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

int Log::Capture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(),
                                          [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine

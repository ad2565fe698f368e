#include "engine/services/EventLog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct LogFile {
    std::FILE* file = nullptr;
    std::string path;
    long seq = 0;
    bool warnedWriteFailure = false;
};
LogFile& State() {
    static LogFile state;
    return state;
}
}  // namespace

bool EventLog::Open(const std::string& file, std::string& error) {
    Close();
    std::FILE* f = std::fopen(file.c_str(), "ab");
    if (!f) {
        error = file + ": the event log cannot be opened for writing";
        return false;
    }
    State().file = f;
    State().path = file;
    return true;
}

void EventLog::Close() {
    LogFile& s = State();
    if (s.file) std::fclose(s.file);
    s = LogFile{};
}

bool EventLog::isOpen() {
    return State().file != nullptr;
}
const std::string& EventLog::path() {
    return State().path;
}
long EventLog::lineCount() {
    return State().seq;
}

void EventLog::Append(const std::string& sink, const nlohmann::ordered_json& fields) {
    LogFile& s = State();
    if (!s.file) return;
    nlohmann::ordered_json line{{"seq", s.seq + 1}, {"frame", Time::frameCount}, {"sink", sink}};
    for (auto& [key, value] : fields.items()) line[key] = value;
    // Invalid UTF-8 in a parameter must not lose the line: replace it.
    std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    bool written =
        std::fwrite(text.data(), 1, text.size(), s.file) == text.size() && std::fflush(s.file) == 0;
    if (written) {
        ++s.seq;
    } else if (!s.warnedWriteFailure) {
        s.warnedWriteFailure = true;
        Log::Error("event log " + s.path + ": a line could not be written (disk full?)");
    }
}

}  // namespace engine

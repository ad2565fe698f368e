#include "engine/services/EventLog.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"

namespace engine {

namespace {
constexpr auto kCloseTimeout = std::chrono::milliseconds(2000);
// The browser's build has no threads: there each line is written as it comes, into the
// page's in-memory files, which costs the frame little.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWriterThread = false;
#else
constexpr bool kWriterThread = true;
#endif

// What the frame thread and the writer share. The writer holds it too, so that a writer
// left behind on a stuck disk at Close still has it when it wakes.
struct Queue {
    std::mutex mutex;
    std::condition_variable wake;     // the writer: lines to write, or stop
    std::condition_variable written;  // Flush: a batch is in the file
    std::string pending;
    long queued = 0;  // lines handed over
    long done = 0;    // lines the writer has finished with (written or failed)
    bool writerIdle = false;
    bool stop = false;
    bool warned = false;  // a line could not be written; said once
    std::FILE* file = nullptr;
    std::string path;
};

// Writes lines to the file; the first failure is said once.
void WriteOut(Queue& q, const std::string& lines) {
    const bool ok = std::fwrite(lines.data(), 1, lines.size(), q.file) == lines.size() &&
                    std::fflush(q.file) == 0;
    if (!ok && !q.warned) {
        q.warned = true;
        Log::Error("event log " + q.path + ": a line could not be written (disk full?)");
    }
}

void Write(const std::shared_ptr<Queue>& q) {
    std::string batch;
    std::unique_lock lock(q->mutex);
    for (;;) {
        q->writerIdle = true;
        q->wake.wait(lock, [&] { return !q->pending.empty() || q->stop; });
        q->writerIdle = false;
        if (q->pending.empty()) break;  // stopping, and everything is written
        batch.swap(q->pending);
        q->pending.clear();
        const long lines = q->queued;
        lock.unlock();
        WriteOut(*q, batch);
        batch.clear();
        lock.lock();
        q->done = lines;
        q->written.notify_all();
    }
    std::fclose(q->file);
    q->file = nullptr;
}

struct LogState {
    std::shared_ptr<Queue> queue;
    std::thread writer;
    std::string path;
    std::string launch;
    long seq = 0;
    // A process that ends without closing the log (an exit from deep inside) still has its
    // lines written, and no running thread is left to its end.
    ~LogState() {
        if (!writer.joinable()) return;
        {
            std::lock_guard lock(queue->mutex);
            queue->stop = true;
        }
        queue->wake.notify_one();
        writer.join();
    }
    LogState() = default;
    LogState(LogState&&) = default;
    LogState& operator=(LogState&& other) noexcept {
        queue = std::move(other.queue);
        writer = std::move(other.writer);
        path = std::move(other.path);
        launch = std::move(other.launch);
        seq = other.seq;
        return *this;
    }
};
LogState& State() {
    static LogState state;
    return state;
}

std::string NewLaunchId() {
    // Not the game's random numbers: a launch id must not change what a seeded run does.
    std::random_device device;
    std::mt19937_64 mix(
        (uint64_t{device()} << 32) ^ device() ^
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(mix()));
    return text;
}

std::string IsoMilliseconds(const DateTime& t) {
    char ms[8];
    std::snprintf(ms, sizeof ms, ".%03d", t.millisecond);
    return t.ToIso() + ms;
}

// The lines of one moment (a frame's) share its time: it is written out once. On the frame's
// thread, as every line is queued.
const std::string& LineTime(const DateTime& t) {
    static std::optional<DateTime> last;
    static std::string text;
    if (!last || !(*last == t)) {
        text = IsoMilliseconds(t);
        last = t;
    }
    return text;
}
// Invalid UTF-8 in a parameter must not lose the line: it is replaced.
std::string Dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A string as JSON writes it: quoted as it stands when it holds only printable ASCII without
// quotes or backslashes (keys, names, times), else escaped by the dump.
void AppendQuoted(std::string& text, const std::string& value) {
    const bool asItStands = std::all_of(value.begin(), value.end(), [](char c) {
        return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
    });
    if (!asItStands) {
        text += Dump(value);
        return;
    }
    text += '"';
    text += value;
    text += '"';
}

// A field's value: strings, integers, booleans, null, objects and arrays written directly,
// floating-point numbers dumped.
void AppendValue(std::string& text, const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        text += '{';
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it != value.begin()) text += ',';
            AppendQuoted(text, it.key());
            text += ':';
            AppendValue(text, it.value());
        }
        text += '}';
    } else if (value.is_array()) {
        text += '[';
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it != value.begin()) text += ',';
            AppendValue(text, *it);
        }
        text += ']';
    } else if (value.is_boolean())
        text += value.get<bool>() ? "true" : "false";
    else if (value.is_null())
        text += "null";
    else if (value.is_string())
        AppendQuoted(text, value.get_ref<const std::string&>());
    else if (value.is_number_integer())
        text += value.is_number_unsigned() ? std::to_string(value.get<uint64_t>())
                                           : std::to_string(value.get<int64_t>());
    else
        text += Dump(value);
}

// The line {"seq", "frame", "sink", ...fields, "launch", "time"} as one JSON object dumps it,
// written field by field without building that object (a copy of every field). Fields that
// reuse one of the line's own keys take its place, as in the object: those lines are built.
std::string LineText(long seq, long frame, const std::string& sink,
                     const nlohmann::ordered_json& fields, const std::string& launch,
                     const std::string& time) {
    static constexpr std::string_view kOwnKeys[] = {"seq", "frame", "sink", "launch", "time"};
    const bool plain = fields.is_object() &&
                       std::none_of(std::begin(kOwnKeys), std::end(kOwnKeys),
                                    [&](std::string_view key) { return fields.contains(key); });
    if (!plain) {
        nlohmann::ordered_json line{{"seq", seq}, {"frame", frame}, {"sink", sink}};
        for (auto& [key, value] : fields.items()) line[key] = value;
        // Last, so that every line still begins as it always has.
        line["launch"] = launch;
        line["time"] = time;
        return Dump(line) + "\n";
    }
    std::string text =
        "{\"seq\":" + std::to_string(seq) + ",\"frame\":" + std::to_string(frame) + ",\"sink\":";
    AppendQuoted(text, sink);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        text += ',';
        AppendQuoted(text, it.key());
        text += ':';
        AppendValue(text, it.value());
    }
    text += ",\"launch\":";
    AppendQuoted(text, launch);
    text += ",\"time\":";
    AppendQuoted(text, time);
    text += "}\n";
    return text;
}
}  // namespace

bool EventLog::Open(const std::string& file, std::string& error) {
    Close();
    std::FILE* f = std::fopen(file.c_str(), "ab");
    if (!f) {
        error = file + ": the event log cannot be opened for writing";
        return false;
    }
    LogState& s = State();
    s.queue = std::make_shared<Queue>();
    s.queue->file = f;
    s.queue->path = file;
    s.path = file;
    s.launch = NewLaunchId();
    if (kWriterThread) s.writer = std::thread(Write, s.queue);
    SettingsStore::commitAfter = [] { return WrittenMark(); };
    return true;
}

void EventLog::Close() {
    LogState& s = State();
    if (s.queue) {
        SettingsStore::commitAfter = nullptr;
        const bool drained = Flush(kCloseTimeout);
        {
            std::lock_guard lock(s.queue->mutex);
            s.queue->stop = true;
        }
        s.queue->wake.notify_one();
        if (!s.writer.joinable()) {
            std::fclose(s.queue->file);  // no writer thread: the lines are written already
            s.queue->file = nullptr;
        } else if (drained) {
            s.writer.join();
        } else {
            // The disk is stuck: quitting must not hang on it. The writer keeps its share
            // of the queue and closes the file if it ever gets there.
            Log::Error("event log " + s.path + ": the disk did not take the last lines in time");
            s.writer.detach();
        }
    }
    s = LogState{};
}

bool EventLog::isOpen() {
    return State().queue != nullptr;
}
const std::string& EventLog::path() {
    return State().path;
}
long EventLog::lineCount() {
    return State().seq;
}
const std::string& EventLog::launchId() {
    return State().launch;
}

bool EventLog::Flush(std::chrono::milliseconds timeout) {
    const std::shared_ptr<Queue>& q = State().queue;
    if (!q) return true;
    std::unique_lock lock(q->mutex);
    if (q->done == q->queued) return true;
    q->wake.notify_one();
    return q->written.wait_for(lock, timeout, [&] { return q->done == q->queued; });
}

std::function<void()> EventLog::WrittenMark(std::chrono::milliseconds timeout) {
    const std::shared_ptr<Queue>& q = State().queue;
    if (!q || !kWriterThread) return {};
    long through;
    {
        std::lock_guard lock(q->mutex);
        if (q->done == q->queued) return {};
        through = q->queued;
    }
    // The queue is held: a log closed or reopened meanwhile leaves the wait its own lines.
    return [q, through, timeout] {
        std::unique_lock lock(q->mutex);
        if (q->done >= through) return;
        q->wake.notify_one();
        q->written.wait_for(lock, timeout, [&] { return q->done >= through; });
    };
}

void EventLog::FlushSoon() {
    const std::shared_ptr<Queue>& q = State().queue;
    if (q) q->wake.notify_one();
}

void EventLog::Append(const std::string& sink, const nlohmann::ordered_json& fields) {
    LogState& s = State();
    if (!s.queue) return;
    std::string text =
        LineText(s.seq + 1, Time::frameCount, sink, fields, s.launch, LineTime(Clock::Now()));
    ++s.seq;
    Queue& q = *s.queue;
    if (!kWriterThread) {
        WriteOut(q, text);
        q.done = ++q.queued;
        return;
    }
    bool wake;
    {
        std::lock_guard lock(q.mutex);
        q.pending += text;
        ++q.queued;
        wake = q.writerIdle;
    }
    // A wake, not a write: the writer thread takes the line to the file.
    if (wake) q.wake.notify_one();
}

}  // namespace engine

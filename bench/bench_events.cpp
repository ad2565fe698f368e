// What an analytics event costs the frame thread: the line shaped and handed to the event
// log's writer thread; and the event with a wait until the writer has put it in the file,
// the wait the profile's writer makes before it commits the stored changes of the same
// frame (so that the log is never behind the profile; the frame itself no longer waits).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/HeadlessRunner.h"
#include "engine/services/EventLog.h"
#include "engine/services/Services.h"

namespace {

class LogFolder {
public:
    LogFolder() {
        char folder[] = "/tmp/leverleap-bench-events-XXXXXX";
        m_dir = mkdtemp(folder) ? folder : "/tmp";
    }
    ~LogFolder() {
        engine::EventLog::Close();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string file() const { return m_dir + "/events.ndjson"; }

private:
    std::string m_dir;
};

// One event, as a level's end sends it, logged on the frame thread.
void BM_EventLoggedOnTheFrameThread(benchmark::State& state) {
    engine::HeadlessRunner runner;
    LogFolder folder;
    std::string error;
    if (!engine::EventLog::Open(folder.file(), error)) return state.SkipWithError(error.c_str());
    const std::vector<engine::AnalyticsParameter> params{{"level", int64_t{5}},
                                                         {"die_count", int64_t{2}},
                                                         {"revive_count", int64_t{1}},
                                                         {"hint_count", int64_t{1}}};
    for (auto _ : state) engine::Services::analytics().LogEvent("level_up", params);
    engine::EventLog::Flush();  // after the timed loop: the writer's share is not the frame's
}
BENCHMARK(BM_EventLoggedOnTheFrameThread);

// The same event, then a wait for the writer to have written it (on the frame thread here,
// to time it; in the game the profile's writer waits so).
void BM_EventLoggedAndItsFrameEnded(benchmark::State& state) {
    engine::HeadlessRunner runner;
    LogFolder folder;
    std::string error;
    if (!engine::EventLog::Open(folder.file(), error)) return state.SkipWithError(error.c_str());
    for (auto _ : state) {
        engine::Services::analytics().LogEvent("level_up", {{"level", int64_t{5}}});
        engine::EventLog::Flush();
    }
}
BENCHMARK(BM_EventLoggedAndItsFrameEnded)->Unit(benchmark::kMicrosecond);

}  // namespace

#pragma once
// The thread that owns the profile's one database connection. The frame hands it each
// frame's changes and goes on at once; the writer commits them in order, one transaction a
// batch, so the frame never waits on the disk (a WAL checkpoint can take milliseconds).
//
// Waking a sleeping thread is a system call of a few microseconds, more than the rest of a
// write costs the frame. So after a commit the writer stays up for a while, looking for
// new batches every millisecond by itself, and the frame wakes it only once it has
// gone back to sleep: a burst of writes (a level's end, a claim, play that stores every
// frame) pays for one wake, at the price of a batch waiting up to one look before its
// commit starts.
//
// A build without threads (the browser's, served without cross-origin isolation) commits
// each batch at once on the calling thread instead: there the database is in memory and the
// slow part, the copy to the device's storage, is left to whoever hears onCommitted.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/ProfileLock.h"
#include "engine/store/SettingsBatch.h"
#include "engine/store/SettingsFile.h"

namespace engine {

class SettingsWriter {
public:
    /// Takes the profile's lock, opens the database at file (setting a damaged one aside
    /// and starting afresh, with one error line in the log), reads it into values and
    /// starts the writer. nullptr, with error set to one line, when the profile is held by
    /// another process (inUse then set, when given) or cannot be opened.
    static std::unique_ptr<SettingsWriter> Open(const std::filesystem::path& file,
                                                SettingsMap& values, std::string& error,
                                                bool* inUse = nullptr);
    /// Commits everything queued, then closes the database and releases the profile.
    ~SettingsWriter();
    /// What the destructor does, saying whether everything submitted reached the profile.
    /// The writer takes no batch after it.
    bool Finish();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    /// Queues a batch to be committed as one transaction. Never waits on the disk.
    void Submit(SettingsBatch&& batch);
    /// Returns once every batch submitted so far has been committed (or has failed).
    void Drain();
    /// Failures met since the last call, one line each. The writer cannot log itself: the
    /// log belongs to the main thread.
    std::vector<std::string> TakeErrors();

    struct Progress {
        int64_t savedThrough = 0;   // the last frame of the last committed batch
        int64_t syncedThrough = 0;  // ... of the last batch synced to the disk
        bool failing = false;       // the last commit failed; its batch waits for a retry
        bool pending = false;       // a batch is queued, being committed or kept to retry
    };
    Progress progress();

    /// How often a writer that has committed lately looks for new batches, and how long
    /// it goes on looking with none before it sleeps until woken. The look is short: a
    /// batch waiting for it is a batch a kill can still take (a win just logged).
    static constexpr std::chrono::milliseconds kLookEvery{1};
    static constexpr std::chrono::milliseconds kStayUpFor{100};
    /// How often a batch the disk refused is tried again when no new one comes.
    static constexpr std::chrono::milliseconds kRetryEvery{2000};

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool kThreaded = false;
#else
    static constexpr bool kThreaded = true;
#endif
    /// Without threads: called on the main thread after each commit that landed.
    static inline std::function<void()> onCommitted;

private:
    SettingsWriter(std::unique_ptr<ProfileLock> lock, std::unique_ptr<SettingsFile> file);
    void Run();
    void Commit(SettingsBatch&& batch, bool last);

    std::unique_ptr<ProfileLock> m_lock;
    std::unique_ptr<SettingsFile> m_file;  // touched only by the writer thread once it runs
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<SettingsBatch> m_queue;
    SettingsBatch m_failed;  // kept to go again with the next batch, so nothing is dropped
    std::vector<std::string> m_errors;
    bool m_busy = false;
    bool m_failing = false;  // the last write failed; its error was reported
    bool m_stopping = false;
    bool m_asleep = true;        // waiting untimed: a new batch must wake the writer
    bool m_lostAtClose = false;  // the last try at closing failed
    bool m_syncFailing = false;
    int64_t m_savedThrough = 0;
    int64_t m_syncedThrough = 0;
    std::thread m_thread;
};

}  // namespace engine

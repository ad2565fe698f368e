#include "engine/store/SettingsWriter.h"

#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/DamagedProfile.h"

namespace engine {

namespace {

// A profile file of no bytes whose log holds nothing: no progress was ever in it.
bool EmptyFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) != 0 ||
        ec)
        return false;
    const auto log = std::filesystem::file_size(file.string() + "-wal", ec);
    return ec || log == 0;
}

}  // namespace

std::unique_ptr<SettingsWriter> SettingsWriter::Open(const std::filesystem::path& file,
                                                     SettingsMap& values, std::string& error,
                                                     bool* inUse) {
    const bool wasEmpty = EmptyFile(file);
    auto lock = ProfileLock::Acquire(file, error, inUse);
    if (!lock) return nullptr;
    std::unique_ptr<SettingsFile> opened;
    std::vector<std::string> warnings;
    auto status = SettingsFile::Open(file, opened, values, warnings, error);
    if (status == SettingsFile::Status::Damaged) {
        std::string moveError;
        auto aside = DamagedProfile::SetAside(file, moveError);
        if (!aside) {
            error += "; " + moveError;
            return nullptr;
        }
        Log::Error("settings: " + error + "; kept as " + aside->string() +
                   ", starting a fresh profile");
        // The lock went aside with the file: the fresh file is locked anew.
        lock.reset();
        lock = ProfileLock::Acquire(file, error, inUse);
        if (!lock) return nullptr;
        warnings.clear();
        status = SettingsFile::Open(file, opened, values, warnings, error);
    } else if (status == SettingsFile::Status::Ok && wasEmpty) {
        // What a kill leaves during a new profile's first moments, before SQLite wrote its
        // header: nothing was lost, so not a warning.
        Log::Info("settings: " + file.string() +
                  ": is empty (0 bytes, no log); a fresh profile starts in it");
    }
    if (status != SettingsFile::Status::Ok) return nullptr;
    for (const std::string& w : warnings) Log::Warning("settings: " + w);
    return std::unique_ptr<SettingsWriter>(new SettingsWriter(std::move(lock), std::move(opened)));
}

SettingsWriter::SettingsWriter(std::unique_ptr<ProfileLock> lock,
                               std::unique_ptr<SettingsFile> file)
    : m_lock(std::move(lock)), m_file(std::move(file)) {
    if (kThreaded) m_thread = std::thread([this] { Run(); });
}

SettingsWriter::~SettingsWriter() {
    Finish();
}

bool SettingsWriter::Finish() {
    if (!kThreaded) {
        if (m_file) {
            if (!m_failed.empty() || m_failed.durable) Commit({}, true);  // one last try
            for (const std::string& e : TakeErrors()) Log::Error("settings: " + e);
            m_file.reset();
            m_lock.reset();
        }
        return !m_lostAtClose;
    }
    if (m_thread.joinable()) {
        {
            std::lock_guard guard(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
        for (const std::string& e : TakeErrors()) Log::Error("settings: " + e);
        // The file closes before the lock goes, so no second process sees it half closed.
        m_file.reset();
        m_lock.reset();
    }
    return !m_lostAtClose;
}

void SettingsWriter::Submit(SettingsBatch&& batch) {
    if (batch.empty() && !batch.durable) return;
    if (!kThreaded) return Commit(std::move(batch), false);
    bool wake = false;
    {
        std::lock_guard guard(m_mutex);
        if (m_stopping) return;
        m_queue.push_back(std::move(batch));
        wake = m_asleep;
    }
    if (wake) m_wake.notify_one();
}

void SettingsWriter::Drain() {
    if (!kThreaded) return;  // every batch was committed as it came
    std::unique_lock guard(m_mutex);
    // Whoever drains waits for the disk anyway; the writer need not finish its look.
    if (!m_queue.empty()) m_wake.notify_one();
    m_idle.wait(guard, [&] { return m_queue.empty() && !m_busy; });
}

std::vector<std::string> SettingsWriter::TakeErrors() {
    std::lock_guard guard(m_mutex);
    return std::exchange(m_errors, {});
}

SettingsWriter::Progress SettingsWriter::progress() {
    std::lock_guard guard(m_mutex);
    return {m_savedThrough, m_syncedThrough, m_failing,
            !m_queue.empty() || m_busy || !m_failed.empty() || m_failed.durable};
}

// The thread's commit, on the caller's thread, for a build without threads. What fails is
// kept and goes again with the next batch.
void SettingsWriter::Commit(SettingsBatch&& batch, bool last) {
    SettingsBatch all = std::exchange(m_failed, {});
    all.Merge(std::move(batch));
    if (all.beforeCommit) std::exchange(all.beforeCommit, {})();
    std::string error;
    if (!all.empty() && !m_file->Write(all, error)) {
        if (last)
            m_errors.push_back("could not save the profile before closing: " + error +
                               "; the latest changes are lost");
        else if (!m_failing)
            m_errors.push_back("could not save the profile: " + error +
                               "; playing on, and saving again once the disk allows");
        m_failing = true;
        m_failed = std::move(all);
        if (last) m_lostAtClose = true;
        return;
    }
    m_failing = false;
    if (all.frame > m_savedThrough) m_savedThrough = all.frame;
    if (all.durable) {
        std::string syncError;
        if (m_file->Sync(syncError)) {
            m_syncedThrough = m_savedThrough;
            m_syncFailing = false;
        } else if (!std::exchange(m_syncFailing, true)) {
            m_errors.push_back("could not sync the profile to the disk: " + syncError +
                               "; what is saved survives the game's end, not the system's");
        }
    }
    if (onCommitted) onCommitted();
}

void SettingsWriter::Run() {
    std::unique_lock guard(m_mutex);
    auto ready = [&] { return m_stopping || !m_queue.empty(); };
    auto kept = [&] { return !m_failed.empty() || m_failed.durable; };
    bool committedLately = false;
    for (;;) {
        // Look by itself for a while after a commit; then sleep until woken, or until the
        // time to try a refused batch again.
        if (committedLately) {
            const auto upUntil = std::chrono::steady_clock::now() + kStayUpFor;
            while (!ready() && std::chrono::steady_clock::now() < upUntil)
                m_wake.wait_for(guard, kLookEvery, ready);
        }
        if (!ready()) {
            m_asleep = true;
            if (kept())
                m_wake.wait_for(guard, kRetryEvery, ready);
            else
                m_wake.wait(guard, ready);
        }
        m_asleep = false;
        if (m_queue.empty() && !kept()) {
            if (m_stopping) break;  // with nothing left
            committedLately = false;
            continue;
        }
        // Frames that queued up while the last commit ran go in one transaction: each
        // frame stays whole, and a slow disk costs fewer commits.
        SettingsBatch batch = std::exchange(m_failed, {});
        while (!m_queue.empty()) {
            batch.Merge(std::move(m_queue.front()));
            m_queue.pop_front();
        }
        m_busy = true;
        guard.unlock();
        // What must reach the disk first does, on this thread: the frame never waits for it.
        if (batch.beforeCommit) std::exchange(batch.beforeCommit, {})();
        std::string error;
        const bool ok = batch.empty() || m_file->Write(batch, error);
        guard.lock();
        m_busy = false;
        committedLately = true;
        if (!ok) {
            // A full disk fails every frame: say it once, and again only after a save
            // that worked. What is kept for the next try stays in memory meanwhile.
            const bool last = m_stopping && m_queue.empty();
            if (last)
                m_errors.push_back("could not save the profile before closing: " + error +
                                   "; the latest changes are lost");
            else if (!m_failing)
                m_errors.push_back("could not save the profile: " + error +
                                   "; playing on, and saving again once the disk allows");
            m_failing = true;
            m_failed = std::move(batch);
            if (last) {
                m_lostAtClose = true;
                break;  // one last try was made
            }
            m_idle.notify_all();
            continue;
        }
        m_failing = false;
        if (batch.frame > m_savedThrough) m_savedThrough = batch.frame;
        m_idle.notify_all();  // whoever drains has the commit; the sync is not waited for
        if (batch.durable) {
            const int64_t through = m_savedThrough;
            guard.unlock();
            std::string syncError;
            const bool synced = m_file->Sync(syncError);
            guard.lock();
            if (synced)
                m_syncedThrough = through;
            else if (!std::exchange(m_syncFailing, true))
                m_errors.push_back("could not sync the profile to the disk: " + syncError +
                                   "; what is saved survives the game's end, not the system's");
            if (synced) m_syncFailing = false;
        }
    }
    m_idle.notify_all();
}

}  // namespace engine

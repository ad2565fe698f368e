#include "engine/store/SettingsWriter.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/store/DamagedProfile.h"

namespace engine {

std::unique_ptr<SettingsWriter> SettingsWriter::Open(const std::filesystem::path& file,
                                                     SettingsMap& values, std::string& error,
                                                     bool* inUse) {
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
        warnings.clear();
        status = SettingsFile::Open(file, opened, values, warnings, error);
    }
    if (status != SettingsFile::Status::Ok) return nullptr;
    for (const std::string& w : warnings) Log::Warning("settings: " + w);
    return std::unique_ptr<SettingsWriter>(new SettingsWriter(std::move(lock), std::move(opened)));
}

SettingsWriter::SettingsWriter(std::unique_ptr<ProfileLock> lock,
                               std::unique_ptr<SettingsFile> file)
    : m_lock(std::move(lock)), m_file(std::move(file)), m_thread([this] { Run(); }) {}

SettingsWriter::~SettingsWriter() {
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

void SettingsWriter::Submit(SettingsBatch&& batch) {
    if (batch.empty()) return;
    bool wake = false;
    {
        std::lock_guard guard(m_mutex);
        m_queue.push_back(std::move(batch));
        wake = m_asleep;
    }
    if (wake) m_wake.notify_one();
}

void SettingsWriter::Drain() {
    std::unique_lock guard(m_mutex);
    // Whoever drains waits for the disk anyway; the writer need not finish its look.
    if (!m_queue.empty()) m_wake.notify_one();
    m_idle.wait(guard, [&] { return m_queue.empty() && !m_busy; });
}

std::vector<std::string> SettingsWriter::TakeErrors() {
    std::lock_guard guard(m_mutex);
    return std::exchange(m_errors, {});
}

void SettingsWriter::Run() {
    std::unique_lock guard(m_mutex);
    auto ready = [&] { return m_stopping || !m_queue.empty(); };
    bool committedLately = false;
    for (;;) {
        // Look by itself for a while after a commit; then sleep until woken.
        if (committedLately) {
            const auto upUntil = std::chrono::steady_clock::now() + kStayUpFor;
            while (!ready() && std::chrono::steady_clock::now() < upUntil)
                m_wake.wait_for(guard, kLookEvery, ready);
        }
        if (!ready()) {
            m_asleep = true;
            m_wake.wait(guard, ready);
        }
        m_asleep = false;
        if (m_queue.empty() && m_failed.empty()) break;  // stopping, with nothing left
        // Frames that queued up while the last commit ran go in one transaction: each
        // frame stays whole, and a slow disk costs fewer commits.
        SettingsBatch batch = std::exchange(m_failed, {});
        while (!m_queue.empty()) {
            batch.Merge(std::move(m_queue.front()));
            m_queue.pop_front();
        }
        m_busy = true;
        guard.unlock();
        std::string error;
        const bool ok = m_file->Write(batch, error);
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
            if (last) break;  // one last try was made
        } else {
            m_failing = false;
        }
        m_idle.notify_all();
    }
    m_idle.notify_all();
}

}  // namespace engine

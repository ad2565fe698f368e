#pragma once
// The profile database: one SQLite file in WAL mode with one table of settings. A
// SettingsFile is one connection; it is used by one thread at a time.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/SettingValue.h"
#include "engine/store/SettingsBatch.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsFile {
public:
    enum class Status { Ok, Damaged, Failed };

    /// Opens or creates the database, switches it to WAL, checks it and reads every setting
    /// into values. Damaged: the file is not a database of ours or fails its check (nothing
    /// was written to it). Failed: it could not be opened at all (permissions, disk). Both
    /// set error to one line. Rows this build cannot read are skipped (and left in the file)
    /// with one line each in warnings.
    static Status Open(const std::filesystem::path& file, std::unique_ptr<SettingsFile>& opened,
                       SettingsMap& values, std::vector<std::string>& warnings, std::string& error);
    /// Reads every setting of a database without writing to it or locking it: for tools and
    /// tests that look at a profile another process holds.
    static bool ReadAll(const std::filesystem::path& file, SettingsMap& values, std::string& error);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    /// Applies the batch as one transaction: all of it or, on failure (error set), none.
    /// When the disk refuses it, the write-ahead log is checkpointed and truncated and the
    /// batch tried once more.
    bool Write(const SettingsBatch& batch, std::string& error);
    /// Makes every committed transaction durable (a commit reaches the system at once, the
    /// disk only at a checkpoint): a checkpoint, which syncs the log and the database.
    bool Sync(std::string& error);

private:
    explicit SettingsFile(sqlite3* db) : m_db(db) {}
    bool Prepare(std::string& error);
    bool Exec(const char* sql, std::string& error);
    bool WriteOnce(const SettingsBatch& batch, std::string& error);

    sqlite3* m_db;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_clear = nullptr;
    int m_lastCode = 0;  // the SQLite result of the last failed step of a write
};

}  // namespace engine

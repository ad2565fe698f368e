#include "engine/store/SettingsFile.h"

#include <sqlite3.h>

#include <limits>

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM settings";

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db && sqlite3_errcode(db) == rc) {
        const char* message = sqlite3_errmsg(db);
        if (message && text != message) text += std::string(" (") + message + ")";
    }
    return text;
}

// What a failed call says about the file: it is not ours to read, or the disk refused.
bool MeansDamaged(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    const void* bytes = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size))
                 : std::string();
}

// One row as a setting, or the reason it cannot be one.
std::optional<SettingValue> ReadRow(sqlite3_stmt* stmt, std::string& why) {
    auto kind = SettingKindFromNumber(sqlite3_column_int64(stmt, 1));
    if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER || !kind) {
        why = "has an unknown kind '" + ColumnBytes(stmt, 1) + "'";
        return std::nullopt;
    }
    SettingValue value;
    value.kind = *kind;
    const int type = sqlite3_column_type(stmt, 2);
    if (value.isInteger()) {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        if (type != SQLITE_INTEGER || v < std::numeric_limits<int32_t>::min() ||
            v > std::numeric_limits<int32_t>::max()) {
            why = "is not a 32-bit integer";
            return std::nullopt;
        }
        value.intValue = static_cast<int32_t>(v);
    } else if (value.kind == SettingKind::Float) {
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) {
            why = "is not a number";
            return std::nullopt;
        }
        value.floatValue = static_cast<float>(sqlite3_column_double(stmt, 2));
    } else {
        if (type != SQLITE_BLOB && type != SQLITE_TEXT) {
            why = "is not text";
            return std::nullopt;
        }
        value.text = ColumnBytes(stmt, 2);
    }
    return value;
}

// Reads the settings table. Returns the SQLite result of the read.
int LoadRows(sqlite3* db, SettingsMap& values, std::vector<std::string>& warnings) {
    Statement select;
    int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select.stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        std::string key = ColumnBytes(select.stmt, 0);
        std::string why;
        if (auto value = ReadRow(select.stmt, why))
            values.insert_or_assign(std::move(key), std::move(*value));
        else
            warnings.push_back("stored setting '" + key + "' " + why +
                               "; the game reads it as unset, and its first save of '" + key +
                               "' replaces it");
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The one table a profile holds, as SQLite keeps its definition.
constexpr const char* kTableSql =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
    "WITHOUT ROWID";

std::string Text(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

enum class Schema { Ours, Fresh, Other };

// Whether the database is a profile: its settings table exactly as this game makes it, and
// nothing that acts on it (a trigger, an index). Other tables are let be. Fresh: a database
// with nothing in it yet (a new or 0-byte file). Other: why not, in `why`. The result of the
// read is in rc.
Schema CheckSchema(sqlite3* db, int& rc, std::string& why) {
    Statement list;
    rc = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema", -1,
                            &list.stmt, nullptr);
    if (rc != SQLITE_OK) return Schema::Other;
    bool table = false;
    std::vector<std::string> others;
    while ((rc = sqlite3_step(list.stmt)) == SQLITE_ROW) {
        const std::string type = Text(list.stmt, 0), name = Text(list.stmt, 1),
                          on = Text(list.stmt, 2), sql = Text(list.stmt, 3);
        if (type == "table" && name == "settings") {
            if (sql != kTableSql) {
                why = "has a settings table of another shape (" + sql + ")";
                rc = SQLITE_OK;
                return Schema::Other;
            }
            table = true;
        } else if (type == "trigger" || (type == "index" && on == "settings")) {
            why = "has a " + type + " '" + name + "' that is not a profile's";
            rc = SQLITE_OK;
            return Schema::Other;
        } else if (type == "table" || type == "view") {
            others.push_back(name);
        }
    }
    if (rc != SQLITE_DONE) return Schema::Other;
    rc = SQLITE_OK;
    if (table) return Schema::Ours;
    if (!others.empty()) {
        why = "is another program's database (it holds '" + others.front() + "'";
        if (others.size() > 1) why += " and " + std::to_string(others.size() - 1) + " more";
        why += ", no settings)";
        return Schema::Other;
    }
    // No table at all: a new database has no pages yet, or its first alone (a start that
    // could only write the log's mode); one whose settings were dropped keeps their pages,
    // free but not yet overwritten.
    Statement pages;
    rc = sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &pages.stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(pages.stmt);
    if (rc != SQLITE_ROW) return Schema::Other;
    rc = SQLITE_OK;
    if (sqlite3_column_int64(pages.stmt, 0) <= 1) return Schema::Fresh;
    why = "holds no settings table (it was dropped)";
    return Schema::Other;
}

// "file:/path?immutable=1", the path's URI-special bytes escaped.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (unsigned char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            static const char* const hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

SettingsFile::Status SettingsFile::Open(const std::filesystem::path& file,
                                        std::unique_ptr<SettingsFile>& opened, SettingsMap& values,
                                        std::vector<std::string>& warnings, std::string& error) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SettingsFile> self(new SettingsFile(raw));
    auto fail = [&](int code, const std::string& what) {
        error = file.string() + ": " + what + ": " + Describe(raw, code);
        return MeansDamaged(code) ? Status::Damaged : Status::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc, "cannot be opened");
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 5000);

    // Before anything is written, not even the log's mode: a database that is not a
    // profile is set aside as it was found.
    {
        std::string why;
        const Schema schema = CheckSchema(raw, rc, why);
        if (rc != SQLITE_OK) return fail(rc, "cannot be read");
        if (schema == Schema::Other) {
            error = file.string() + ": is not a leverleap profile: it " + why;
            return Status::Damaged;
        }
    }

    // WAL: a commit appends to the log, so a kill mid-write leaves the last whole
    // transaction in place. NORMAL syncs only at checkpoints; a killed process still loses
    // nothing it committed, since the log is in the system's cache.
    // In the browser the database lives in memory, with no shared memory for a log's
    // index: a rollback journal there, written and deleted inside each commit, which runs
    // whole between two copies to the device's storage.
#ifdef __EMSCRIPTEN__
    constexpr const char* kJournal = "PRAGMA journal_mode=DELETE";
    constexpr const char* kJournalMode = "delete";
#else
    constexpr const char* kJournal = "PRAGMA journal_mode=WAL";
    constexpr const char* kJournalMode = "wal";
#endif
    {
        Statement mode;
        rc = sqlite3_prepare_v2(raw, kJournal, -1, &mode.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(mode.stmt);
        if (rc != SQLITE_ROW) return fail(rc, "cannot use a write-ahead log");
        const unsigned char* text = sqlite3_column_text(mode.stmt, 0);
        if (!text || std::string(reinterpret_cast<const char*>(text)) != kJournalMode) {
            error = file.string() + ": cannot use a write-ahead log";
            return Status::Failed;
        }
    }
    if (!self->Exec("PRAGMA synchronous=NORMAL", error)) return Status::Failed;
    {
        Statement check;
        rc = sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &check.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) return fail(rc, "cannot be checked");
        const unsigned char* text = sqlite3_column_text(check.stmt, 0);
        std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
        if (verdict != "ok") {
            error = file.string() + ": fails its check: " + verdict;
            return Status::Damaged;
        }
    }
    rc = sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot hold settings");
    SettingsMap loaded;
    rc = LoadRows(raw, loaded, warnings);
    if (rc != SQLITE_OK) {
        error = file.string() + ": cannot be read: " + Describe(raw, rc);
        return MeansDamaged(rc) ? Status::Damaged : Status::Failed;
    }
    // SQLite opens some files for reading only, without a word, once it has read them: one
    // whose file cannot be written, or whose header says a newer format. Every save would
    // fail; say so now.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        error = file.string() + ": can be read but not written";
        return Status::Failed;
    }
    if (!self->Prepare(error)) return Status::Failed;
    values = std::move(loaded);
    opened = std::move(self);
    return Status::Ok;
}

bool SettingsFile::ReadAll(const std::filesystem::path& file, SettingsMap& values,
                           std::string& error) {
    auto read = [&](const std::string& name, int flags, sqlite3*& raw) {
        int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(raw, 5000);
            std::vector<std::string> warnings;
            rc = LoadRows(raw, values, warnings);
        }
        return rc;
    };
    sqlite3* raw = nullptr;
    int rc = read(file.string(), SQLITE_OPEN_READONLY, raw);
    std::error_code ec;
    const auto logSize = std::filesystem::file_size(file.string() + "-wal", ec);
    if (rc != SQLITE_OK && (ec || logSize == 0)) {
        // A write-ahead-log database whose log index cannot be made (a read-only folder, a
        // full disk) opens only as immutable, which is exact while no log is pending.
        sqlite3_close(raw);
        raw = nullptr;
        values.clear();
        rc = read(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, raw);
    }
    std::unique_ptr<SettingsFile> self(new SettingsFile(raw));
    if (rc != SQLITE_OK) {
        error = file.string() + ": cannot be read: " + Describe(raw, rc);
        return false;
    }
    return true;
}

SettingsFile::~SettingsFile() {
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_delete);
    sqlite3_finalize(m_clear);
    sqlite3_close(m_db);  // a handle from a failed open needs closing too
}

bool SettingsFile::Exec(const char* sql, std::string& error) {
    int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    m_lastCode = rc;
    error = std::string(sql) + ": " + Describe(m_db, rc);
    return false;
}

bool SettingsFile::Prepare(std::string& error) {
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {"INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)", &m_upsert},
        {"DELETE FROM settings WHERE key = ?1", &m_delete},
        {"DELETE FROM settings", &m_clear},
    };
    for (auto [sql, stmt] : statements) {
        int rc = sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) {
            error = std::string(sql) + ": " + Describe(m_db, rc);
            return false;
        }
    }
    return true;
}

bool SettingsFile::Write(const SettingsBatch& batch, std::string& error) {
    if (WriteOnce(batch, error)) return true;
    // A log that has filled the disk (or a file-size limit) refuses a batch that fits the
    // database: the log is copied in and cut to nothing, and the batch goes again at once.
    const int primary = m_lastCode & 0xff;
    if (primary != SQLITE_FULL && primary != SQLITE_IOERR) return false;
    int rc = sqlite3_wal_checkpoint_v2(m_db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) return false;
    std::string again;
    if (!WriteOnce(batch, again)) return false;
    error.clear();
    return true;
}

bool SettingsFile::Sync(std::string& error) {
    // A checkpoint syncs the log before it copies it in, and the database after.
    int rc = sqlite3_wal_checkpoint_v2(m_db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    error = Describe(m_db, rc);
    return false;
}

bool SettingsFile::WriteOnce(const SettingsBatch& batch, std::string& error) {
    m_lastCode = SQLITE_OK;
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    auto run = [&](sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc == SQLITE_DONE) return true;
        m_lastCode = rc;
        error = std::string(sqlite3_sql(stmt)) + ": " + Describe(m_db, rc);
        return false;
    };
    bool ok = !batch.clearAll || run(m_clear);
    for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* stmt = value ? m_upsert : m_delete;
        // Keys and values are always bound, never spliced into the SQL.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            sqlite3_bind_int(stmt, 2, static_cast<int>(value->kind));
            if (value->isInteger())
                sqlite3_bind_int(stmt, 3, value->intValue);
            else if (value->kind == SettingKind::Float)
                sqlite3_bind_double(stmt, 3, static_cast<double>(value->floatValue));
            else
                sqlite3_bind_blob(stmt, 3, value->text.data(), static_cast<int>(value->text.size()),
                                  SQLITE_STATIC);
        }
        ok = run(stmt);
    }
    if (ok) {
        std::string commitError;
        if (Exec("COMMIT", commitError)) return true;
        error = commitError;
    }
    const int code = m_lastCode;
    std::string ignored;
    Exec("ROLLBACK", ignored);
    m_lastCode = code;
    return false;
}

}  // namespace engine

#pragma once
// The player's stored settings: integers, floats and strings by key (arrays and vectors
// through SettingsArray). Reads and writes act at once on an in-memory copy; at the end of
// each frame that frame's changes go to the profile database as one transaction, written by
// a thread of its own. A crash or a kill so loses at most the last frame or two, each frame
// all or nothing, and never leaves a corrupt profile. Main thread only.
//
// Until Open names a profile file (and after Close or Reset) the store lives in memory
// alone: what tests use.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/store/SettingValue.h"

namespace engine {

class SettingsStore {
public:
    /// Switches to the profile database at file (created when missing), replacing whatever
    /// the store held. False, with error set to one line, when another process holds the
    /// profile or it cannot be opened; the store is then in memory, holding what the file
    /// could still be read for (a read-only folder, a full disk), else empty. A damaged file
    /// is set aside with one error in the log, and a fresh profile starts (true).
    /// inUse, when given, tells the two failures apart: set when another process holds it.
    static bool Open(const std::filesystem::path& file, std::string& error, bool* inUse = nullptr);
    /// Commits everything, waits for the disk, closes the database; the store is then empty
    /// and in memory. False when changes the game made did not reach the profile: its last
    /// save failed, or the profile could not be opened for writing (see Open) and something
    /// changed since.
    static bool Close();
    /// Close, without the wait being needed: the state of a fresh process (tests, new runs).
    static void Reset();
    /// True while a profile database is open.
    static bool isPersistent();

    /// The stored int, or defaultValue when the key is missing or holds another kind.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// The stored value under key, whatever its kind; nullptr when missing. Valid until the
    /// next write.
    static const SettingValue* Find(std::string_view key);
    /// Stores a value of any kind: what SettingsArray writes through.
    static void Set(std::string_view key, SettingValue value);
    /// Every stored setting, in key order.
    static const SettingsMap& values();

    /// End of frame: hands this frame's changes to the writer. Never waits on the disk.
    static void EndFrame();
    /// EndFrame, then waits until everything is committed (a killed process keeps it): on
    /// pause, focus loss and quit. The writer then syncs it to the disk (a system crash or a
    /// power loss keeps it too) without the frame waiting.
    static void Flush();
    /// What must be on the disk before a batch of changes is committed (the event log sets
    /// it while open, so that no win is stored before its line is in the log): called on the
    /// main thread as each batch is handed over, it returns what the writer's thread runs,
    /// and waits on, just before committing it. The main thread never waits for it.
    static inline std::function<std::function<void()>()> commitAfter;

    /// Where the saving stands.
    struct Saving {
        bool persistent = false;         // a profile database is open for writing
        int64_t savedThroughFrame = 0;   // every change up to the end of this frame is saved
        int64_t syncedThroughFrame = 0;  // ... and synced to the disk at a trip to the background
        bool failing = false;            // the last save failed, or the profile could not be opened
        bool unsaved = false;            // changes are on their way, or (failing) would be lost now
    };
    static Saving saving();
    /// saving() as the "saving" of a state dump.
    static nlohmann::json SavingJson();

    /// Every key with its value, arrays and vectors decoded: the "store" of a state dump.
    static nlohmann::json ToJson();
};

}  // namespace engine

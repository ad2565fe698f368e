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
    /// and in memory.
    static void Close();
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
    /// EndFrame, then waits until everything is on disk: on pause, focus loss and quit.
    static void Flush();

    /// Every key with its value, arrays and vectors decoded: the "store" of a state dump.
    static nlohmann::json ToJson();
};

}  // namespace engine

#pragma once
// The state of a run as JSON: the scene, the frame, the stored settings and every object.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace leverleap {

struct StateDump {
    /// The stored settings as a JSON object; the store installs it. Without one, "store"
    /// is an empty object.
    static inline std::function<nlohmann::json()> storeProvider;
    /// Where the saving of those settings stands ({"persistent", "savedThroughFrame",
    /// "syncedThroughFrame", "failing", "unsaved"}); "saving" is left out without one.
    static inline std::function<nlohmann::json()> savingProvider;
    /// The tuning values in force, key by key; "remoteConfig" is left out without one.
    static inline std::function<nlohmann::json()> remoteConfigProvider;
    /// The attempt in play ("score", "isRevived", the hero's "x" and "y"), when a level is
    /// open; "game" is left out otherwise.
    static inline std::function<std::optional<nlohmann::json>()> gameProvider;

    /// {"scene", "frame", "timeScale", "store", "saving", "remoteConfig", "game", "sounds":
    /// [{"clip", "player", "frame"}], "objects": [{"path", "tag", "active"}]}, in that order,
    /// those left out as said above; "sounds" are the last few hundred started, oldest first.
    static nlohmann::ordered_json Build();
    /// Writes Build() to a file; false with error set when the file cannot be written.
    static bool Write(const std::string& file, std::string& error);
};

}  // namespace leverleap

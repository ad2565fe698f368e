#pragma once
// The limits of the level map: how many layouts and how many backgrounds exist.

#include <optional>
#include <string>

namespace leverleap {

struct DataLevel {
    /// Number of the last layout; layouts 1 to maxLevel exist as "Level/Level" + number.
    /// Read by Load from the file's "maxLevel".
    int maxLevel = 1;
    /// Bound of the background counter "bgId"; read by Load from the file's "maxIdBg".
    int maxIdBg = 1;
    /// False for the stand-in used when the file could not be read: its bounds are played
    /// with, never written over the stored progress ("Wave", "bgId").
    bool fromContent = true;

    /// The stand-in for a file that could not be read: one level, one background.
    static DataLevel Unread() { return {1, 1, false}; }

    /// Reads "DataLevel" from the content; nullopt with *error set to one line when the file
    /// is missing, malformed, or holds a bound below 1.
    static std::optional<DataLevel> Load(std::string* error = nullptr);
};

}  // namespace leverleap

#pragma once
// The limits of the level map: how many layouts and how many backgrounds exist.

#include <optional>
#include <string>

namespace leverleap {

struct DataLevel {
    /// Number of the last layout; layouts 1 to maxLevel exist as "Level/Level" + number.
    int maxLevel = 1;
    /// Bound of the background counter "bgId".
    int maxIdBg = 1;

    /// Reads "DataLevel" from the content; nullopt with *error set to one line when the file
    /// is missing, malformed, or holds a bound below 1.
    static std::optional<DataLevel> Load(std::string* error = nullptr);
};

}  // namespace leverleap

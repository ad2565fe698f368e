#pragma once
// A profile file that cannot be read is moved aside, never overwritten or deleted: the
// player's progress may still be recovered from it by hand.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct DamagedProfile {
    /// Renames file (with its -wal and -shm companions) to file + ".damaged-<local time>"
    /// (a number added when that name is taken). The new name, or nullopt with error set.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                                         std::string& error);
};

}  // namespace engine

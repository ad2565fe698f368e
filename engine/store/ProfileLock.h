#pragma once
// Holds a profile for one process. Two processes writing one WAL database can corrupt it,
// so the second to come is turned away before it opens the database at all. The lock is an
// advisory lock on a file beside the profile: the system drops it when the holder exits,
// however it exits, so a killed game never leaves its profile locked.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class ProfileLock {
public:
    /// Takes the lock of the profile at file (on file + ".lock"). nullptr, with error set to
    /// one line, when another holder has it (inUse then set, when given) or the lock file
    /// cannot be made.
    static std::unique_ptr<ProfileLock> Acquire(const std::filesystem::path& file,
                                                std::string& error, bool* inUse = nullptr);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    explicit ProfileLock(int fd) : m_fd(fd) {}
    int m_fd;
};

}  // namespace engine

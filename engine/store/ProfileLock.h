#pragma once
// Holds a profile for one process. Two processes writing one WAL database can corrupt it,
// so the second to come is turned away before it opens the database at all. The lock is an
// advisory lock (flock) on the database file itself: the system drops it when the holder
// exits, however it exits, so a killed game never leaves its profile locked, and no file can
// be deleted to get past it (a second game that finds the file gone makes a new profile of
// its own, never writes the held one). SQLite's own locks are POSIX record locks, which
// flock does not touch.
//
// The file is opened without blocking and must be a regular file (or a symbolic link to
// one): a FIFO, a folder, a device or a link that loops is refused with one line.

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class ProfileLock {
public:
    /// Takes the lock of the profile database at file (made empty when missing). nullptr,
    /// with error set to one line, when another holder has it (inUse then set, when given),
    /// the file or its -wal / -shm companion is not a regular file, or it cannot be opened.
    static std::unique_ptr<ProfileLock> Acquire(const std::filesystem::path& file,
                                                std::string& error, bool* inUse = nullptr);
    /// Empty when file (following links) is a regular file or missing, with its -wal and
    /// -shm companions; else one line saying what it is. Never opens anything.
    static std::string CheckKind(const std::filesystem::path& file);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    ProfileLock(int fd, dev_t device, ino_t inode) : m_fd(fd), m_device(device), m_inode(inode) {}
    int m_fd;
    dev_t m_device;
    ino_t m_inode;
};

}  // namespace engine

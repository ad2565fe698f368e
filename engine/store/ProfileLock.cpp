#include "engine/store/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The files this process holds. Closing any descriptor of a file drops every POSIX lock
// the process has on it, SQLite's included; so a second Acquire in this process never
// opens a file the first holds, it is refused from here.
std::mutex g_heldMutex;
std::vector<std::pair<dev_t, ino_t>> g_held;

const char* KindName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

std::string NotRegular(const std::string& name, mode_t mode) {
    return name + ": is " + KindName(mode) + ", not a regular file; a profile must be one";
}

}  // namespace

std::string ProfileLock::CheckKind(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string name = file.string() + suffix;
        struct stat st {};
        if (::stat(name.c_str(), &st) != 0) {
            if (errno == ELOOP)
                return name + ": is a symbolic link that loops; a profile must be a regular file";
            continue;  // missing (made when needed), or an error the open reports
        }
        if (!S_ISREG(st.st_mode)) return NotRegular(name, st.st_mode);
    }
    return {};
}

std::unique_ptr<ProfileLock> ProfileLock::Acquire(const std::filesystem::path& file,
                                                  std::string& error, bool* inUse) {
    const std::string name = file.string();
    if (std::string kind = CheckKind(file); !kind.empty()) {
        error = std::move(kind);
        return nullptr;
    }
    auto held = [&] {
        if (inUse) *inUse = true;
        error = "the profile " + file.parent_path().string() +
                " is in use by another leverleap process; close it first";
        return nullptr;
    };
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0) {
        std::lock_guard guard(g_heldMutex);
        if (std::find(g_held.begin(), g_held.end(), std::pair{st.st_dev, st.st_ino}) !=
            g_held.end())
            return held();
    }
    // Never blocks: a FIFO put in the file's place since the look above opens at once too,
    // and is refused below.
    const int flags = O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(name.c_str(), O_RDWR | flags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = ::open(name.c_str(), O_RDONLY | flags, 0644);  // read-only: SQLite says what next
    if (fd < 0) {
        error = name + ": cannot be opened (" + std::strerror(errno) + ")";
        return nullptr;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = NotRegular(name, st.st_mode);
        ::close(fd);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return held();
        error = name + ": cannot be locked (" + std::strerror(err) + ")";
        return nullptr;
    }
    std::lock_guard guard(g_heldMutex);
    g_held.emplace_back(st.st_dev, st.st_ino);
    return std::unique_ptr<ProfileLock>(new ProfileLock(fd, st.st_dev, st.st_ino));
}

ProfileLock::~ProfileLock() {
    ::close(m_fd);  // closing releases the lock
    std::lock_guard guard(g_heldMutex);
    auto it = std::find(g_held.begin(), g_held.end(), std::pair{m_device, m_inode});
    if (it != g_held.end()) g_held.erase(it);
}

}  // namespace engine

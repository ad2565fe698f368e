#include "engine/store/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<ProfileLock> ProfileLock::Acquire(const std::filesystem::path& file,
                                                  std::string& error, bool* inUse) {
    const std::string lockFile = file.string() + ".lock";
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = lockFile + ": cannot be opened (" + std::strerror(errno) + ")";
        return nullptr;
    }
    // flock locks belong to the open file, not the process: a second Acquire in this same
    // process is refused too, as a second store on one profile must be.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK && inUse) *inUse = true;
        if (err == EWOULDBLOCK)
            error = "the profile " + file.parent_path().string() +
                    " is in use by another leverleap process; close it first";
        else
            error = lockFile + ": cannot be locked (" + std::strerror(err) + ")";
        return nullptr;
    }
    return std::unique_ptr<ProfileLock>(new ProfileLock(fd));
}

ProfileLock::~ProfileLock() {
    ::close(m_fd);  // closing releases the lock
}

}  // namespace engine

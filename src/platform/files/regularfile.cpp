#include "platform/files/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// The error for something that is not a regular file.
int NotRegularError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : EINVAL; }

}  // namespace

RegularFile::RegularFile(const std::string& path) {
    // Look before opening: opening a named pipe or a device could block or have effects.
    struct stat before;
    if (::stat(path.c_str(), &before) != 0) {
        m_error = errno;
        return;
    }
    if (!S_ISREG(before.st_mode)) {
        m_error = NotRegularError(before.st_mode);
        return;
    }
    do {
        m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        m_error = errno;
        return;
    }
    // The path may have been replaced between stat and open; O_NONBLOCK kept that open from
    // waiting, and this check refuses what was opened.
    struct stat info;
    int error = ::fstat(m_fd, &info) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(info.st_mode)) error = NotRegularError(info.st_mode);
    if (error != 0) {
        ::close(m_fd);
        m_fd = -1;
        m_error = error;
        return;
    }
    // The size from before the open, so that a file made to grow from the moment it is opened
    // is still read only to the size it had.
    bool same = before.st_dev == info.st_dev && before.st_ino == info.st_ino;
    off_t size = same ? std::min(before.st_size, info.st_size) : info.st_size;
    m_size = size > 0 ? static_cast<uint64_t>(size) : 0;
}

RegularFile::~RegularFile() {
    if (m_fd >= 0) ::close(m_fd);
}

int RegularFile::Release() {
    int fd = m_fd;
    m_fd = -1;
    return fd;
}

}  // namespace platform

#include "platform/files/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// The error for something that is not a regular file.
int NotRegularError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : EINVAL; }

}  // namespace

RegularFile::RegularFile(const std::string& path) {
    // Look before opening: opening a named pipe or a device could block or have effects.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
        m_error = errno;
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        m_error = NotRegularError(info.st_mode);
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
    int error = ::fstat(m_fd, &info) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(info.st_mode)) error = NotRegularError(info.st_mode);
    if (error != 0) {
        ::close(m_fd);
        m_fd = -1;
        m_error = error;
        return;
    }
    m_size = info.st_size > 0 ? static_cast<uint64_t>(info.st_size) : 0;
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

#include "platform/files/textinputstream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/regularfile.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/nil.h"

namespace platform {

namespace {

[[noreturn]] void Fail(const FolderItem& file, int error) {
    file.SetLastErrorCode(error);
    throw IOException(error, "cannot open \"" + file.NativePath() + "\": " + std::strerror(error));
}

}  // namespace

std::shared_ptr<TextInputStream> TextInputStream::Open(const std::shared_ptr<FolderItem>& file) {
    const FolderItem& item = Deref(file);
    RegularFile opened(item.NativePath());
    if (opened.Error() != 0) Fail(item, opened.Error());
    return std::make_shared<TextInputStream>(opened.Release());
}

TextInputStream::TextInputStream(int fd) : m_fd(fd) {}

TextInputStream::~TextInputStream() {
    if (m_fd >= 0) ::close(m_fd);
}

std::string TextInputStream::ReadAll() {
    // Read straight into a text of the file's size: no copy through a buffer, and a large file
    // is not held twice while the text grows. A file that grows meanwhile is read to its end.
    struct stat info;
    size_t expected =
        ::fstat(m_fd, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
    std::string content(expected + 1, '\0');
    size_t done = 0;
    for (;;) {
        if (done == content.size()) content.resize(content.size() * 2);
        ssize_t count = ::read(m_fd, content.data() + done, content.size() - done);
        if (count > 0) {
            done += static_cast<size_t>(count);
        } else if (count == 0) {
            content.resize(done);
            return content;
        } else if (errno != EINTR) {
            int error = errno;
            throw IOException(error, std::string("cannot read the file: ") + std::strerror(error));
        }
    }
}

}  // namespace platform

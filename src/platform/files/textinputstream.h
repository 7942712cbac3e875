#pragma once

#include <memory>
#include <string>

#include "platform/files/folderitem.h"
#include "platform/runtime/object.h"

namespace platform {

// A file opened for reading as text. Closed when the last reference goes.
class TextInputStream : public Object {
public:
    // Opens file for reading. Raises NilObjectException for nil, and IOException with the
    // error number (also stored as the item's last error code) when the file cannot be opened or
    // is not a regular file. Never blocks: a named pipe is refused, not opened for reading.
    static std::shared_ptr<TextInputStream> Open(const std::shared_ptr<FolderItem>& file);

    // A stream over an open file descriptor, which it owns and closes.
    explicit TextInputStream(int fd);
    ~TextInputStream() override;

    // The rest of the file's content as one text, bytes unchanged, no encoding applied. Raises
    // IOException on a read error.
    std::string ReadAll();

private:
    int m_fd;
};

}  // namespace platform

#include "platform/files/xmlfileread.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>

#include "platform/files/regularfile.h"
#include "platform/runtime/exceptions.h"
#include "platform/xml/xmlparser.h"

namespace platform {

namespace {

// Reads up to length bytes; fewer only at the end of the file. False on a read error.
bool ReadPiece(int fd, char* buffer, size_t length, size_t& got) {
    got = 0;
    while (got < length) {
        ssize_t count = ::read(fd, buffer + got, length - got);
        if (count > 0) {
            got += static_cast<size_t>(count);
        } else if (count == 0) {
            return true;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<const XmlTree> Read(const RegularFile& file) {
    // Parsed piece by piece straight from expat's buffer: the file is never held whole, and a
    // file that grows is read only to the size it had when it was opened.
    XmlTreeParser parser(file.Size());
    uint64_t left = file.Size();
    for (;;) {
        size_t length = static_cast<size_t>(std::min<uint64_t>(left, XmlTreeParser::kPieceSize));
        size_t got = 0;
        if (length > 0 && !ReadPiece(file.Descriptor(), parser.Buffer(length), length, got)) {
            return nullptr;
        }
        left -= got;
        // A file that shrank ends where its bytes end.
        bool last = left == 0 || got < length;
        parser.Parse(got, last);
        if (last) return parser.Finish();
    }
}

}  // namespace

std::shared_ptr<const XmlTree> ReadXmlTree(const std::string& path) {
    try {
        RegularFile file(path);
        if (file.Error() != 0) return nullptr;
        return Read(file);
    } catch (const XmlException&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    } catch (const std::length_error&) {
        return nullptr;
    }
}

}  // namespace platform

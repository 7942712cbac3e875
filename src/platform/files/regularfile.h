#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A regular file opened for reading, closed when this goes. Opening never blocks: a named pipe
// or a device is refused before it is opened, and what was opened is checked again.
class RegularFile {
public:
    // Opens path; Error() tells why when it could not.
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // The system's error code (errno) when the file was not opened, else 0.
    int Error() const { return m_error; }
    // The descriptor, -1 when the file was not opened.
    int Descriptor() const { return m_fd; }
    // The file's size when it was opened.
    uint64_t Size() const { return m_size; }
    // Hands the descriptor over to the caller, who closes it.
    int Release();

private:
    int m_fd = -1;
    int m_error = 0;
    uint64_t m_size = 0;
};

}  // namespace platform

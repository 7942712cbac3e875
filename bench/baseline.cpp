/*
 * Times the least work a corpus needs: each directory entry is read whole into a string, given to
 * expat in one call and dropped, and listing the folder counts too. A file that does not parse
 * ends the run by exception, so no partial time is returned.
 */
#include "baseline.h"

#include <expat.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "stopwatch.h"

namespace bench {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + path.string());
    struct stat info;
    ::fstat(fd, &info);
    std::string content(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    // read may return fewer bytes than asked, so each pass continues at done; an early end of file
    // leaves done short.
    while (done < content.size()) {
        ssize_t count = ::read(fd, content.data() + done, content.size() - done);
        if (count <= 0) break;
        done += static_cast<size_t>(count);
    }
    ::close(fd);
    if (done != content.size()) throw std::runtime_error("cannot read " + path.string());
    return content;
}

void Parse(const std::string& text, const std::filesystem::path& path) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    // The final 1 marks the text as complete, so an unclosed root fails too.
    bool parsed = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    if (!parsed) throw std::runtime_error(path.string() + " does not parse");
}

}  // namespace

double TimeBaseline(const std::filesystem::path& folder) {
    Stopwatch watch;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        Parse(ReadFile(entry.path()), entry.path());
    }
    return watch.Seconds();
}

}  // namespace bench

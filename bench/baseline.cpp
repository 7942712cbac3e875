/*
 * Measures one sequential pass over a folder, the yardstick the intake figures are divided by.
 * TimeBaseline lists the folder, filters by name, loads each match into memory and parses it
 * before moving to the next, so one file's text is held at a time.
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
    // One read may return fewer bytes than asked, so the loop resumes at done. A file that shrank
    // after fstat gives 0 and ends the loop; the size check then throws, after the descriptor is
    // closed.
    while (done < content.size()) {
        ssize_t count = ::read(fd, content.data() + done, content.size() - done);
        if (count <= 0) break;
        done += static_cast<size_t>(count);
    }
    ::close(fd);
    if (done != content.size()) throw std::runtime_error("cannot read " + path.string());
    return content;
}

bool Parses(const std::string& text) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    // The final 1 marks the end of input, so an unclosed root counts as a failed parse.
    bool parsed = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed;
}

}  // namespace

bool TakenByFolderIntake(const std::string& name, const std::string& prefix) {
    // The length test comes first because size() - 4 would wrap for shorter names.
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".xml") == 0 &&
           prefix.size() < name.size() && name.compare(0, prefix.size(), prefix) == 0;
}

Baseline TimeBaseline(const std::filesystem::path& folder, const std::string& prefix) {
    Baseline baseline;
    Stopwatch watch;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() ||
            !TakenByFolderIntake(entry.path().filename().string(), prefix)) {
            continue;
        }
        std::string text = ReadFile(entry.path());
        // Counted before parsing, so malformed files still add to files and bytes.
        ++baseline.files;
        baseline.bytes += text.size();
        if (Parses(text)) ++baseline.parsed;
    }
    baseline.seconds = watch.Seconds();
    return baseline;
}

}  // namespace bench

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The physical baseline: what reading and parsing the corpus costs with nothing built.
namespace bench {

// True for a folder item the Folder intake takes with prefix: a name ending in ".xml", longer
// than the prefix and beginning with it (compared as bytes, which is the intake's rule for a
// prefix of whole characters).
bool TakenByFolderIntake(const std::string& name, const std::string& prefix);

struct Baseline {
    double seconds = 0;
    int32_t files = 0;   // regular files taken
    int32_t parsed = 0;  // of those, the ones that parse
    uint64_t bytes = 0;  // their size on disk
};

// On one thread, lists folder, reads each regular file the Folder intake takes with prefix
// whole and parses it with a bare expat parser that has no handlers. Raises
// std::runtime_error when a file cannot be read.
Baseline TimeBaseline(const std::filesystem::path& folder, const std::string& prefix);

}  // namespace bench

#pragma once

#include <filesystem>

// The physical baseline: what reading and parsing the corpus costs with nothing built.
namespace bench {

// Lists folder, reads each file whole and parses it with a bare expat parser that has no
// handlers. Returns the seconds taken; raises std::runtime_error when a file cannot be read
// or does not parse.
double TimeBaseline(const std::filesystem::path& folder);

}  // namespace bench

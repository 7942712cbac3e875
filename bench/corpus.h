#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The corpora the benchmark reads: record files shaped like the program's real input. Each
// record holds 180 sections, 150 simple ones and 30 groups of 10 fields, about 10 KB a file.
namespace bench {

// The prefix every corpus file begins with; it is also the prefix typed for the Folder intake.
inline constexpr const char* kTypeTag = "QRVN";
// The position of a group section in every record, for the comparison to show.
inline constexpr int32_t kGroupSection = 89;
// The sections of a record and the fields of a group section.
inline constexpr int32_t kSectionCount = 180;
inline constexpr int32_t kGroupFields = 10;

// What was written: the folder, its number of files and their bytes on disk.
struct Corpus {
    std::string label;
    std::filesystem::path folder;
    int32_t files = 0;
    uint64_t bytes = 0;
};

// Writes `count` files of one record each into folder (made if missing), named by the type
// tag and a serial number. Raises std::runtime_error when a file cannot be written.
Corpus WriteRecordFiles(const std::string& label, const std::filesystem::path& folder,
                        int32_t count);

// Writes one file of at least `bytes` bytes into folder: one root holding records one after
// the other, of which the program reads the first.
Corpus WriteLargeFile(const std::string& label, const std::filesystem::path& folder,
                      uint64_t bytes);

}  // namespace bench

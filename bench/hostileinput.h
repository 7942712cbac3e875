#pragma once

#include <filesystem>

// What hostile shapes of input cost against ordinary ones of the same size.
namespace bench {

struct HostileRatios {
    double craftedNames = 0;  // seconds to read a file of element names crafted to collide
    double randomNames = 0;   // the same number of random names of the same shape
    double longComment = 0;   // a 100 MiB comment
    double longText = 0;      // a 100 MiB text node
};

// Writes the four files into folder (made if missing), reads each with the program's reader
// (best of three) and removes them. Raises std::runtime_error when one does not load.
HostileRatios TimeHostileInput(const std::filesystem::path& folder);

}  // namespace bench

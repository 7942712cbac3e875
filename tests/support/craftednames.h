#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

// Element names of 39 letters, the first 32 shared, whose unkeyed FNV-1a hashes agree in their low
// 18 bits: in an open-addressing table of up to 2^18 slots probed by that hash, all of them fall in
// one run.
std::vector<std::string> NamesCollidingUnderFnv1a(size_t count);

// Element names of the same shape, drawn at random from a fixed seed.
std::vector<std::string> RandomNames(size_t count);

// Keys of 16 bytes (no NUL, no '/', so each can stand in a file name) that share one value of
// libstdc++'s std::hash<std::string>, in byte order.
std::vector<std::string> KeysCollidingUnderStdHash(size_t count);

}  // namespace testsupport

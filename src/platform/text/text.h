#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Text is UTF-8. These functions count characters (Unicode code points); a byte that is not
// part of a valid UTF-8 sequence counts as one character and is kept as it is, so every input
// is accepted. Each costs time linear in the length of its text.

// The number of characters in s.
int64_t Len(std::string_view s);
// The first n characters of s: "" for n <= 0, all of s when n is at least Len(s).
std::string Left(std::string_view s, int64_t n);
// The last n characters of s: "" for n <= 0, all of s when n is at least Len(s).
std::string Right(std::string_view s, int64_t n);
// The characters of s from position start (counted from 1) to the end; a start below 1 counts
// as 1, one beyond the end gives "".
std::string Mid(std::string_view s, int64_t start);
// s in upper case by Unicode's full case mapping ("ß" gives "SS"); invalid bytes are kept.
std::string Uppercase(std::string_view s);
// The UTF-8 form of the code point; "" for a surrogate or a value above U+10FFFF.
std::string Chr(uint32_t codePoint);
// The one text comparison: exact, byte for byte, so letter case counts. Negative when a sorts
// before b, 0 when they are equal, positive otherwise.
int RuntimeStringCompare(std::string_view a, std::string_view b);

// Equality of ASCII identifiers (property names, encoding names) with letter case ignored;
// other bytes must match exactly.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace platform

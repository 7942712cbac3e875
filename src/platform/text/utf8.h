#pragma once

#include <cstddef>
#include <string_view>

namespace platform::utf8 {

// The length in bytes of the well-formed UTF-8 sequence that starts at s[i] (i < s.size()), or
// 0 when none does (a stray continuation byte, an overlong form, a surrogate, a value above
// U+10FFFF, a truncated sequence).
size_t SequenceLength(std::string_view s, size_t i);

// The length in bytes of the character at s[i]: its sequence, or 1 for an invalid byte.
inline size_t CharLength(std::string_view s, size_t i) {
    size_t length = SequenceLength(s, i);
    return length ? length : 1;
}

// The byte offset of character `count` (from 0) of s, or s.size() when s has fewer characters.
size_t OffsetOf(std::string_view s, size_t count);

}  // namespace platform::utf8

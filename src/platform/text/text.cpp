/*
 * Slices, upper-cases, encodes and compares UTF-8 text held as plain bytes. The slicing functions
 * turn a character count into a byte offset with OffsetOf and cut there, so a valid sequence is
 * never split. Uppercase alone goes through Qt; the comparisons work on raw bytes. Nothing here
 * keeps state between calls.
 */
#include "platform/text/text.h"

#include <QString>

#include "platform/text/utf8.h"

namespace platform {

using utf8::CharLength;
using utf8::OffsetOf;

int64_t Len(std::string_view s) {
    int64_t count = 0;
    for (size_t i = 0; i < s.size(); i += CharLength(s, i)) ++count;
    return count;
}

std::string Left(std::string_view s, int64_t n) {
    if (n <= 0) return {};
    // OffsetOf stops at s.size(), so a count past the end yields the whole text.
    return std::string(s.substr(0, OffsetOf(s, static_cast<size_t>(n))));
}

std::string Right(std::string_view s, int64_t n) {
    if (n <= 0) return {};
    // Invalid bytes make a backward scan ambiguous, so count forward: two linear passes.
    int64_t length = Len(s);
    if (n >= length) return std::string(s);
    // For the last 2 characters of "añb" (4 bytes, 3 characters), one character is skipped and the
    // cut falls at byte 1, giving "ñb".
    return std::string(s.substr(OffsetOf(s, static_cast<size_t>(length - n))));
}

std::string Mid(std::string_view s, int64_t start) {
    if (start < 1) start = 1;
    return std::string(s.substr(OffsetOf(s, static_cast<size_t>(start - 1))));
}

std::string Uppercase(std::string_view s) {
    std::string result;
    result.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        // Qt would replace invalid bytes, so only runs of valid UTF-8 go through it.
        size_t runEnd = i;
        while (runEnd < s.size()) {
            // SequenceLength is used rather than CharLength because its 0 marks the invalid byte
            // that must end the run.
            size_t length = utf8::SequenceLength(s, runEnd);
            if (length == 0) break;
            runEnd += length;
        }
        if (runEnd > i) {
            QString run = QString::fromUtf8(s.data() + i, static_cast<qsizetype>(runEnd - i));
            QByteArray upper = run.toUpper().toUtf8();
            result.append(upper.constData(), static_cast<size_t>(upper.size()));
            i = runEnd;
        } else {
            // An invalid byte is copied alone, so each round consumes at least one byte and the
            // loop ends.
            result.push_back(s[i++]);
        }
    }
    return result;
}

// The value's size picks one to four bytes, six bits per continuation byte: 0x20AC becomes E2 82
// AC. Code point 0 gives a string of one zero byte, not an empty one.
std::string Chr(uint32_t codePoint) {
    std::string out;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return {};
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint <= 0x10FFFF) {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    return out;
}

int RuntimeStringCompare(std::string_view a, std::string_view b) {
    // char_traits<char> compares as unsigned char, so this is byte order.
    int result = a.compare(b);
    return (result > 0) - (result < 0);
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Taking unsigned char keeps bytes from 0x80 up out of negative values; only A to Z shift, so
    // 'A' (65) matches 'a' (97) whatever the locale.
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace platform

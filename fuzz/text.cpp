// Drives the text functions with arbitrary bytes and checks that they agree with each other.
#include "platform/text/text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "fuzzcheck.h"

using fuzzcheck::Check;
using namespace platform;

// Input: an 8-byte count (or start position), then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int64_t n = 0;
    if (size >= sizeof n) {
        std::memcpy(&n, data, sizeof n);
        data += sizeof n;
        size -= sizeof n;
    }
    const std::string_view s(reinterpret_cast<const char*>(data), size);

    const int64_t length = Len(s);
    Check(length >= 0 && static_cast<size_t>(length) <= s.size());
    Check((length == 0) == s.empty());

    const std::string left = Left(s, n);
    const std::string right = Right(s, n);
    const std::string mid = Mid(s, n);
    const int64_t taken = n <= 0 ? 0 : (n < length ? n : length);
    Check(Len(left) == taken && Len(right) == taken);
    Check(s.substr(0, left.size()) == left);
    Check(s.substr(s.size() - right.size()) == right);
    // Left and Mid split the text at one character boundary, and so do Left and Right.
    if (n >= 0 && n < std::numeric_limits<int64_t>::max()) Check(left + Mid(s, n + 1) == s);
    Check(Left(s, length - taken) + right == s);
    Check(s.size() >= mid.size() && s.substr(s.size() - mid.size()) == mid);

    // Upper-casing maps characters one by one, so it distributes over a split.
    Check(Uppercase(s) == Uppercase(left) + Uppercase(Mid(s, taken + 1)));

    // Two halves compare the same way in both orders.
    const std::string_view a = s.substr(0, s.size() / 2);
    const std::string_view b = s.substr(s.size() / 2);
    const int ab = RuntimeStringCompare(a, b);
    const int ba = RuntimeStringCompare(b, a);
    Check((ab < 0) == (ba > 0) && (ab == 0) == (ba == 0) && (ab == 0) == (a == b));

    const std::string chr = Chr(static_cast<uint32_t>(n));
    const uint32_t codePoint = static_cast<uint32_t>(n);
    const bool valid = codePoint <= 0x10FFFF && !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
    Check(valid ? Len(chr) == 1 && chr.size() >= 1 && chr.size() <= 4 : chr.empty());
    return 0;
}

#include "platform/text/utf8.h"

namespace platform::utf8 {

namespace {

bool InRange(std::string_view s, size_t i, unsigned char low, unsigned char high) {
    if (i >= s.size()) return false;
    auto c = static_cast<unsigned char>(s[i]);
    return c >= low && c <= high;
}

}  // namespace

size_t SequenceLength(std::string_view s, size_t i) {
    auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return 1;
    // The second byte's range depends on the lead byte; that is what rules out overlong forms,
    // surrogates and values above U+10FFFF (the table of well-formed sequences in Unicode 3.9).
    unsigned char low = 0x80, high = 0xBF;
    size_t length;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (!InRange(s, i + 1, low, high)) return 0;
    for (size_t k = 2; k < length; ++k) {
        if (!InRange(s, i + k, 0x80, 0xBF)) return 0;
    }
    return length;
}

size_t OffsetOf(std::string_view s, size_t count) {
    size_t i = 0;
    for (; count > 0 && i < s.size(); --count) i += CharLength(s, i);
    return i;
}

}  // namespace platform::utf8

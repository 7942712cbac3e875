#include "platform/xml/xmlencodings.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/text/text.h"

namespace platform {

namespace {

// Code points of windows-1252's bytes 0x80 to 0x9F; its other bytes are ISO-8859-1's. The five
// unassigned bytes map to the C1 controls of the same value, as browsers decode them.
constexpr std::array<uint16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The bytes where ISO-8859-15 differs from ISO-8859-1.
struct ByteOverride {
    uint8_t byte;
    uint16_t codePoint;
};
constexpr std::array<ByteOverride, 8> kLatin9Overrides = {{{0xA4, 0x20AC},
                                                           {0xA6, 0x0160},
                                                           {0xA8, 0x0161},
                                                           {0xB4, 0x017D},
                                                           {0xB8, 0x017E},
                                                           {0xBC, 0x0152},
                                                           {0xBD, 0x0153},
                                                           {0xBE, 0x0178}}};

}  // namespace

int XMLCALL SingleByteEncodingHandler(void*, const XML_Char* name, XML_Encoding* info) {
    std::string_view encoding(name);
    bool windows1252 = SameIgnoringAsciiCase(encoding, "windows-1252") ||
                       SameIgnoringAsciiCase(encoding, "cp1252");
    bool latin9 = SameIgnoringAsciiCase(encoding, "ISO-8859-15");
    if (!windows1252 && !latin9) return XML_STATUS_ERROR;

    for (int byte = 0; byte < 256; ++byte) info->map[byte] = byte;
    if (windows1252) {
        for (size_t i = 0; i < kWindows1252High.size(); ++i) {
            info->map[0x80 + i] = kWindows1252High[i];
        }
    } else {
        for (const auto& o : kLatin9Overrides) info->map[o.byte] = o.codePoint;
    }
    // Every byte is one character, so expat needs no conversion function.
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

}  // namespace platform

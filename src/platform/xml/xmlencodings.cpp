#include "platform/xml/xmlencodings.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <string>

namespace platform {

namespace {

// expat's map: the code point of each byte, -1 for a byte that is no character.
using ByteMap = std::array<int, 256>;

// The map of a single-byte encoding as iconv decodes it; nothing when iconv does not know the
// name, or when some byte begins a longer sequence or decodes to more than one character.
std::optional<ByteMap> MapFromIconv(const std::string& name) {
    iconv_t cd = ::iconv_open("UTF-32LE", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    ByteMap map;
    bool singleByte = true;
    for (int byte = 0; byte < 256 && singleByte; ++byte) {
        ::iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        char in = static_cast<char>(byte);
        char* inPtr = &in;
        size_t inLeft = 1;
        uint8_t out[8];
        char* outPtr = reinterpret_cast<char*>(out);
        size_t outLeft = sizeof out;
        size_t result = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        if (result == static_cast<size_t>(-1) && errno == EILSEQ) {
            map[byte] = -1;
            continue;
        }
        // Some decoders (windows-1255, windows-1258) hold a character back in case a combining
        // mark follows; this hands it out.
        if (result != static_cast<size_t>(-1)) {
            result = ::iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        }
        // EINVAL: the byte begins a sequence; E2BIG: it is more than one character.
        if (result == static_cast<size_t>(-1) || sizeof out - outLeft != 4) {
            singleByte = false;
            break;
        }
        map[byte] = static_cast<int>(out[0] | out[1] << 8 | out[2] << 16 | uint32_t{out[3]} << 24);
    }
    ::iconv_close(cd);
    if (!singleByte) return std::nullopt;
    return map;
}

// The map of each name asked for, made once: a document that names an encoding is usually one
// of many in that encoding.
std::optional<ByteMap> CachedMap(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::optional<ByteMap>> maps;
    {
        std::lock_guard lock(mutex);
        auto found = maps.find(name);
        if (found != maps.end()) return found->second;
    }
    std::optional<ByteMap> map = MapFromIconv(name);
    std::lock_guard lock(mutex);
    // Only the maps made are kept, so names made up by files do not fill the cache.
    if (map) maps.emplace(name, map);
    return map;
}

}  // namespace

int XMLCALL SingleByteEncodingHandler(void*, const XML_Char* name, XML_Encoding* info) {
    std::optional<ByteMap> map;
    try {
        map = CachedMap(name);
    } catch (const std::bad_alloc&) {
        return XML_STATUS_ERROR;  // this document does not parse
    }
    if (!map) return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte) info->map[byte] = (*map)[byte];
    // Every byte is one character, so expat needs no conversion function.
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

}  // namespace platform

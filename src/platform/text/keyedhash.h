#pragma once

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <random>
#include <string_view>

namespace platform {

// SipHash (Aumasson and Bernstein) of bytes under a 128-bit key, with `C` compression rounds
// per 8-byte word and `D` finalisation rounds: SipHash<1, 3> for hash tables, SipHash<2, 4> as
// published with its test vectors.
template <int C, int D>
uint64_t SipHash(uint64_t k0, uint64_t k1, std::string_view bytes) {
    uint64_t v0 = k0 ^ 0x736f6d6570736575ull;
    uint64_t v1 = k1 ^ 0x646f72616e646f6dull;
    uint64_t v2 = k0 ^ 0x6c7967656e657261ull;
    uint64_t v3 = k1 ^ 0x7465646279746573ull;
    auto rotl = [](uint64_t x, int b) { return (x << b) | (x >> (64 - b)); };
    auto round = [&] {
        v0 += v1;
        v1 = rotl(v1, 13);
        v1 ^= v0;
        v0 = rotl(v0, 32);
        v2 += v3;
        v3 = rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotl(v1, 17);
        v1 ^= v2;
        v2 = rotl(v2, 32);
    };
    auto compress = [&](uint64_t m) {
        v3 ^= m;
        for (int i = 0; i < C; ++i) round();
        v0 ^= m;
    };
    const size_t size = bytes.size();
    const size_t whole = size & ~size_t{7};
    for (size_t i = 0; i < whole; i += 8) {
        uint64_t m = 0;
        for (int j = 7; j >= 0; --j) m = (m << 8) | static_cast<unsigned char>(bytes[i + j]);
        compress(m);
    }
    // The last word: the remaining bytes, little-endian, and the length in its top byte.
    uint64_t last = static_cast<uint64_t>(size) << 56;
    for (size_t j = 0; whole + j < size; ++j) {
        last |= uint64_t{static_cast<unsigned char>(bytes[whole + j])} << (8 * j);
    }
    compress(last);
    v2 ^= 0xff;
    for (int i = 0; i < D; ++i) round();
    return v0 ^ v1 ^ v2 ^ v3;
}

// The hash of bytes for hash tables whose keys come from files: SipHash-1-3 under a key drawn
// at random once per process, so that names crafted to collide cost what random names do.
// Safe to call from several threads at once.
inline uint64_t KeyedHash(std::string_view bytes) {
    struct Key {
        uint64_t k0 = 0;
        uint64_t k1 = 0;
    };
    static const Key key = [] {
        Key k;
        char* at = reinterpret_cast<char*>(&k);
        size_t done = 0;
        while (done < sizeof k) {
            ssize_t got = ::getrandom(at + done, sizeof k - done, 0);
            if (got > 0) {
                done += static_cast<size_t>(got);
            } else if (errno != EINTR) {
                break;
            }
        }
        if (done < sizeof k) {
            // A kernel without getrandom: the library's own source of randomness.
            std::random_device device;
            k.k0 = (uint64_t{device()} << 32) ^ device();
            k.k1 = (uint64_t{device()} << 32) ^ device();
        }
        return k;
    }();
    return SipHash<1, 3>(key.k0, key.k1, bytes);
}

}  // namespace platform

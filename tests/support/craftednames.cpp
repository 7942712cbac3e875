#include "support/craftednames.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace testsupport {

namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The start every name shares, so that telling two names apart takes a long comparison.
constexpr std::string_view kStem = "nameOfAnElementInAVeryLongListOf";

// The inverse of an odd number modulo 2^64, by Newton's iteration.
uint64_t Inverse(uint64_t odd) {
    uint64_t inverse = odd;
    for (int i = 0; i < 6; ++i) inverse *= 2 - odd * inverse;
    return inverse;
}

}  // namespace

std::vector<std::string> NamesCollidingUnderFnv1a(size_t count) {
    // The low bits of FNV-1a depend only on the low bits of its state, and each step
    // (state ^ byte) * prime can be run backwards, so the last two letters are chosen to lead
    // from any state to one target.
    constexpr uint64_t kPrime = 1099511628211ull;
    constexpr uint64_t kMask = (uint64_t{1} << 18) - 1;
    const uint64_t primeInverse = Inverse(kPrime);
    auto step = [&](uint64_t state, char c) {
        return ((state ^ static_cast<unsigned char>(c)) * kPrime) & kMask;
    };
    auto back = [&](uint64_t state, char c) {
        return ((state * primeInverse) & kMask) ^ static_cast<unsigned char>(c);
    };
    std::unordered_map<uint64_t, std::string> toTarget;  // state -> the two letters to append
    for (char last : kLetters) {
        for (char before : kLetters) {
            toTarget.emplace(back(back(0, last), before), std::string{before, last});
        }
    }
    std::vector<std::string> names;
    for (size_t serial = 0; names.size() < count; ++serial) {
        std::string prefix(kStem);
        for (size_t rest = serial, i = 0; i < 3; ++i, rest /= kLetters.size()) {
            prefix += kLetters[rest % kLetters.size()];
        }
        if (serial >= kLetters.size() * kLetters.size() * kLetters.size()) {
            throw std::logic_error("too many colliding names asked for");
        }
        uint64_t state = 14695981039346656037ull & kMask;
        for (char c : prefix) state = step(state, c);
        for (char first : kLetters) {
            for (char second : kLetters) {
                auto found = toTarget.find(step(step(state, first), second));
                if (found != toTarget.end() && names.size() < count) {
                    names.push_back(prefix + first + second + found->second);
                }
            }
        }
    }
    return names;
}

std::vector<std::string> RandomNames(size_t count) {
    std::mt19937_64 random(20250101);
    std::vector<std::string> names;
    for (size_t i = 0; i < count; ++i) {
        std::string name(kStem);
        for (int j = 0; j < 7; ++j) name += kLetters[random() % kLetters.size()];
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> KeysCollidingUnderStdHash(size_t count) {
    // libstdc++ hashes a 16-byte text as two 8-byte blocks b, each mixed by the invertible
    // f(b) = m(b * k) * k and folded in by h = (h ^ f(b)) * k; so for any first block there is
    // one second block that brings h to a chosen value.
    constexpr uint64_t kMul = 0xc6a4a7935bd1e995ull;
    constexpr uint64_t kSeed = 0xc70f6907ull;
    constexpr uint64_t kTarget = 0x0123456789abcdefull;
    const uint64_t mulInverse = Inverse(kMul);
    auto mix = [](uint64_t v) { return v ^ (v >> 47); };  // its own inverse
    std::vector<std::string> keys;
    for (uint64_t serial = 0; keys.size() < count; ++serial) {
        char first[9];
        std::snprintf(first, sizeof first, "%08llx", static_cast<unsigned long long>(serial));
        uint64_t block;
        std::memcpy(&block, first, 8);
        uint64_t h = ((kSeed ^ (16 * kMul)) ^ (mix(block * kMul) * kMul)) * kMul;
        uint64_t second = mix(((kTarget * mulInverse) ^ h) * mulInverse) * mulInverse;
        std::string key(first, 8);
        key.append(reinterpret_cast<const char*>(&second), 8);
        if (key.find('\0') != std::string::npos || key.find('/') != std::string::npos) continue;
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace testsupport

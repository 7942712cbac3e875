#include "platform/text/keyedhash.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace platform;

// The published SipHash-2-4 vectors under the key 00 01 .. 0f, for the messages 00 01 .. of
// the given length: they check the rounds, the word order and the final block.
TEST(KeyedHash, SipHashMatchesThePublishedVectors) {
    const uint64_t k0 = 0x0706050403020100ull;
    const uint64_t k1 = 0x0f0e0d0c0b0a0908ull;
    struct Case {
        size_t length;
        uint64_t hash;
    };
    for (const Case& c : {Case{0, 0x726fdb47dd0e0e31ull}, Case{15, 0xa129ca6149be45e5ull}}) {
        std::string message;
        for (size_t i = 0; i < c.length; ++i) message += static_cast<char>(i);
        EXPECT_EQ((SipHash<2, 4>(k0, k1, message)), c.hash) << c.length;
    }
}

// One key for the whole process, the same on every thread; texts that differ in one byte or
// in length hash apart.
TEST(KeyedHash, OneKeyPerProcess) {
    const uint64_t here = KeyedHash("name");
    uint64_t there = 0;
    std::thread([&] { there = KeyedHash("name"); }).join();
    EXPECT_EQ(here, there);
    EXPECT_NE(KeyedHash("name"), KeyedHash("namf"));
    EXPECT_NE(KeyedHash(std::string("a\0", 2)), KeyedHash("a"));
}

}  // namespace

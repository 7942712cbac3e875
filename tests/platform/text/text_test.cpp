/*
 * Checks the text functions against tables of input and expected output. The unit of length and
 * position is the character, not the byte: a well-formed UTF-8 sequence counts as one, and a byte
 * that belongs to no such sequence counts as one by itself. The constants below supply both kinds,
 * and each test builds its cases from literals or these constants and runs through them in one
 * loop.
 */
#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform;

// Two-, three- and four-byte characters, and invalid bytes that must each count as one.
const std::string kE = "\xC3\xA9";                 // é
const std::string kEuro = "\xE2\x82\xAC";          // €
const std::string kClef = "\xF0\x9D\x84\x9E";      // 𝄞
const std::string kTruncated = "\xE2\x82";         // € without its last byte
const std::string kOverlong = "\xC0\xAF";          // "/" in an overlong form
const std::string kSurrogate = "\xED\xA0\x80";     // U+D800
const std::string kTooLarge = "\xF4\x90\x80\x80";  // above U+10FFFF

TEST(Text, Len) {
    struct Case {
        std::string text;
        int64_t length;
    };
    // A broken sequence falls apart into all its bytes: the two left of € count 2, the surrogate's
    // three count 3, the too large value's four count 4. The text with a zero byte is built with
    // an explicit length, because a string made from a bare literal ends at the first zero.
    const std::vector<Case> cases = {
        {"", 0},
        {"abc", 3},
        {std::string("a\0b", 3), 3},
        {kE + kEuro + kClef, 3},
        {"\xFF", 1},
        {"\x80\x80", 2},
        {kTruncated, 2},
        {kTruncated + "x", 3},
        {kOverlong, 2},
        {kSurrogate, 3},
        {kTooLarge, 4},
        {"\xF0\x9D\x84", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(Len(c.text), c.length) << c.text;
}

TEST(Text, LeftAndRight) {
    struct Case {
        std::string text;
        int64_t n;
        std::string left;
        std::string right;
    };
    // Five characters in nine bytes, so a cut by bytes would show: the left three characters end
    // behind byte 7.
    const std::string mixed = "a" + kE + kClef + "\xFF" + "z";
    const std::vector<Case> cases = {
        {"abcdef", 0, "", ""},
        {"abcdef", -3, "", ""},
        {"abcdef", 2, "ab", "ef"},
        {"abcdef", 6, "abcdef", "abcdef"},
        {"abcdef", 100, "abcdef", "abcdef"},
        {"", 3, "", ""},
        {mixed, 2, "a" + kE,
         "\xFF"
         "z"},
        {mixed, 3, "a" + kE + kClef, kClef + "\xFF" + "z"},
        // A truncated character splits into its bytes, never swallowing what follows.
        {"x" + kTruncated + "y", 2, "x\xE2", "\x82y"},
        {"TEST" + kEuro + ".xml", 4, "TEST", ".xml"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Left(c.text, c.n), c.left) << c.text << " " << c.n;
        EXPECT_EQ(Right(c.text, c.n), c.right) << c.text << " " << c.n;
    }
}

TEST(Text, Mid) {
    struct Case {
        std::string text;
        int64_t start;
        std::string result;
    };
    // Four characters; the lone continuation byte behind the clef holds position 2 and is not
    // drawn into the clef.
    const std::string mixed = kClef + "\x80" + kE + "b";
    // Positions start at 1, and the result runs to the end: "abcdef" from 5 leaves "ef". A start
    // below 1 acts like 1, and one beyond the last character gives an empty text.
    const std::vector<Case> cases = {
        {"abcdef", 1, "abcdef"},
        {"abcdef", 0, "abcdef"},
        {"abcdef", -5, "abcdef"},
        {"abcdef", 5, "ef"},
        {"abcdef", 6, "f"},
        {"abcdef", 7, ""},
        {"abcdef", 100, ""},
        {"", 1, ""},
        {mixed, 2, "\x80" + kE + "b"},
        {mixed, 3, kE + "b"},
        {mixed, 4, "b"},
        {"ABCDname.xml", 5, "name.xml"},
    };
    for (const auto& c : cases) EXPECT_EQ(Mid(c.text, c.start), c.result) << c.start;
}

TEST(Text, Uppercase) {
    struct Case {
        std::string text;
        std::string upper;
    };
    // The result can have more characters than the input, as the ß case shows. Some literals are
    // split because a hex escape takes in all hex digits behind it: "\x9Fe" in one piece would be
    // a single, too large escape.
    const std::vector<Case> cases = {
        {"", ""},
        {"abcXYZ09_.", "ABCXYZ09_."},
        {"stra\xC3\x9F"
         "e",
         "STRASSE"},  // ß has no one-letter capital
        {kE + "t" + kE, "\xC3\x89T\xC3\x89"},
        {"\xC3\xA0\xC3\xB6\xC3\xB1", "\xC3\x80\xC3\x96\xC3\x91"},  // àöñ
        {"\xCE\xB1\xCE\xB2", "\xCE\x91\xCE\x92"},                  // Greek αβ
        {kClef + kEuro, kClef + kEuro},
        {std::string("a\0b", 3), std::string("A\0B", 3)},
        // Invalid bytes stay exactly as they are, and the text around them is still mapped.
        {"a\xFF"
         "b",
         "A\xFF"
         "B"},
        {kE + kTruncated + kE, "\xC3\x89" + kTruncated + "\xC3\x89"},
        {"x" + kOverlong + kSurrogate + "y", "X" + kOverlong + kSurrogate + "Y"},
        {"\x80", "\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(Uppercase(c.text), c.upper) << c.text;
}

TEST(Text, Chr) {
    struct Case {
        uint32_t codePoint;
        std::string text;
    };
    // The cases touch the ends of the encoded ranges: 0x7FF is the last two-byte character and
    // 0x10FFFF the last of all. A surrogate or a larger number gives an empty text.
    const std::vector<Case> cases = {
        {9, "\t"},
        {0, std::string(1, '\0')},
        {'A', "A"},
        {0xE9, kE},
        {0x20AC, kEuro},
        {0x1D11E, kClef},
        {0x7FF, "\xDF\xBF"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, ""},
        {0x110000, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Chr(c.codePoint), c.text) << c.codePoint;
        // An empty text marks a number that is no character. Code point 0 is not among them: its
        // text holds one zero byte and has length 1.
        if (!c.text.empty()) {
            EXPECT_EQ(Len(c.text), 1) << c.codePoint;
        }
    }
}

TEST(Text, RuntimeStringCompare) {
    struct Case {
        std::string a;
        std::string b;
        int sign;
    };
    const std::vector<Case> cases = {
        {"", "", 0},         {"abc", "abc", 0},
        {".xml", ".XML", 1},  // letter case counts
        {"ABC", "abc", -1},  {"ab", "abc", -1},
        {"abc", "ab", 1},    {"a\xFF", "a\x01", 1},  // bytes compare unsigned
        {kE, "e", 1},        {std::string("a\0b", 3), std::string("a\0c", 3), -1},
    };
    for (const auto& c : cases) {
        int result = RuntimeStringCompare(c.a, c.b);
        // Only the sign of the result is fixed, not its size, so it is reduced to -1, 0 or 1
        // before comparing.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

}  // namespace

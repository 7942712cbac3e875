#include "window/derivedname.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
    std::string fileName;
    std::string derived;
};

// Both steps count characters, not bytes, and only an exact ".xml" ending counts.
const NameCase kCases[] = {
    {"ABCDname.xml", "name"},
    {"ABCDx.xml", "x"},
    {"ABCD.xml", ".xml"},      // what the tag step leaves is not longer than four
    {"1999data.xml", "data"},  // digits equal their upper-case form
    {"DATA", "DATA"},          // not longer than four: no tag
    {"ABCDE", "E"},
    {"name.xml", "name"},          // a lower-case start is no tag
    {"Report.XML", "Report.XML"},  // only ".xml" in lower case is an ending
    {"a.xml", "a"},
    {".xml", ".xml"},
    {"ÄÖÜÉx.xml", "x"},            // a four-character tag of eight bytes
    {"日本語のname.xml", "name"},  // characters without case are their own upper case
    {"Ünïcode.xml", "Ünïcode"},
    {"äÖÜÉname.xml", "äÖÜÉname"},  // "ä" is no upper case: Unicode case rules, not ASCII only
    {"\xff\xfe\xfd\xfcname.xml", "name"},  // an invalid byte counts as one character
    {"ab\xff"
     "c.xml",
     "ab\xff"
     "c"},
};

TEST(DerivedName, DropsTagThenEnding) {
    for (const NameCase& c : kCases) {
        EXPECT_EQ(DerivedName(c.fileName), c.derived) << c.fileName;
    }
}

}  // namespace

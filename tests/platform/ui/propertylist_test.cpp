/*
 * Checks the property list format in both directions. The writer builds lists at compile time, and
 * the reader takes them apart against a class table. An entry is a name, a space and a value whose
 * size depends on the type the table declares, so a list can be read only together with its class.
 * SetProperties applies a list to an object, and a Recorder notes what arrives and in which order.
 * A malformed list must raise and set nothing at all, which the later tests check with chosen and
 * with random bytes.
 */
#include "platform/ui/propertylist.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/propertylistwriter.h"

using namespace platform;
using namespace std::string_literals;
using namespace std::string_view_literals;

namespace {

// An object of a test class that records every property set on it, in order.
class Recorder : public Object {
public:
    // Keeps a reference to the table, so the table must outlive the object; the static tables
    // below do.
    explicit Recorder(const ClassTable& table) : m_table(table) {}
    const ClassTable& Class() const override { return m_table; }
    std::vector<std::pair<std::string, Variant>> set;

private:
    const ClassTable& m_table;
};

// The setter notes the declared name, not the spelling used in the list, which lets the tests tell
// the two apart. The cast is unchecked, so such a property may only be set on a Recorder.
PropertyDecl Recording(std::string name, PropertyType type) {
    return {name, type, [name](Object& object, const Variant& value) {
                static_cast<Recorder&>(object).set.emplace_back(name, value);
            }};
}

// The base declares the properties a control shares, and two a list can never carry.
const ClassTable& ControlTable() {
    using enum PropertyType;
    // Made once and kept for the whole run, because tests compare the addresses of its
    // declarations. TextSize and Parent are the two whose types have no form in a list.
    static const ClassTable table{
        .name = "PropertyListTest.Control",
        .base = &ObjectClass(),
        .properties = {Recording("Name", String), Recording("Index", Integer),
                       Recording("Visible", Boolean), Recording("ScrollBarHorizontal", Boolean),
                       Recording("MultiLine", Boolean), Recording("ButtonStyle", Enumeration),
                       Recording("TextSize", Single), Recording("Parent", ObjectRef)}};
    return table;
}

// Declares the window's frame settings (Visible comes from the base) and a caption.
const ClassTable& WindowTable() {
    using enum PropertyType;
    static const ClassTable table{
        .name = "PropertyListTest.Window",
        .base = &ControlTable(),
        .properties = {Recording("Placement", Integer),      Recording("Width", Integer),
                       Recording("Height", Integer),         Recording("MinWidth", Integer),
                       Recording("MinHeight", Integer),      Recording("MaxWidth", Integer),
                       Recording("MaxHeight", Integer),      Recording("Frame", Integer),
                       Recording("Composite", Boolean),      Recording("HasBackColor", Boolean),
                       Recording("BackColor", Color),        Recording("Title", String),
                       Recording("FullScreen", Boolean),     Recording("MenuBarVisible", Boolean),
                       Recording("CloseButton", Boolean),    Recording("Resizeable", Boolean),
                       Recording("LiveResize", Boolean),     Recording("MaximizeButton", Boolean),
                       Recording("MinimizeButton", Boolean), Recording("MacProcId", Integer),
                       Recording("Caption", String)}};
    return table;
}

namespace pl = propertylist;

// The last name is written "MacProcID" while the table declares "MacProcId", so the list also
// covers matching across letter case. Visible is declared by the base table only.
constexpr auto kWindowList = pl::MakePropertyList(
    pl::Integer("Placement", 0), pl::Integer("Width", 1000), pl::Integer("Height", 581),
    pl::Integer("MinWidth", 64), pl::Integer("MinHeight", 64), pl::Integer("MaxWidth", 32000),
    pl::Integer("MaxHeight", 32000), pl::Integer("Frame", 0), pl::Boolean("Composite", false),
    pl::Boolean("HasBackColor", false), pl::Color("BackColor", 0xFFFFFF),
    pl::String("Title", "Quorvane - Tavrenko"), pl::Boolean("Visible", true),
    pl::Boolean("FullScreen", false), pl::Boolean("MenuBarVisible", true),
    pl::Boolean("CloseButton", true), pl::Boolean("Resizeable", true),
    pl::Boolean("LiveResize", true), pl::Boolean("MaximizeButton", true),
    pl::Boolean("MinimizeButton", true), pl::Integer("MacProcID", 0));

// The names in list order and in the list's own spelling, as the reader reports them.
const std::vector<std::string> kWindowNames = {
    "Placement",   "Width",      "Height",     "MinWidth",       "MinHeight",
    "MaxWidth",    "MaxHeight",  "Frame",      "Composite",      "HasBackColor",
    "BackColor",   "Title",      "Visible",    "FullScreen",     "MenuBarVisible",
    "CloseButton", "Resizeable", "LiveResize", "MaximizeButton", "MinimizeButton",
    "MacProcID"};

std::vector<std::string> Names(const std::vector<PropertyEntry>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    return names;
}

TEST(PropertyListWriter, EncodesEachTypeAsTheReaderExpects) {
    // Numbers are written with the high byte first: 32000 is 0x7D00 and becomes 00 00 7D 00. An
    // enumeration has the same four bytes, a Boolean one, a colour three, and a string a four-byte
    // count followed by its bytes. The sv suffix keeps the length of the literal; without it the
    // text would end at the first zero byte.
    EXPECT_EQ(pl::Integer("Width", 32000).View(), "Width \x00\x00\x7D\x00"sv);
    EXPECT_EQ(pl::Integer("Index", std::numeric_limits<int32_t>::min()).View(),
              "Index \x80\x00\x00\x00"sv);
    EXPECT_EQ(pl::Enumeration("ButtonStyle", -1).View(), "ButtonStyle \xFF\xFF\xFF\xFF"sv);
    EXPECT_EQ(pl::Boolean("Visible", true).View(), "Visible \x01"sv);
    EXPECT_EQ(pl::Color("BackColor", 0x123456).View(), "BackColor \x12\x34\x56"sv);
    EXPECT_EQ(pl::String("Title", "ab").View(),
              "Title \x00\x00\x00\x02"
              "ab"sv);
    EXPECT_EQ(pl::String("Caption", "").View(), "Caption \x00\x00\x00\x00"sv);
}

TEST(PropertyList, WindowListIsReadEntryByEntryToItsLastByte) {
    std::string_view list = kWindowList.View();
    auto entries = ReadPropertyList(WindowTable(), list);

    EXPECT_EQ(Names(entries), kWindowNames);
    ASSERT_EQ(entries.size(), kWindowNames.size());
    EXPECT_EQ(entries.front().begin, 0u);
    for (size_t i = 1; i < entries.size(); ++i) {
        // Each entry starts where the one before ended, and the first and last touch the ends of
        // the list, so no byte is skipped or read twice.
        EXPECT_EQ(entries[i].begin, entries[i - 1].end) << entries[i].name;
    }
    EXPECT_EQ(entries.back().end, list.size());

    EXPECT_EQ(entries[1].value, Variant(1000));
    EXPECT_EQ(entries[6].value, Variant(32000));
    EXPECT_EQ(entries[10].value, Variant(0xFFFFFF));
    EXPECT_EQ(entries[11].value, Variant("Quorvane - Tavrenko"));
    EXPECT_EQ(entries[12].value, Variant(true));
    // The entry points to the base table's own declaration, not to a copy in the derived table.
    EXPECT_EQ(entries[12].property, ControlTable().FindProperty("Visible"));
}

TEST(PropertyList, ListWithZeroBytesIsReadByItsLength) {
    // Placement's value starts with a zero byte: text up to the first zero is the first name.
    std::string_view list = kWindowList.View();
    // Guards the test itself: if the data had no early zero byte, a reader that stops at the first
    // zero would pass as well.
    ASSERT_EQ(std::string(list.data()), "Placement ");

    Recorder window(WindowTable());
    SetProperties(window, list);

    ASSERT_EQ(window.set.size(), kWindowNames.size());
    EXPECT_EQ(window.set.front(), std::make_pair("Placement"s, Variant(0)));
    // The object receives the declared spelling, although the list says "MacProcID".
    EXPECT_EQ(window.set.back(), std::make_pair("MacProcId"s, Variant(0)));
}

TEST(PropertyList, NamesMatchWithoutRegardToCase) {
    const std::pair<std::string, std::string> cases[] = {
        {"MacProcID", "MacProcId"},
        {"ScrollbarHorizontal", "ScrollBarHorizontal"},
        {"Multiline", "MultiLine"},
        {"vISIBLE", "Visible"},
    };
    for (const auto& [written, declared] : cases) {
        const PropertyDecl* decl = WindowTable().FindProperty(declared);
        ASSERT_NE(decl, nullptr) << declared;
        // The value must fit the declared type or the entry would be rejected: four bytes for the
        // one Integer here, one byte for the Booleans.
        std::string value = decl->type == PropertyType::Integer ? "\x00\x00\x00\x07"s : "\x01"s;
        auto entries = ReadPropertyList(WindowTable(), written + " " + value);
        ASSERT_EQ(entries.size(), 1u) << written;
        EXPECT_EQ(entries[0].name, written);
        // The entry keeps the name as written and points to the declaration it matched.
        EXPECT_EQ(entries[0].property, decl) << written;
    }
}

TEST(PropertyList, IntegerIsBigEndianTwosComplement) {
    // The first byte is the highest and carries the sign: 00 00 02 45 is 2 * 256 + 69 = 581, and
    // four FF bytes are -1.
    const std::pair<std::string, int32_t> cases[] = {
        {"\xFF\xFF\xFF\xFF"s, -1},
        {"\x80\x00\x00\x00"s, std::numeric_limits<int32_t>::min()},
        {"\x7F\xFF\xFF\xFF"s, std::numeric_limits<int32_t>::max()},
        {"\x00\x00\x7D\x00"s, 32000},
        {"\x00\x00\x02\x45"s, 581},
    };
    for (const auto& [bytes, expected] : cases) {
        Recorder window(WindowTable());
        SetProperties(window, "Width " + bytes);
        ASSERT_EQ(window.set.size(), 1u);
        EXPECT_EQ(window.set[0].second, Variant(expected));
    }
}

TEST(PropertyList, StringTakesItsCountAndNextNameFollows) {
    // The writer takes the string's length from the literal, so the zero byte inside "Name" counts
    // as one of its five bytes. The entries end at 12 (8 for "Caption " plus a count of 4), 26 and
    // 42.
    constexpr auto list =
        pl::MakePropertyList(pl::String("Caption", ""), pl::String("Name", "a\0b\xC3\xA9"),
                             pl::Enumeration("ButtonStyle", 3));
    auto entries = ReadPropertyList(WindowTable(), list.View());

    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].value, Variant(""));
    EXPECT_EQ(entries[0].end, "Caption "sv.size() + 4);
    EXPECT_EQ(entries[1].begin, entries[0].end);
    EXPECT_EQ(entries[1].value, Variant("a\0b\xC3\xA9"s));
    EXPECT_EQ(entries[2].value, Variant(3));
    EXPECT_EQ(entries[2].end, list.View().size());
}

TEST(PropertyList, EmptyListSetsNothing) {
    Recorder window(WindowTable());
    SetProperties(window, {});
    EXPECT_TRUE(window.set.empty());
}

// The offset is counted in bytes from the start of the list and points to the start of the
// rejected entry's name, not to the byte that broke it.
struct MalformedCase {
    const char* why;
    std::string list;
    size_t entryOffset;  // where the rejected entry begins
};

TEST(PropertyList, MalformedListIsRejectedAndSetsNothing) {
    // Put in front of a bad entry, it shows that reading is finished before setting begins: if
    // entries were applied one by one, Visible would already be recorded when the error is raised.
    const std::string visible = "Visible \x01"s;  // 9 bytes, a sound first entry
    // Offsets follow from the sizes before the bad entry: "name twice" fails at 9 + 10 = 19, as
    // the Width entry takes 6 + 4 bytes. The count FF FF FF FF tests the bounds check: its value
    // starts at byte 10, and 10 + 4294967295 in 32 bits would wrap to 9 and seem to fit.
    const MalformedCase cases[] = {
        {"unknown name", visible + "Bogus \x01", 9},
        {"empty name", visible + " \x01", 9},
        {"no space behind the name", visible + "Width", 9},
        {"digit in the name", "Width2 \x00\x00\x00\x01"s, 0},
        {"zero byte in the name", "Wid\0th \x00\x00\x00\x01"s, 0},
        {"Integer past the end", visible + "Width \x00\x00\x00"s, 9},
        {"Color past the end", "BackColor \xFF\xFF"s, 0},
        {"Boolean past the end", "Visible "s, 0},
        {"String count past the end",
         "Title \x00\x00\x00\x05"
         "abcd"s,
         0},
        {"String count of 4 GB",
         "Title \xFF\xFF\xFF\xFF"
         "abcd"s,
         0},
        {"String count cut short", "Title \x00\x00"s, 0},
        {"Boolean byte 2", visible + "Composite \x02", 9},
        {"Single property", "TextSize \x00\x00\x00\x00"s, 0},
        {"object property", "Parent \x00\x00\x00\x00"s, 0},
        {"name twice", visible + "Width \x00\x00\x00\x01"s + visible, 19},
        {"name twice in other case", "MacProcId \x00\x00\x00\x00MacProcID \x00\x00\x00\x00"s, 14},
        {"bytes behind the last value", visible + "\x01", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Recorder window(WindowTable());
        try {
            SetProperties(window, c.list);
            ADD_FAILURE() << "accepted";
        } catch (const RuntimeException& e) {
            EXPECT_THAT(e.what(),
                        testing::HasSubstr("byte offset " + std::to_string(c.entryOffset)));
        }
        // Holds for every case, also where a sound entry comes before the bad one.
        EXPECT_TRUE(window.set.empty());
    }
}

TEST(PropertyList, MessageNamesTheEntry) {
    try {
        // The second entry fails, and the message must give its name in quotes.
        ReadPropertyList(WindowTable(),
                         "Visible \x01"
                         "Bogus \x01");
        FAIL() << "accepted";
    } catch (const RuntimeException& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("\"Bogus\""));
    }
}

// Mutated and random byte strings: the reader either applies every entry or raises a
// RuntimeException having set nothing; anything else (a crash, another exception) fails.
TEST(PropertyList, ArbitraryBytesAreAppliedOrRejected) {
    // The fixed seed gives the same byte strings in each run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    // Gives a number from 0 to n - 1; n must not be 0, which is why the position below is drawn
    // from the size plus one.
    auto below = [&](size_t n) { return static_cast<size_t>(random() % n); };
    const std::string valid(kWindowList.View());
    int applied = 0, rejected = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string list;
        // Every fourth round uses up to 63 random bytes. The others start from the sound window
        // list and make one to three edits, which gets them further into the reader than noise
        // would.
        if (round % 4 == 0) {
            list.resize(below(64));
            for (char& c : list) c = static_cast<char>(random());
        } else {
            list = valid;
            for (size_t edits = 1 + below(3); edits > 0; --edits) {
                // The position may equal the size: overwriting is then skipped, cutting changes
                // nothing, and inserting appends.
                size_t at = below(list.size() + 1);
                switch (below(3)) {
                    case 0:
                        if (at < list.size()) list[at] = static_cast<char>(random());
                        break;
                    case 1:
                        list.resize(at);
                        break;
                    default:
                        list.insert(at, 1, static_cast<char>(random()));
                }
            }
        }
        Recorder window(WindowTable());
        try {
            SetProperties(window, list);
            // An accepted list must set exactly as many properties as the reader finds entries, so
            // none is dropped on the way to the object.
            EXPECT_EQ(window.set.size(), ReadPropertyList(WindowTable(), list).size());
            ++applied;
        } catch (const RuntimeException&) {
            EXPECT_TRUE(window.set.empty());
            ++rejected;
        }
    }
    // Both outcomes must occur, or the loop would have tested only one of its two branches.
    EXPECT_GT(applied, 0);
    EXPECT_GT(rejected, 0);
}

}  // namespace

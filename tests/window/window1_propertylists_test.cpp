/*
 * Spells out the complete property list expected for each of the ten controls and compares it
 * entry by entry with the one Window1 supplies. Each expected list is joined from the same three
 * parts: Head for the twelve common entries, a tail for the class, and Parent for the closing
 * entry. Lists() pairs the result with the control's name and class, and the single test walks
 * through these pairs. Order, spelling, declared type and value all count, so a change to a
 * control's list has to be repeated here at the same position.
 */
#include "window/window1_propertylists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/variant.h"
#include "platform/ui/groupbox.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/propertylist.h"
#include "platform/ui/pushbutton.h"
#include "platform/ui/segmentedcontrol.h"
#include "platform/ui/textfield.h"

using namespace platform;

namespace {

// One entry as the list must hold it: the name as written, the type declared by the receiving
// class, the value.
struct Entry {
    // Compared exactly, including case, so it has to follow the spelling in the list even where
    // the class declares another.
    std::string name;
    // Cannot be told from the value alone: an Integer, an Enumeration and a Color entry all carry
    // an int32_t here, as LimitText, ButtonStyle and BackColor show.
    PropertyType type;
    Variant value;
};
using Entries = std::vector<Entry>;

// These short names stand for the types the receiving class declares, so a wrong one in a table
// fails the type check even when the value is right.
constexpr auto B = PropertyType::Boolean;
constexpr auto I = PropertyType::Integer;
constexpr auto E = PropertyType::Enumeration;
constexpr auto C = PropertyType::Color;
constexpr auto S = PropertyType::String;

// Copies the parts one after another, so the order of the arguments is the order the test demands.
// An empty part adds nothing.
Entries Join(std::initializer_list<Entries> parts) {
    Entries joined;
    for (const Entries& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The twelve entries every list begins with.
Entries Head(const char* name, int32_t left, int32_t top, int32_t width, int32_t height,
             bool lockLeft, bool lockTop, bool lockRight, bool lockBottom, int32_t tabIndex) {
    // Index and TabPanelIndex are fixed because they are the same for each control here: the
    // lowest int32_t and 0. The other ten values come from the caller, in the order of the
    // parameters.
    return {{"Name", S, name},
            {"Index", I, std::numeric_limits<int32_t>::min()},
            {"Left", I, left},
            {"Top", I, top},
            {"Width", I, width},
            {"Height", I, height},
            {"LockLeft", B, lockLeft},
            {"LockTop", B, lockTop},
            {"LockRight", B, lockRight},
            {"LockBottom", B, lockBottom},
            {"TabPanelIndex", I, int32_t{0}},
            {"TabIndex", I, tabIndex}};
}

// Used by kTextFieldTail and kLabelTail while they are initialized. Variables at this level of one
// source file are initialized from top to bottom, so this one and kNoDataBinding must stay above
// those two; moved below, they would be read before they are built.
const Entries kFont = {
    {"TextFont", S, "System"}, {"Bold", B, false}, {"Italic", B, false}, {"Underline", B, false}};
// The last part of the list box, text field and label tails, directly before InitialParent. Both
// entries are present even though their text is empty.
const Entries kNoDataBinding = {{"DataSource", S, ""}, {"DataField", S, ""}};

// Belongs at the end of each list. A control without a parent still has the entry, with an empty
// text, so it must not be left out.
Entries Parent(const char* parent) { return {{"InitialParent", S, parent}}; }

// Adds 5 entries and the 4 of kFont; with the head and the parent entry this makes 12 + 9 + 1 =
// 22.
Entries GroupBoxTail(const char* caption) {
    return Join({{{"Caption", S, caption},
                  {"Enabled", B, true},
                  {"Visible", B, true},
                  {"HelpTag", S, ""},
                  {"AutoDeactivate", B, true}},
                 kFont});
}

// The parameters are the settings in which the two list boxes differ; the rest is common to both.
// The parts add up to 18 + 4 + 7 + 2 = 31 entries, and 44 with head and parent. The lists write
// ScrollbarHorizontal with a small b but ScrollBarVertical with a capital one, and both spellings
// must be kept.
Entries ListboxTail(const char* heading, bool horizontalScrollbar, int32_t verticalGridLines,
                    bool resizable) {
    return Join({{{"TabStop", B, true},
                  {"Visible", B, true},
                  {"HelpTag", S, ""},
                  {"AutoDeactivate", B, true},
                  {"Enabled", B, true},
                  {"Border", B, true},
                  {"ColumnCount", I, int32_t{1}},
                  {"ColumnWidths", S, ""},
                  {"HasHeading", B, true},
                  {"UseFocusRing", B, true},
                  {"InitialValue", S, heading},
                  {"HeadingIndex", I, int32_t{-1}},
                  {"ScrollbarHorizontal", B, horizontalScrollbar},
                  {"ScrollBarVertical", B, true},
                  {"GridLinesHorizontal", I, int32_t{0}},
                  {"GridLinesVertical", I, verticalGridLines},
                  {"DefaultRowHeight", I, int32_t{-1}},
                  {"_ScrollWidth", I, int32_t{-1}}},
                 kFont,
                 {{"Hierarchical", B, false},
                  {"EnableDrag", B, false},
                  {"EnableDragReorder", B, false},
                  {"RequiresSelection", B, false},
                  {"SelectionType", I, int32_t{0}},
                  {"ColumnsResizable", B, resizable},
                  {"AutoHideScrollbars", B, true}},
                 kNoDataBinding});
}

// Only the caption and the default flag vary between the three push buttons. The 9 entries and the
// 4 of kFont give a list of 12 + 13 + 1 = 26.
Entries PushButtonTail(const char* caption, bool isDefault) {
    return Join({{{"TabStop", B, true},
                  {"Caption", S, caption},
                  {"Default", B, isDefault},
                  {"Cancel", B, false},
                  {"Enabled", B, true},
                  {"Visible", B, true},
                  {"HelpTag", S, ""},
                  {"AutoDeactivate", B, true},
                  {"ButtonStyle", E, int32_t{0}}},
                 kFont});
}

// The shortest tail, without font, help or data entries: 12 + 4 + 1 = 17. The segments with their
// titles and widths have no entry either, so this test says nothing about them.
const Entries kSegmentedTail = {{"Visible", B, true},
                                {"Enabled", B, true},
                                {"MacControlStyle", I, int32_t{0}},
                                {"SelectionType", I, int32_t{2}}};

// The font entries stand in the middle, after the first 11 and before the next 8, and the data
// entries follow, which gives 12 + 25 + 1 = 38. LimitText 4 is the limit that cuts longer text in
// the live field.
const Entries kTextFieldTail = Join({{{"TabStop", B, true},
                                      {"Border", B, true},
                                      {"Password", B, false},
                                      {"UseFocusRing", B, true},
                                      {"TextColor", C, int32_t{0x000000}},
                                      {"BackColor", C, int32_t{0xFFFFFF}},
                                      {"Enabled", B, true},
                                      {"Format", S, ""},
                                      {"Visible", B, true},
                                      {"HelpTag", S, ""},
                                      {"AutoDeactivate", B, true}},
                                     kFont,
                                     {{"CueText", S, ""},
                                      {"Text", S, ""},
                                      {"Mask", S, ""},
                                      {"ReadOnly", B, false},
                                      {"LimitText", I, int32_t{4}},
                                      {"AcceptTabs", B, false},
                                      {"Alignment", I, int32_t{3}},
                                      {"AutomaticallyCheckSpelling", B, false}},
                                     kNoDataBinding});

// Here Text comes first, unlike in the text field, where it follows the font entries. With 10 + 4
// + 2 entries in the tail the list has 12 + 16 + 1 = 29.
const Entries kLabelTail = Join({{{"Text", S, "Prefix to search:"},
                                  {"TextAlign", I, int32_t{0}},
                                  {"TextColor", C, int32_t{0x000000}},
                                  {"Multiline", B, false},
                                  {"Enabled", B, true},
                                  {"Visible", B, true},
                                  {"Selectable", B, false},
                                  {"Transparent", B, false},
                                  {"HelpTag", S, ""},
                                  {"AutoDeactivate", B, true}},
                                 kFont,
                                 kNoDataBinding});

struct ListCase {
    // Selects the list to read and labels failures; the Name entry in entries has to repeat it.
    const char* control;
    const ClassTable& (*cls)();
    Entries entries;
};

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid. By then the constants above are initialized. The order of the cases is free, since
// each list is fetched by its name.
const std::vector<ListCase>& Lists() {
    static const std::vector<ListCase> lists = {
        {"GroupBox1", &GroupBox::Lookup,
         Join({Head("GroupBox1", 20, 14, 326, 523, true, true, false, true, 0),
               GroupBoxTail("Section"), Parent("")})},
        {"SectionBox", &Listbox::Lookup,
         Join({Head("SectionBox", 40, 34, 286, 351, true, true, false, true, 3),
               ListboxTail("Section", false, 0, false), Parent("GroupBox1")})},
        {"SegmentedControl1", &SegmentedControl::Lookup,
         Join({Head("SegmentedControl1", 40, 397, 286, 22, true, false, false, true, 4),
               kSegmentedTail, Parent("GroupBox1")})},
        {"TextField1", &TextField::Lookup,
         Join({Head("TextField1", 139, 431, 187, 22, true, false, false, true, 5), kTextFieldTail,
               Parent("GroupBox1")})},
        {"Label1", &Label::Lookup,
         Join({Head("Label1", 40, 432, 87, 20, true, false, false, true, 6), kLabelTail,
               Parent("GroupBox1")})},
        {"GroupBox2", &GroupBox::Lookup,
         Join({Head("GroupBox2", 375, 14, 612, 523, true, true, true, true, 1),
               GroupBoxTail("Comparison"), Parent("")})},
        {"CmpBox", &Listbox::Lookup,
         Join({Head("CmpBox", 385, 34, 592, 487, true, true, true, true, 3),
               ListboxTail("Files", true, 2, true), Parent("GroupBox2")})},
        {"PushButton1", &PushButton::Lookup,
         Join({Head("PushButton1", 20, 549, 967, 22, true, false, true, true, 2),
               PushButtonTail("Umbrin Central Forum", true), Parent("")})},
        {"PushButton5", &PushButton::Lookup,
         Join({Head("PushButton5", 40, 499, 286, 22, true, false, false, true, 3),
               PushButtonTail("Clear", false), Parent("")})},
        {"PushButton2", &PushButton::Lookup,
         Join({Head("PushButton2", 40, 465, 286, 22, true, false, false, true, 4),
               PushButtonTail("Remove File", false), Parent("")})},
    };
    return lists;
}

// Covers what a count and a few sampled entries cannot: an entry that is swapped, misspelled, of
// another type or of another value fails at its own position.
TEST(Window1ControlLists, HoldEveryEntryInOrderWithItsTypeAndValue) {
    for (const ListCase& c : Lists()) {
        SCOPED_TRACE(c.control);
        auto entries = ReadPropertyList(c.cls(), Window1ControlProperties(c.control));
        // Keeps the loop from reading past the shorter of the two lists. Being fatal, it ends the
        // whole test, so the controls after a list of the wrong length are not checked in that
        // run.
        ASSERT_EQ(entries.size(), c.entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& expected = c.entries[i];
            EXPECT_EQ(entries[i].name, expected.name) << "entry " << i;
            // The type comes from the property the class declares for the entry, so this also
            // fails if a name is matched to the wrong property.
            EXPECT_EQ(entries[i].property->type, expected.type) << expected.name;
            EXPECT_EQ(entries[i].value, expected.value) << expected.name;
        }
    }
}

}  // namespace

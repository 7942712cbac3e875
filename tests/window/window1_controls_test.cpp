/*
 * Checks the controls of Window1 at two stages: first the encoded property list of each control,
 * read against its class, then the live controls of the window that Window1::Instance() returns.
 * The table kControls feeds the list test as well as the tests of bounds, locks and resizing, so
 * one number there is held against both the encoded and the running form. The Window1Controls
 * fixture takes the window before each test and releases it with the framework globals afterwards.
 * The last tests press segments and push buttons while scripted dialogs and a recording URL opener
 * stand in for the platform, then look at what was requested and at Files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/delegate.h"
#include "platform/ui/groupbox.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/propertylist.h"
#include "platform/ui/pushbutton.h"
#include "platform/ui/segmentedcontrol.h"
#include "platform/ui/textfield.h"
#include "platform/ui/window.h"
#include "shell/menubar1.h"
#include "support/pluginentries.h"
#include "support/recordingurlopener.h"
#include "support/scripteddialogs.h"
#include "window/window1.h"
#include "window/window1_propertylists.h"

using namespace platform;

namespace {

// The Index value expected of each control in the table, -2147483648; it stays distinct from 0 and
// from the -1 that HeadingIndex holds.
constexpr int32_t kNoArrayIndex = std::numeric_limits<int32_t>::min();

// One row of the control table, in the order of creation, with what a resize of the window by
// 100 across and 50 down does to the control.
struct ControlCase {
    const char* name;
    // Holds the address of the class's Lookup function, not its result, so filling kControls
    // during static initialization calls no Lookup; the tests call it when they need the class.
    const ClassTable& (*cls)();
    // Counts the whole list, with the twelve common entries at the front and InitialParent at the
    // end. A group box has 12 + 9 + 1 = 22.
    size_t listEntries;
    // Empty for a control that names no parent. Position does not decide this: PushButton5 lies
    // within the bounds of GroupBox1 and still has an empty parent.
    const char* parent;
    // Positions count from the window even for a child. CmpBox starts at 385 and ends at 385 + 592
    // = 977, inside GroupBox2, which runs from 375 to 987.
    int32_t left, top, width, height;
    // Locks on two opposite edges stretch a control and a lock on the far edge alone moves it.
    // GroupBox1 is locked at top and bottom and grows 50 in height, while PushButton1 is locked
    // only at the bottom of the two and moves down 50.
    bool lockLeft, lockTop, lockRight, lockBottom;
    // Distinct only among controls with the same parent: SectionBox, CmpBox and PushButton5 all
    // have 3, each under a different parent.
    int32_t tabIndex;
    // There is no change of Left to record, because each row has lockLeft set and so keeps its
    // left edge.
    int32_t resizedTop, resizedWidth, resizedHeight;  // changes by the resize
};

// Rows are matched by position with window->Controls(), so a new control belongs at the place
// where the window creates it, not at the end by habit.
const std::vector<ControlCase> kControls = {
    {"GroupBox1", &GroupBox::Lookup, 22, "", 20, 14, 326, 523, true, true, false, true, 0, 0, 0,
     50},
    {"SectionBox", &Listbox::Lookup, 44, "GroupBox1", 40, 34, 286, 351, true, true, false, true, 3,
     0, 0, 50},
    {"SegmentedControl1", &SegmentedControl::Lookup, 17, "GroupBox1", 40, 397, 286, 22, true, false,
     false, true, 4, 50, 0, 0},
    {"TextField1", &TextField::Lookup, 38, "GroupBox1", 139, 431, 187, 22, true, false, false, true,
     5, 50, 0, 0},
    {"Label1", &Label::Lookup, 29, "GroupBox1", 40, 432, 87, 20, true, false, false, true, 6, 50, 0,
     0},
    {"GroupBox2", &GroupBox::Lookup, 22, "", 375, 14, 612, 523, true, true, true, true, 1, 0, 100,
     50},
    {"CmpBox", &Listbox::Lookup, 44, "GroupBox2", 385, 34, 592, 487, true, true, true, true, 3, 0,
     100, 50},
    {"PushButton1", &PushButton::Lookup, 26, "", 20, 549, 967, 22, true, false, true, true, 2, 50,
     100, 0},
    {"PushButton5", &PushButton::Lookup, 26, "", 40, 499, 286, 22, true, false, false, true, 3, 50,
     0, 0},
    {"PushButton2", &PushButton::Lookup, 26, "", 40, 465, 286, 22, true, false, false, true, 4, 50,
     0, 0},
};

// The segmented control's list gives it 286; SizeToFit then makes it as wide as its three
// segments.
int32_t WidthOnceMade(const ControlCase& c) {
    // Gives 273 for the segmented control instead of the 286 in its row. The string_view makes
    // this a comparison of text; two plain char pointers would be compared by address.
    return std::string_view(c.name) == "SegmentedControl1" ? 3 * 91 : c.width;
}

TEST(Window1ControlLists, EachIsReadToItsLastByteAgainstItsClass) {
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        std::string_view list = Window1ControlProperties(c.name);
        auto entries = ReadPropertyList(c.cls(), list);
        // Stops the test on a wrong count, because front(), back() and the fixed indexes below
        // need the entries to be there.
        ASSERT_EQ(entries.size(), c.listEntries);
        // The last entry must end exactly where the list ends, which rules out unread bytes behind
        // it.
        EXPECT_EQ(entries.back().end, list.size());
        EXPECT_EQ(entries.front().name, "Name");
        EXPECT_EQ(entries.front().value, Variant(std::string(c.name)));
        EXPECT_EQ(entries.back().name, "InitialParent");
        EXPECT_EQ(entries.back().value, Variant(std::string(c.parent)));
        const char* head[] = {"Name",      "Index",      "Left",          "Top",
                              "Width",     "Height",     "LockLeft",      "LockTop",
                              "LockRight", "LockBottom", "TabPanelIndex", "TabIndex"};
        // The twelve leading names must stand in this order in every list, whatever the class of
        // the control.
        for (size_t i = 0; i < std::size(head); ++i) EXPECT_EQ(entries[i].name, head[i]);
        // Entry 4 is Width. For SegmentedControl1 the list must say 286, although the live control
        // ends up at 273.
        EXPECT_EQ(entries[4].value, Variant(c.width)) << "the width before any segment is in";
    }
    // PushButton3 is not among the controls, and an unknown name must raise an exception rather
    // than yield an empty list.
    EXPECT_THROW(Window1ControlProperties("PushButton3"), RuntimeException);
}

// An entry keeps the spelling found in the list in name, while property leads to the declaration
// of the class with its own spelling. The two differ here only in the case of one letter, so the
// lookup between them has to ignore case.
TEST(Window1ControlLists, WrittenNamesMatchTheDeclaredOnesWithoutRegardToCase) {
    struct Case {
        const char* control;
        const ClassTable& (*cls)();
        const char* written;
        const char* declared;
    };
    const Case cases[] = {
        {"SectionBox", &Listbox::Lookup, "ScrollbarHorizontal", "ScrollBarHorizontal"},
        {"CmpBox", &Listbox::Lookup, "ScrollbarHorizontal", "ScrollBarHorizontal"},
        {"Label1", &Label::Lookup, "Multiline", "MultiLine"},
    };
    for (const Case& c : cases) {
        // Without this flag a list that lacks the written spelling would skip every entry and pass
        // with nothing compared.
        bool found = false;
        for (const auto& entry : ReadPropertyList(c.cls(), Window1ControlProperties(c.control))) {
            if (entry.name != c.written) continue;
            found = true;
            EXPECT_EQ(entry.property->name, c.declared) << c.control;
        }
        EXPECT_TRUE(found) << c.control << " " << c.written;
    }
}

TEST(Window1ControlLists, EncodeTheLowestIntegerMinusOneAndTheEmptyText) {
    auto entries = ReadPropertyList(Listbox::Lookup(), Window1ControlProperties("SectionBox"));
    // Returns a copy of the first entry with the exact name. A missing name records a failure and
    // gives an empty entry, so the expectations after it still run.
    auto find = [&](std::string_view name) {
        for (const auto& entry : entries) {
            if (entry.name == name) return entry;
        }
        ADD_FAILURE() << name;
        return PropertyEntry{};
    };
    EXPECT_EQ(find("Index").value, Variant(kNoArrayIndex));
    EXPECT_EQ(find("HeadingIndex").value, Variant(int32_t{-1}));
    PropertyEntry helpTag = find("HelpTag");
    EXPECT_EQ(helpTag.value, Variant(std::string()));
    // The empty text still takes room in the list: the entry spans the 8 characters of the name
    // with its space and 4 more, 12 in all.
    EXPECT_EQ(helpTag.end - helpTag.begin, std::string_view("HelpTag ").size() + 4);
}

class Window1Controls : public ::testing::Test {
protected:
    // Runs once, before the first window of the suite is requested.
    static void SetUpTestSuite() { testsupport::FillPluginEntrypoints(); }
    void SetUp() override { window = Window1::Instance(); }
    // The fixture gives up its own reference first, so it no longer holds the window when the
    // framework globals are released. The menu bar's exit comes last.
    void TearDown() override {
        window.reset();
        RuntimeReleaseFrameworkGlobals();
        MenuBar1::ImplicitInstanceExit();
    }

    std::shared_ptr<Window1> window;
};

TEST_F(Window1Controls, StandInTheWindowByNameWithTheirClassBoundsAndLocks) {
    // Guards the indexing of Controls() below, and also fails when the window makes a control that
    // the table does not list.
    ASSERT_EQ(window->Controls().size(), kControls.size());
    for (size_t i = 0; i < kControls.size(); ++i) {
        const ControlCase& c = kControls[i];
        SCOPED_TRACE(c.name);
        auto object = window->ControlByName(c.name);
        ASSERT_NE(object, nullptr);
        // A second lookup must give the same object, so asking by name does not create a control
        // anew.
        EXPECT_EQ(window->ControlByName(c.name), object);
        EXPECT_EQ(window->Controls()[i], object) << "made in the order of the table";
        // Compares addresses: the object must report the very class table that Lookup returns, not
        // one with equal content.
        EXPECT_EQ(&object->Class(), &c.cls());
        auto control = RuntimeCheckCast<RectControl>(object);
        EXPECT_EQ(control->Name(), c.name);
        EXPECT_EQ(control->InitialParent(), c.parent);
        EXPECT_EQ(control->Left(), c.left);
        EXPECT_EQ(control->Top(), c.top);
        EXPECT_EQ(control->Width(), WidthOnceMade(c));
        EXPECT_EQ(control->Height(), c.height);
        EXPECT_EQ(control->LockLeft(), c.lockLeft);
        EXPECT_EQ(control->LockTop(), c.lockTop);
        EXPECT_EQ(control->LockRight(), c.lockRight);
        EXPECT_EQ(control->LockBottom(), c.lockBottom);
        EXPECT_EQ(control->Setting("TabIndex"), Variant(c.tabIndex));
        EXPECT_EQ(control->Setting("Index"), Variant(kNoArrayIndex));
        EXPECT_EQ(control->Setting("TabPanelIndex"), Variant(int32_t{0}));
        EXPECT_TRUE(control->Enabled());
        EXPECT_TRUE(control->Visible());
        // The list of the segmented control has no TextFont, HelpTag or AutoDeactivate entry, so
        // these settings are checked on the other nine controls only.
        if (std::string_view(c.name) != "SegmentedControl1") {
            EXPECT_EQ(control->Setting("TextFont"), Variant("System"));
            EXPECT_EQ(control->Setting("HelpTag"), Variant(""));
            EXPECT_EQ(control->Setting("AutoDeactivate"), Variant(true));
        }
    }
}

// Compares the objects themselves. Several controls share a class, so two accessors swapped
// between push buttons would still compile, and this comparison is what tells them apart.
TEST_F(Window1Controls, AccessorsReturnTheControlsOfTheirNames) {
    EXPECT_EQ(window->GroupBox1(), window->ControlByName("GroupBox1"));
    EXPECT_EQ(window->SectionBox(), window->ControlByName("SectionBox"));
    EXPECT_EQ(window->SegmentedControl1(), window->ControlByName("SegmentedControl1"));
    EXPECT_EQ(window->TextField1(), window->ControlByName("TextField1"));
    EXPECT_EQ(window->Label1(), window->ControlByName("Label1"));
    EXPECT_EQ(window->GroupBox2(), window->ControlByName("GroupBox2"));
    EXPECT_EQ(window->CmpBox(), window->ControlByName("CmpBox"));
    EXPECT_EQ(window->PushButton1(), window->ControlByName("PushButton1"));
    EXPECT_EQ(window->PushButton5(), window->ControlByName("PushButton5"));
    EXPECT_EQ(window->PushButton2(), window->ControlByName("PushButton2"));
}

TEST_F(Window1Controls, CarryTheirOwnSettings) {
    EXPECT_EQ(window->GroupBox1()->Caption(), "Section");
    EXPECT_EQ(window->GroupBox2()->Caption(), "Comparison");
    EXPECT_EQ(window->GroupBox1()->TextUnit(), FontUnits::Default);

    struct Heading {
        std::shared_ptr<Listbox> box;
        const char* heading;
        bool horizontalScrollbar;
        int32_t verticalGridLines;
        bool resizable;
    };
    // The two list boxes share most settings; the rows carry just what differs, so the
    // expectations with literal values must hold for both.
    for (const Heading& h : {Heading{window->SectionBox(), "Section", false, 0, false},
                             Heading{window->CmpBox(), "Files", true, 2, true}}) {
        SCOPED_TRACE(h.heading);
        EXPECT_EQ(h.box->InitialValue(), h.heading);
        EXPECT_EQ(h.box->ColumnCount(), 1);
        EXPECT_EQ(h.box->ColumnWidths(), "");
        EXPECT_TRUE(h.box->HasHeading());
        // The heading text sits in InitialValue but does not count as a row, so a new list is
        // empty and has no selection.
        EXPECT_EQ(h.box->ListCount(), 0);
        EXPECT_EQ(h.box->ListIndex(), -1);
        // Read by the declared spelling, although the lists write this name as
        // ScrollbarHorizontal.
        EXPECT_EQ(h.box->Setting("ScrollBarHorizontal"), Variant(h.horizontalScrollbar));
        EXPECT_EQ(h.box->GridLinesVertical(), h.verticalGridLines);
        EXPECT_EQ(h.box->ColumnsResizable(), h.resizable);
        EXPECT_EQ(h.box->Setting("SelectionType"), Variant(int32_t{0}));
        EXPECT_EQ(h.box->TextUnit(), FontUnits::Default);
    }

    auto field = window->TextField1();
    EXPECT_EQ(field->Text(), "");
    EXPECT_EQ(field->LimitText(), 4);
    EXPECT_EQ(field->Setting("Alignment"), Variant(int32_t{3}));
    EXPECT_EQ(field->Setting("BackColor"), Variant(int32_t{0xFFFFFF}));
    // With a limit of 4, a longer text is cut to its first four characters instead of being
    // rejected whole.
    field->SetText("abcdef");
    EXPECT_EQ(field->Text(), "abcd") << "the prefix field refuses a fifth character";

    auto label = window->Label1();
    EXPECT_EQ(label->Text(), "Prefix to search:");
    EXPECT_FALSE(label->MultiLine());
    EXPECT_EQ(label->Setting("TextColor"), Variant(int32_t{0}));

    struct Button {
        std::shared_ptr<PushButton> button;
        const char* caption;
        bool isDefault;
    };
    // Exactly one of the three is the default button, and none is the cancel button.
    for (const Button& b : {Button{window->PushButton1(), "Umbrin Central Forum", true},
                            Button{window->PushButton5(), "Clear", false},
                            Button{window->PushButton2(), "Remove File", false}}) {
        EXPECT_EQ(b.button->Caption(), b.caption);
        EXPECT_EQ(b.button->Default(), b.isDefault) << b.caption;
        EXPECT_FALSE(b.button->Cancel()) << b.caption;
        EXPECT_EQ(b.button->ButtonStyle(), ButtonStyle::Push);
        EXPECT_EQ(b.button->TextUnit(), FontUnits::Default);
    }
}

TEST_F(Window1Controls, TheSegmentedControlHasThreeSegmentsOf91) {
    auto control = window->SegmentedControl1();
    auto items = control->Items();
    // The loop asks for items 0 to 2, so the test stops here if there are not three.
    ASSERT_EQ(items->Count(), 3);
    const char* titles[] = {"Single File", "Multiple Files", "Folder"};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items->Item(i)->Title(), titles[i]);
        EXPECT_EQ(items->Item(i)->Width(), 91);
    }
    EXPECT_EQ(control->SelectionType(), 2);
    EXPECT_EQ(control->MacControlStyle(), 0);
    EXPECT_EQ(control->Width(), 3 * 91) << "sized to its segments";
}

TEST_F(Window1Controls, MoveAndStretchByTheirLocksWhenTheWindowGrows) {
    // Grows the window relative to its present size. CmpBox, locked on all four edges, must go
    // from 592 by 487 to 692 by 537 and stay at 385, 34.
    window->SetSize(window->Width() + 100, window->Height() + 50);
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        auto control = RuntimeCheckCast<RectControl>(window->ControlByName(c.name));
        EXPECT_EQ(control->Left(), c.left);
        EXPECT_EQ(control->Top(), c.top + c.resizedTop);
        EXPECT_EQ(control->Width(), WidthOnceMade(c) + c.resizedWidth);
        EXPECT_EQ(control->Height(), c.height + c.resizedHeight);
    }
}

// The two name lists together cover all ten controls, so an event 15 handler that is lost fails
// the first loop and one that is added by mistake fails the second.
TEST_F(Window1Controls, OnlyTheFiveWiredControlsHandleTheirOwnEvent) {
    for (const char* name :
         {"SectionBox", "SegmentedControl1", "PushButton1", "PushButton5", "PushButton2"}) {
        EXPECT_TRUE(window->ControlByName(name)->HandlesEvent(15)) << name;
    }
    for (const char* name : {"GroupBox1", "TextField1", "Label1", "GroupBox2", "CmpBox"}) {
        EXPECT_FALSE(window->ControlByName(name)->HandlesEvent(15)) << name;
    }
}

// The first parameter in each signature is the class of the control that raises the event; only
// the segmented control passes a second one, the Int32 index of the pressed segment.
TEST_F(Window1Controls, EachHandlerIsAMethodOfTheWindowWithItsSignature) {
    const struct {
        const char* control;
        const char* signature;
    } wiring[] = {
        {"SectionBox", "( Listbox )"},     {"SegmentedControl1", "( SegmentedControl, Int32 )"},
        {"PushButton1", "( PushButton )"}, {"PushButton5", "( PushButton )"},
        {"PushButton2", "( PushButton )"},
    };
    for (const auto& w : wiring) {
        SCOPED_TRACE(w.control);
        auto handler = window->ControlByName(w.control)->EventHandler(15);
        // Stops before the handler is dereferenced if a control has none.
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->Signature(), w.signature);
        EXPECT_EQ(handler->Kind(), DelegateKind::Method);
    }
}

TEST_F(Window1Controls, EachSegmentReachesTheIntakeWithItsIndex) {
    testsupport::ScopedScriptedDialogs dialogs;  // answers every request with a cancel
    // Keeps the object itself, so the check below shows that a cancelled dialog leaves Files in
    // place and does not replace it with another empty one.
    auto files = window->Files;
    for (int32_t index = 0; index < 3; ++index) window->SegmentedControl1()->Press(index);
    using Kind = DialogService::Kind;
    const auto& requests = dialogs->Requests();
    // Three presses must lead to exactly three requests. Index 0 asks for one file, 1 for several
    // and 2 for a folder, in the order of the presses.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].kind, Kind::OpenFile);
    EXPECT_EQ(requests[1].kind, Kind::OpenFiles);
    EXPECT_EQ(requests[2].kind, Kind::SelectFolder);
    EXPECT_EQ(window->Files, files);
    EXPECT_EQ(files->Count(), 0);
}

TEST_F(Window1Controls, ClearAndRemoveFileRunWithNoFileLoaded) {
    EXPECT_TRUE(window->PushButton5()->Enabled());
    EXPECT_TRUE(window->PushButton2()->Enabled());
    // This row makes the check meaningful: the list starts empty, so without it a count of 0 would
    // also be seen if Clear did nothing.
    window->CmpBox()->AddRow("stale");
    window->PushButton5()->Push();  // "Clear" rebuilds the comparison list
    EXPECT_EQ(window->CmpBox()->ListCount(), 0);
    // Remove File runs here with no row in the list and no entry in Files, and must come through
    // without an exception.
    window->PushButton2()->Push();
    EXPECT_EQ(window->Files->Count(), 0);
}

TEST_F(Window1Controls, TheForumButtonHandsTheSameAddressToShowUrlOnEachPress) {
    testsupport::ScopedRecordingUrlOpener opener;
    window->PushButton1()->Push();
    window->PushButton1()->Push();
    const auto& opened = opener->Opened();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], opened[1]);
    const std::string& url = opened[0];
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(url.rfind("http://", 0), 0u) << url;
    std::string path = "/community/forum/viewtopic.php?id=";
    size_t at = url.find(path);
    ASSERT_NE(at, std::string::npos) << url;
    // The scheme is 7 characters long, so a path found beyond position 7 leaves at least one
    // character for the host.
    EXPECT_GT(at, std::string("http://").size()) << "a host stands before the path";
    std::string thread = url.substr(at + path.size());
    // Needed beside the digit check, because an empty id contains no wrong character and would
    // pass that one.
    EXPECT_FALSE(thread.empty());
    EXPECT_EQ(thread.find_first_not_of("0123456789"), std::string::npos) << url;
    EXPECT_EQ(window->Files->Count(), 0);
}

}  // namespace

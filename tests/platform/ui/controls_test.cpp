/*
 * Checks the controls as a window uses them: property lists are matched against each class's
 * declared properties and applied to a control, text limits cut by character, and Push and Press
 * raise events carrying the control. EventLog binds a recording delegate to one event of one
 * object, so tests compare the recorded arguments. The SegmentedControl tests depend on the
 * process-wide plugin entry table, which their fixture fills before each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/delegate.h"
#include "platform/runtime/pluginentrypoints.h"
#include "platform/ui/groupbox.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/propertylist.h"
#include "platform/ui/propertylistwriter.h"
#include "platform/ui/pushbutton.h"
#include "platform/ui/segmentedcontrol.h"
#include "platform/ui/textfield.h"
#include "support/pluginentries.h"

using namespace platform;

namespace {

// Splits at white space, so the literals that are joined across source lines need a space at each
// seam or two names would run together.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The type that every list declares for a name; Boolean for every other name.
PropertyType ListedType(const std::string& name) {
    // Built on the first call and kept. A name missing from the map counts as Boolean, so a new
    // property of another type must be added here before a list below may name it.
    static const std::map<std::string, PropertyType> types = [] {
        std::map<std::string, PropertyType> m;
        for (const auto& n : Words("Index Left Top Width Height TabPanelIndex TabIndex ColumnCount "
                                   "HeadingIndex GridLinesHorizontal GridLinesVertical "
                                   "DefaultRowHeight _ScrollWidth SelectionType MacControlStyle "
                                   "LimitText Alignment TextAlign")) {
            m[n] = PropertyType::Integer;
        }
        for (const auto& n : Words("Name Caption HelpTag TextFont InitialParent ColumnWidths "
                                   "InitialValue DataSource DataField Format CueText Text Mask")) {
            m[n] = PropertyType::String;
        }
        m["TextColor"] = m["BackColor"] = PropertyType::Color;
        m["ButtonStyle"] = PropertyType::Enumeration;
        return m;
    }();
    auto it = types.find(name);
    // LockLeft, for example, is not in the map and so is expected to be Boolean.
    return it == types.end() ? PropertyType::Boolean : it->second;
}

struct ClassList {
    const ClassTable& table;
    std::string entries;  // between TabIndex and InitialParent, as the lists write them
};

TEST(ControlProperties, EveryListedEntryIsDeclaredWithItsType) {
    const std::string common =
        "Name Index Left Top Width Height LockLeft LockTop LockRight LockBottom TabPanelIndex "
        "TabIndex InitialParent ";
    // Each list holds only what the class adds to the common names, and the loop below joins the
    // two.
    const std::vector<ClassList> classes = {
        {GroupBox::Lookup(),
         "Caption Enabled Visible HelpTag AutoDeactivate TextFont Bold Italic Underline"},
        {Listbox::Lookup(),
         "TabStop Visible HelpTag AutoDeactivate Enabled Border ColumnCount ColumnWidths "
         "HasHeading UseFocusRing InitialValue HeadingIndex ScrollbarHorizontal ScrollBarVertical "
         "GridLinesHorizontal GridLinesVertical DefaultRowHeight _ScrollWidth TextFont Bold "
         "Italic Underline Hierarchical EnableDrag EnableDragReorder RequiresSelection "
         "SelectionType ColumnsResizable AutoHideScrollbars DataSource DataField"},
        {SegmentedControl::Lookup(), "Visible Enabled MacControlStyle SelectionType"},
        {TextField::Lookup(),
         "TabStop Border Password UseFocusRing TextColor BackColor Enabled Format Visible HelpTag "
         "AutoDeactivate TextFont Bold Italic Underline CueText Text Mask ReadOnly LimitText "
         "AcceptTabs Alignment AutomaticallyCheckSpelling DataSource DataField"},
        {Label::Lookup(),
         "Text TextAlign TextColor Multiline Enabled Visible Selectable Transparent HelpTag "
         "AutoDeactivate TextFont Bold Italic Underline DataSource DataField"},
        {PushButton::Lookup(),
         "TabStop Caption Default Cancel Enabled Visible HelpTag AutoDeactivate ButtonStyle "
         "TextFont Bold Italic Underline"},
    };
    for (const auto& c : classes) {
        for (const auto& name : Words(common + c.entries)) {
            const PropertyDecl* property = c.table.FindProperty(name);
            // Fatal because the next check reads through the pointer; the message gives class and
            // property, as one test covers six classes.
            ASSERT_NE(property, nullptr) << c.table.name << "." << name;
            EXPECT_EQ(property->type, ListedType(name)) << c.table.name << "." << name;
        }
        // TextUnit is set by its own call, never by a list.
        EXPECT_EQ(c.table.FindProperty("TextUnit"), nullptr) << c.table.name;
    }
    // Property names are matched without regard to case, and the name given back is the declared
    // spelling. Lists may therefore write Scrollbar or Multiline.
    EXPECT_EQ(Listbox::Lookup().FindProperty("ScrollbarHorizontal")->name, "ScrollBarHorizontal");
    EXPECT_EQ(Label::Lookup().FindProperty("Multiline")->name, "MultiLine");
    // The lookup does not simply succeed for a name that other controls have.
    EXPECT_EQ(SegmentedControl::Lookup().FindProperty("TabStop"), nullptr);
}

TEST(ControlProperties, AListSetsBehaviourAndStoredSettings) {
    using namespace propertylist;
    // Built as a constant at compile time; SetProperties takes a view of it and needs no copy.
    constexpr auto kList = MakePropertyList(
        String("Name", "Label1"), Integer("Left", 40), Boolean("LockBottom", true),
        String("Text", "Prefix to search:"), Color("TextColor", 0x000000),
        Boolean("Multiline", true), String("HelpTag", ""), String("InitialParent", "GroupBox1"));
    auto label = std::make_shared<Label>();
    // Entries go by their names: some reach members with behaviour, such as Left and Text, and
    // others are only stored and read back through Setting.
    SetProperties(*label, kList.View());
    EXPECT_EQ(label->Name(), "Label1");
    EXPECT_EQ(label->Left(), 40);
    EXPECT_TRUE(label->LockBottom());
    EXPECT_EQ(label->Text(), "Prefix to search:");
    EXPECT_TRUE(label->MultiLine());
    // A colour entry is stored as a 32-bit integer, so the expected value must have that type as
    // well.
    EXPECT_EQ(label->Setting("TextColor"), Variant(int32_t{0}));
    EXPECT_EQ(label->Setting("HelpTag"), Variant(""));
    EXPECT_EQ(label->InitialParent(), "GroupBox1");
}

TEST(TextField, LimitTextCutsToCharactersNotBytes) {
    struct Case {
        int32_t limit;
        std::string text, held;
    };
    // In the first multi-byte case the four letters take eight bytes and are all kept, and only x
    // goes. In the second the emoji takes four bytes but counts once, so seven bytes are kept. Its
    // literal is split after 80 because b, c and d are hex digits and would join the escape. A
    // limit of 0 means no limit.
    const std::vector<Case> cases = {
        {4, "abcde", "abcd"},
        {4, "abc", "abc"},
        {4,
         "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"
         "x",
         "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"},  // äöüßx
        {4,
         "a\xF0\x9F\x98\x80"
         "bcd",
         "a\xF0\x9F\x98\x80"
         "bc"},                                           // a😀bcd
        {4, "\xFF\xFE\xFD\xFC\xFB", "\xFF\xFE\xFD\xFC"},  // invalid bytes count one each
        {0, "abcdefgh", "abcdefgh"},
    };
    for (const auto& c : cases) {
        TextField field;
        // The limit is set first here, so the cut happens as the text is stored; the next test
        // uses the other order.
        field.SetLimitText(c.limit);
        field.SetText(c.text);
        EXPECT_EQ(field.Text(), c.held) << c.limit << " " << c.text;
    }
}

TEST(TextField, LoweringTheLimitCutsTheTextHeld) {
    TextField field;
    field.SetText("prefix");
    field.SetLimitText(4);
    // The text already held is cut at once, not at the next SetText.
    EXPECT_EQ(field.Text(), "pref");
}

// Records each raise of one event: the arguments it carried.
struct EventLog {
    std::vector<Arguments> raised;
    void Bind(Object& object, int number) {
        // The delegate keeps a pointer to this log, so the log must stay where it is and outlive
        // the last raise of the event.
        RuntimeAddEventHandler(object, number,
                               RuntimeCreateDelegate(
                                   [this](Object*, const Arguments& args) {
                                       raised.push_back(args);
                                       return Variant();
                                   },
                                   nullptr, "", DelegateKind::Routine));
    }
};

TEST(PushButton, PushRaisesActionWithTheButton) {
    auto button = std::make_shared<PushButton>();
    // The constant used to raise the event and the number the class table gives to its name must
    // agree, or handlers bound by name would listen to another event.
    EXPECT_EQ(PushButton::Lookup().EventNumber("Action"), PushButton::kOwnEvent);
    EventLog log;
    log.Bind(*button, PushButton::kOwnEvent);
    button->Push();
    button->Push();
    ASSERT_EQ(log.raised.size(), 2u);
    // The routine gets no target of its own, so the button passed as the argument is how a handler
    // knows which one was pushed.
    EXPECT_EQ(log.raised[1], (Arguments{Variant(button)}));
}

struct SegmentedControlTest : ::testing::Test {
    void SetUp() override { testsupport::FillPluginEntrypoints(); }

    // A segment made as the window makes one: by its class, no constructor run.
    static std::shared_ptr<SegmentedControlItem> Segment(const std::string& title, int32_t width) {
        // The cast gives typed access to the new object and raises if the class table made
        // something else.
        auto item = RuntimeCheckCast<SegmentedControlItem>(
            RuntimeNewObject(SegmentedControlItem::Lookup()));
        item->SetTitle(title);
        item->SetWidth(width);
        return item;
    }

    std::shared_ptr<SegmentedControl> ThreeSegments() {
        auto control = std::make_shared<SegmentedControl>();
        // Chosen to differ from the segments' sum, 3 times 91 or 273, so that SizeToFit has a
        // visible effect.
        control->SetWidth(286);
        for (const char* title : {"Single File", "Multiple Files", "Folder"}) {
            control->Items()->Append(Segment(title, 91));
        }
        return control;
    }
};

TEST_F(SegmentedControlTest, SegmentsKeepTheirOrderAndSizeToFitSumsThem) {
    auto control = ThreeSegments();
    auto items = control->Items();
    ASSERT_EQ(items->Count(), 3);
    // Segments count from zero, unlike the items of a FolderItem, so with three of them Item(3) is
    // the first number outside and raises instead of giving nil.
    EXPECT_EQ(items->Item(0)->Title(), "Single File");
    EXPECT_EQ(items->Item(2)->Title(), "Folder");
    EXPECT_EQ(items->Item(1)->Width(), 91);
    EXPECT_THROW(items->Item(3), RuntimeException);
    EXPECT_THROW(items->Append(nullptr), NilObjectException);

    control->SetSelectionType(2);
    control->SetMacControlStyle(0);
    EXPECT_EQ(control->SelectionType(), 2);
    control->SizeToFit();
    // The sum 91 + 91 + 91 replaces the width of 286 set before.
    EXPECT_EQ(control->Width(), 273);
}

TEST_F(SegmentedControlTest, PressRaisesActionWithTheControlAndTheIndex) {
    auto control = ThreeSegments();
    EventLog log;
    log.Bind(*control, SegmentedControl::kOwnEvent);
    // Each press raises the event once, in the order of the calls, so entry i of the log belongs
    // to segment i.
    for (int32_t index : {0, 1, 2}) control->Press(index);
    ASSERT_EQ(log.raised.size(), 3u);
    for (int32_t index : {0, 1, 2}) {
        EXPECT_EQ(log.raised[static_cast<size_t>(index)],
                  (Arguments{Variant(control), Variant(index)}));
    }
}

TEST_F(SegmentedControlTest, ProxyOfAGoneControlRaisesNil) {
    // The control is a temporary and is gone at the end of this statement. The proxy does not keep
    // it alive, so its members must notice that and raise.
    auto items = ThreeSegments()->Items();
    EXPECT_THROW(items->Count(), NilObjectException);
}

TEST_F(SegmentedControlTest, MembersNeedTheFilledEntryTable) {
    // Made while the table is still filled, since appending segments already needs it; after the
    // release even an existing control cannot use its members.
    auto control = ThreeSegments();
    RuntimeReleasePluginEntrypointsTable();
    EXPECT_THROW(control->SizeToFit(), RuntimeException);
    EXPECT_THROW(SegmentedControlItem(), RuntimeException);
    testsupport::FillPluginEntrypoints();  // for the tests that follow in this program
}

}  // namespace

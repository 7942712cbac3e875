/*
 * Pins down the window's class record and the life of its instances. The first tests read the
 * class table: base, fields, members, dispatch order and event bindings. The next ones make
 * windows both through Instance, which registers one window with the framework and returns it from
 * then on, and through RuntimeNewObject, which allocates without running the constructor. The last
 * ones watch the two properties being released. Tests that register a window must release the
 * framework's lists afterwards, or the next test would find that window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/dictionary.h"
#include "platform/runtime/classtable.h"
#include "platform/ui/window.h"
#include "platform/xml/xmldocument.h"
#include "shell/menubar1.h"
#include "support/pluginentries.h"
#include "window/window1.h"

using namespace platform;

namespace {

TEST(Window1Class, IsRegisteredOnceAsAPublicSubclassOfWindow) {
    Window1::ctblinit();
    const ClassTable& table = Window1::Lookup();
    Window1::ctblinit();  // a second initialisation leaves the one registration
    // Compares addresses: other classes refer to this table by pointer, so a repeated
    // initialisation must not produce another one.
    EXPECT_EQ(&Window1::Lookup(), &table);
    EXPECT_EQ(RuntimeFindClass("Window1.Window1"), &table);
    EXPECT_EQ(table.base, &Window::Lookup());
    EXPECT_EQ(table.attributes, std::vector<Attribute>{PublicScope()});
    EXPECT_TRUE(table.events.empty());

    // Stops here on a wrong count, since the lines below index the fields directly.
    ASSERT_EQ(table.fields.size(), 2u);
    EXPECT_EQ(table.fields[0].name, "CurrentXML");
    EXPECT_EQ(table.fields[0].type, "o<XmlDocument>");
    EXPECT_EQ(table.fields[1].name, "Files");
    EXPECT_EQ(table.fields[1].type, "o<Dictionary>");
    for (const auto& field : table.fields) {
        EXPECT_EQ(field.attributes, std::vector<Attribute>{PublicScope()}) << field.name;
    }
}

// A member's position matters as well as its name: the dispatch order is Window's entries followed
// by these, so Layout sits at inherited.size() and CreateControls one after it. Adding, removing
// or moving a member means changing this list to match.
TEST(Window1Class, MembersFollowWindowsInTheirOrderWithTheirSignatures) {
    struct Expected {
        const char* name;
        const char* signature;
    };
    // In a signature the return type stands between the percent signs and the parameters follow.
    // "%o<Listbox>%" returns a list box and takes nothing; "%%o<SegmentedControl>i4" returns
    // nothing and takes the control and the segment index.
    const std::vector<Expected> expected = {
        {"Layout", "%%"},
        {"CreateControls", "%%"},
        {"_CreateControls0", "%%"},
        {"GroupBox1", "%o<GroupBox>%"},
        {"SectionBox", "%o<Listbox>%"},
        {"SegmentedControl1", "%o<SegmentedControl>%"},
        {"TextField1", "%o<TextField>%"},
        {"Label1", "%o<Label>%"},
        {"GroupBox2", "%o<GroupBox>%"},
        {"CmpBox", "%o<Listbox>%"},
        {"PushButton1", "%o<PushButton>%"},
        {"PushButton5", "%o<PushButton>%"},
        {"PushButton2", "%o<PushButton>%"},
        {"SectionBox_Change", "%%o<Listbox>"},
        {"SegmentedControl1_Action", "%%o<SegmentedControl>i4"},
        {"PushButton1_Action", "%%o<PushButton>"},
        {"PushButton5_Action", "%%o<PushButton>"},
        {"PushButton2_Action", "%%o<PushButton>"},
        {"EditMenu", "%o<MenuItem>%"},
        {"EditSelectAll", "%o<MenuItem>%"},
        {"UntitledMenu0", "%o<MenuItem>%"},
        {"EditClear", "%o<MenuItem>%"},
        {"EditPaste", "%o<MenuItem>%"},
        {"EditCopy", "%o<MenuItem>%"},
        {"EditCut", "%o<MenuItem>%"},
        {"UntitledMenu1", "%o<MenuItem>%"},
        {"EditUndo", "%o<MenuItem>%"},
        {"FileMenu", "%o<MenuItem>%"},
        {"FileQuit", "%o<QuitMenuItem>%"},
        {"Event_Open", "%%"},
        {"MakeComparison", "%%"},
        {"ChangeComparison", "%%"},
    };
    const ClassTable& table = Window1::Lookup();
    ASSERT_EQ(table.members.size(), expected.size());

    // Window's operations come first and unchanged: the class overrides none of them.
    const auto& inherited = Window::Lookup().dispatchOrder;
    // Both sizes are settled before the loops, so indexing the dispatch order up to the last
    // expected member stays in range.
    ASSERT_EQ(table.dispatchOrder.size(), inherited.size() + expected.size());
    for (size_t i = 0; i < inherited.size(); ++i) EXPECT_EQ(table.dispatchOrder[i], inherited[i]);

    for (size_t i = 0; i < expected.size(); ++i) {
        const MemberRecord& member = table.members[i];
        EXPECT_EQ(member.name, expected[i].name) << "member " << i;
        EXPECT_EQ(member.signature, expected[i].signature) << member.name;
        EXPECT_EQ(table.dispatchOrder[inherited.size() + i], expected[i].name);
        std::vector<Attribute> attributes = {PublicScope()};
        // _CreateControls0 is the one member that carries a second attribute, and it comes after
        // the scope.
        if (member.name == "_CreateControls0") attributes.push_back({"Hidden", std::nullopt});
        EXPECT_EQ(member.attributes, attributes) << member.name;
    }
}

// Walks every event Window declares, so a handler bound to any further event fails here too, with
// the event's name in the message.
TEST(Window1Class, BindsLayoutCreateControlsAndOpenOnly) {
    const ClassTable& table = Window1::Lookup();
    ASSERT_EQ(table.EventCount(), 33);
    for (int event = 0; event < table.EventCount(); ++event) {
        const EventBinding* binding = table.FindBinding(event);
        switch (event) {
            case Window::Events::Layout:
                // Must be an assertion that stops the test, because the next line reads through
                // the pointer.
                ASSERT_NE(binding, nullptr);
                EXPECT_EQ(binding->handler, "Layout");
                break;
            case Window::Events::CreateControls:
                ASSERT_NE(binding, nullptr);
                EXPECT_EQ(binding->handler, "CreateControls");
                break;
            case Window::Events::Open:
                ASSERT_NE(binding, nullptr);
                EXPECT_EQ(binding->handler, "Event_Open");
                break;
            default:
                EXPECT_EQ(binding, nullptr) << table.EventName(event);
        }
    }
}

// The framework's lists hold the window once it is made; each test starts without one.
class Window1Instance : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, ahead of any window being made.
    static void SetUpTestSuite() { testsupport::FillPluginEntrypoints(); }
    // The framework's globals and the menu bar's implicit instance are released by separate calls,
    // so both are needed for a fresh start.
    void TearDown() override {
        RuntimeReleaseFrameworkGlobals();
        MenuBar1::ImplicitInstanceExit();
    }
};

TEST_F(Window1Instance, IsMadeOnceAndThenReturnedAsItIs) {
    // Confirms the starting state; a window left over from an earlier test would make the rest
    // meaningless.
    ASSERT_EQ(GetImplicitWindow("Window1.Window1"), nullptr);
    auto first = Window1::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetImplicitWindow("Window1.Window1"), first);
    // Building the controls and running Open must not mark the new window as changed.
    EXPECT_FALSE(first->ContentsChanged());
    auto files = first->Files;  // made by the Open event, so a second construction replaces it
    ASSERT_NE(files, nullptr);

    auto second = Window1::Instance();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->Files, files);
    EXPECT_EQ(RuntimeWindows().size(), 1u);
}

// Here the window is allocated and constructed by hand. The constructor enters it in the
// framework's list, so Instance finds it there and the count stays at one.
TEST_F(Window1Instance, ReturnsAWindowTheFrameworkAlreadyHolds) {
    auto held = RuntimeCheckCast<Window1>(RuntimeNewObject(Window1::Lookup()));
    held->Constructor();
    EXPECT_EQ(Window1::Instance(), held);
    EXPECT_EQ(RuntimeWindows().size(), 1u);
}

// Allocation alone leaves the properties, menu bar and controls empty; they are filled once the
// constructor runs.
TEST(Window1Object, IsMadeWithNilPropertiesAndNoConstructorRun) {
    auto window = RuntimeCheckCast<Window1>(RuntimeNewObject(Window1::Lookup()));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(&window->Class(), &Window1::Lookup());
    EXPECT_EQ(window->CurrentXML, nullptr);
    EXPECT_EQ(window->Files, nullptr);
    EXPECT_EQ(window->MenuBar(), nullptr);
    EXPECT_TRUE(window->Controls().empty());
    EXPECT_FALSE(window->ContentsChanged());
}

// Records its own destruction under a label.
template <class Base>
class Recorded : public Base {
public:
    // The log is held by reference, so it must outlive every object that records into it.
    Recorded(std::vector<std::string>& log, std::string label)
        : m_log(log), m_label(std::move(label)) {}
    // Runs before the base class's destructor, so the label is logged as destruction begins. The
    // override compiles only for a base with a virtual destructor.
    ~Recorded() override { m_log.push_back(m_label); }

private:
    std::vector<std::string>& m_log;
    std::string m_label;
};

TEST(Window1Exit, ReleasesCurrentXmlBeforeFiles) {
    // There is no fixture here, so the test fills the entry points itself and does not depend on
    // another suite having run.
    testsupport::FillPluginEntrypoints();
    std::vector<std::string> log;
    auto window = RuntimeCheckCast<Window1>(RuntimeNewObject(Window1::Lookup()));
    // The window owns the sole reference to each object, so a label enters the log at the moment
    // the window lets go of it.
    window->Files = std::make_shared<Recorded<Dictionary>>(log, "Files");
    window->CurrentXML = std::make_shared<Recorded<XmlDocument>>(log, "CurrentXML");
    window.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"CurrentXML", "Files"}));
}

TEST(Window1Exit, PassesOverNilPropertiesAndLeavesSharedObjectsAlive) {
    // Declared before the recorded object, so it is destroyed after it and can still take the
    // label at the end of the test.
    std::vector<std::string> log;
    auto files = std::make_shared<Recorded<Dictionary>>(log, "Files");
    {
        auto window = RuntimeCheckCast<Window1>(RuntimeNewObject(Window1::Lookup()));
        window->Files = files;  // CurrentXML stays nil, as before the first comparison
    }
    EXPECT_TRUE(log.empty());
    // A count of one means the destroyed window gave up its own reference and no more.
    EXPECT_EQ(files.use_count(), 1);
    {
        auto window = RuntimeCheckCast<Window1>(RuntimeNewObject(Window1::Lookup()));
        window->Exit();  // both nil: nothing happens, also when run again at destruction
    }
    EXPECT_TRUE(log.empty());
}

}  // namespace

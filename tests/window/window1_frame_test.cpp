/*
 * Checks the packed property list that holds a window's frame settings, first as raw bytes passed
 * through ReadPropertyList and SetProperties, then as the state of a Window1 after Layout. The
 * list tests need no fixture. The fixture tests create the window through the runtime but leave
 * Layout to each test, because the window has no menu bar until it runs. The menu tests share one
 * table that pairs item names with accessors.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/exceptions.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/propertylist.h"
#include "platform/ui/window.h"
#include "shell/menubar1.h"
#include "window/window1.h"
#include "window/window1_propertylists.h"

using namespace platform;

namespace {

// The expected rows stand in list order, since entries are compared by index. The written name is
// the spelling in the bytes and the declared name is the property's own; only the last row
// differs, MacProcID against MacProcId, which shows that a difference in case still resolves.
TEST(Window1FrameList, HoldsTheTwentyOneSettingsAndEndsAtItsLastByte) {
    struct Expected {
        const char* written;
        const char* declared;
        Variant value;
    };
    const std::vector<Expected> expected = {
        {"Placement", "Placement", int32_t{0}},
        {"Width", "Width", int32_t{1000}},
        {"Height", "Height", int32_t{581}},
        {"MinWidth", "MinWidth", int32_t{64}},
        {"MinHeight", "MinHeight", int32_t{64}},
        {"MaxWidth", "MaxWidth", int32_t{32000}},
        {"MaxHeight", "MaxHeight", int32_t{32000}},
        {"Frame", "Frame", int32_t{0}},
        {"Composite", "Composite", false},
        {"HasBackColor", "HasBackColor", false},
        {"BackColor", "BackColor", int32_t{0xFFFFFF}},
        {"Title", "Title", "Quorvane - Tavrenko"},
        {"Visible", "Visible", true},
        {"FullScreen", "FullScreen", false},
        {"MenuBarVisible", "MenuBarVisible", true},
        {"CloseButton", "CloseButton", true},
        {"Resizeable", "Resizeable", true},
        {"LiveResize", "LiveResize", true},
        {"MaximizeButton", "MaximizeButton", true},
        {"MinimizeButton", "MinimizeButton", true},
        {"MacProcID", "MacProcId", int32_t{0}},
    };
    std::string_view list = Window1FrameProperties();
    auto entries = ReadPropertyList(Window::Lookup(), list);
    // A fatal check, because the loop indexes entries by the size of expected and would read past
    // the end of a shorter result.
    ASSERT_EQ(entries.size(), expected.size());
    size_t at = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].written);
        EXPECT_EQ(entries[i].property->name, expected[i].declared);
        EXPECT_EQ(entries[i].value, expected[i].value) << expected[i].written;
        // With at starting from 0 and moving to each entry's end, this and the final comparison
        // with list.size() prove that the entries cover the whole list without gap or overlap.
        EXPECT_EQ(entries[i].begin, at) << "entries follow each other with nothing between";
        at = entries[i].end;
    }
    EXPECT_EQ(at, list.size());
}

TEST(Window1FrameList, IsReadByItsLengthNotUpToAZeroByte) {
    std::string_view list = Window1FrameProperties();
    // Building a string from the bare pointer stops at the first zero byte, which comes right
    // after the first name and its space, so only ten characters survive.
    EXPECT_EQ(std::string(list.data()), "Placement ");
    EXPECT_GT(list.size(), 255u);
}

TEST(Window1FrameList, AListCutShortOrRunningOnIsRejectedAndSetsNothing) {
    std::string_view list = Window1FrameProperties();
    // In the third case, the offset of 6 skips the five letters of Title and the space after them.
    // The value bytes stay intact, so the unknown name is the only fault.
    const std::vector<std::string> malformed = {
        std::string(list.substr(0, list.size() - 1)),  // the last value runs past the end
        std::string(list) + "Width ",                  // a name with no value behind it
        std::string(list.substr(0, list.find("Title"))) + "Titel " +
            std::string(list.substr(list.find("Title") + 6)),  // a name of no property
    };
    for (const std::string& bytes : malformed) {
        EXPECT_THROW(ReadPropertyList(Window::Lookup(), bytes), RuntimeException);
        // Each case gets a fresh window, whose width starts at 300. Width comes before the fault
        // in all three lists, so applying entries while still reading would leave 1000 here.
        auto window = std::make_shared<Window>();
        EXPECT_THROW(SetProperties(*window, bytes), RuntimeException);
        EXPECT_EQ(window->Width(), 300) << "nothing of a rejected list is applied";
        EXPECT_EQ(window->Title(), "");
    }
}

class Window1Frame : public ::testing::Test {
protected:
    void SetUp() override {
        window = RuntimeCheckCast<Window1>(RuntimeNewObject(Window1::Lookup()));
    }
    // Runs while the window member is still alive, as the fixture's members are destroyed only
    // after TearDown. The implicit menu bar is not a member, so it has to be ended explicitly.
    void TearDown() override { MenuBar1::ImplicitInstanceExit(); }

    std::shared_ptr<Window1> window;
};

TEST_F(Window1Frame, LayoutInstallsTheOneMenuBarAndAppliesTheFrame) {
    // Held from before Layout so that the pointer comparison below shows the existing bar being
    // installed, not a second one being made.
    auto bar = MenuBar1::Instance();  // made by start-up before the window
    window->Layout();
    EXPECT_EQ(window->MenuBar(), bar);
    EXPECT_EQ(window->Width(), 1000);
    EXPECT_EQ(window->Height(), 581);
    EXPECT_EQ(window->MinWidth(), 64);
    EXPECT_EQ(window->MinHeight(), 64);
    EXPECT_EQ(window->MaxWidth(), 32000);
    EXPECT_EQ(window->MaxHeight(), 32000);
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(window->Resizeable());
    EXPECT_EQ(window->Title(), "Quorvane - Tavrenko");
    // Written "MacProcID", set on the declared "MacProcId".
    EXPECT_EQ(window->Setting("MacProcId"), Variant(int32_t{0}));
    EXPECT_EQ(window->Setting("BackColor"), Variant(int32_t{0xFFFFFF}));

    // Both sizes lie outside the limits set by the frame: 10 is raised to the minimum width of 64,
    // and 100000 is lowered to the maximum height of 32000.
    window->SetSize(10, 100000);
    EXPECT_EQ(window->Width(), 64);
    EXPECT_EQ(window->Height(), 32000);
}

using MenuAccessor = std::function<std::shared_ptr<MenuItem>(const Window1&)>;

struct MenuCase {
    const char* name;
    MenuAccessor accessor;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new accessor needs a row here to be covered by both menu tests.
const std::vector<MenuCase>& MenuCases() {
    static const std::vector<MenuCase> cases = {
        {"EditMenu", &Window1::EditMenu},
        {"EditSelectAll", &Window1::EditSelectAll},
        {"UntitledMenu0", &Window1::UntitledMenu0},
        {"EditClear", &Window1::EditClear},
        {"EditPaste", &Window1::EditPaste},
        {"EditCopy", &Window1::EditCopy},
        {"EditCut", &Window1::EditCut},
        {"UntitledMenu1", &Window1::UntitledMenu1},
        {"EditUndo", &Window1::EditUndo},
        {"FileMenu", &Window1::FileMenu},
        {"FileQuit", [](const Window1& w) -> std::shared_ptr<MenuItem> { return w.FileQuit(); }},
    };
    return cases;
}

TEST_F(Window1Frame, EachMenuAccessorFindsTheItemOfItsOwnName) {
    window->Layout();
    for (const auto& [name, accessor] : MenuCases()) {
        auto item = accessor(*window);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->Name(), name);
        // Comparing pointers shows that the accessor returns the bar's own item and not an equal
        // copy.
        EXPECT_EQ(item, window->MenuBar()->Lookup(name));
    }
    EXPECT_EQ(window->UntitledMenu0()->Text(), "-");
    EXPECT_EQ(window->UntitledMenu1()->Text(), "-");
    // Class objects are compared by address, so an item of another class fails even if it has the
    // right name.
    EXPECT_EQ(&window->FileQuit()->Class(), &QuitMenuItem::Lookup());
    // The loop above does not show which menu holds an item; these two lines pin one item to each
    // parent.
    EXPECT_EQ(window->FileMenu()->Child("FileQuit"), window->FileQuit());
    EXPECT_EQ(window->EditMenu()->Child("EditUndo"), window->EditUndo());
}

// Layout is deliberately not called, so every accessor must throw rather than return null.
TEST_F(Window1Frame, MenuAccessorsRaiseOnAWindowWithoutAMenuBar) {
    for (const auto& [name, accessor] : MenuCases()) {
        EXPECT_THROW(accessor(*window), NilObjectException) << name;
    }
}

}  // namespace

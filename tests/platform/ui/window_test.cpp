/*
 * Checks a window's event table, its construction, who keeps it and its controls alive, its
 * property list and how resizing affects its controls. A recording window class writes each
 * handled event to a shared log, from which the construction order is read. The resizing tests
 * build one window from a table of bounds and locks, then compare every control with that table
 * plus the expected growth. Constructed windows are held by the framework, so its globals are
 * released after each test.
 */
#include "platform/ui/window.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/groupbox.h"
#include "platform/ui/listbox.h"
#include "platform/ui/propertylist.h"
#include "platform/ui/propertylistwriter.h"
#include "platform/ui/pushbutton.h"

using namespace platform;

namespace {

// The function-local static lives for the whole run and is shared by every recording window, so
// SetUp has to clear it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// A window class that binds Layout, CreateControls and Open as a program's window does.
class RecorderWindow : public Window {
public:
    // The class is registered once, on the first call, and later calls return the same table. Each
    // binding gets its own copy of the event name, which is what it logs.
    static const ClassTable& Lookup() {
        auto record = [](std::string what) {
            return [what](Object&, const Arguments&) {
                Log().push_back(what);
                // The name is logged before the throw, so a failing Open still leaves its entry.
                if (what == "Open" && throwOnOpen) throw std::runtime_error("open failed");
                return Variant();
            };
        };
        static const ClassTable& table = RuntimeNewClass({
            .name = "WindowTest.RecorderWindow",
            .base = &Window::Lookup(),
            .eventBindings = {{Events::Open, "Event_Open", record("Open")},
                              {Events::Layout, "Layout", record("Layout")},
                              {Events::CreateControls, "CreateControls", record("CreateControls")}},
            .factory = [] { return std::make_shared<RecorderWindow>(); },
        });
        return table;
    }
    // Makes an object report this table and not Window's, even when it was made with make_shared.
    const ClassTable& Class() const override { return Lookup(); }
    static inline bool throwOnOpen = false;
};

struct WindowTest : ::testing::Test {
    void SetUp() override { Log().clear(); }
    // Drops the framework's hold on windows and resets the static flag; otherwise a window or a
    // throwing Open would carry over into the next test.
    void TearDown() override {
        RecorderWindow::throwOnOpen = false;
        RuntimeReleaseFrameworkGlobals();
    }
};

TEST_F(WindowTest, ClassDeclaresItsEventsInOrder) {
    const char* names[] = {"Layout",
                           "CreateControls",
                           "AddMenuHandlers",
                           "SetupBindings",
                           "Open",
                           "Close",
                           "CancelClose",
                           "KeyDown",
                           "KeyUp",
                           "MouseMove",
                           "MouseEnter",
                           "MouseExit",
                           "Paint",
                           "MouseDown",
                           "MouseDrag",
                           "MouseUp",
                           "EnableMenuItems",
                           "Resized",
                           "Resizing",
                           "Moved",
                           "DropObject",
                           "Activate",
                           "Deactivate",
                           "Minimize",
                           "Maximize",
                           "Restore",
                           "MouseWheel",
                           "ConstructContextualMenu",
                           "ContextualMenuAction",
                           "DragEnter",
                           "DragExit",
                           "DragOver",
                           "ContentsChanged"};
    const ClassTable& table = Window::Lookup();
    EXPECT_EQ(table.EventCount(), 33);
    // The position in the array is the expected event number, so inserting or swapping an event
    // fails here from that point on.
    for (int number = 0; number < static_cast<int>(std::size(names)); ++number) {
        EXPECT_EQ(table.EventName(number), names[number]) << number;
    }
    EXPECT_EQ(table.EventName(Window::Events::Layout), "Layout");
    EXPECT_EQ(table.EventName(Window::Events::Open), "Open");
    EXPECT_EQ(table.EventName(Window::Events::MouseWheel), "MouseWheel");
    EXPECT_EQ(table.EventName(32), "ContentsChanged");
}

TEST_F(WindowTest, ConstructorEntersTheWindowThenRaisesLayoutCreateControlsOpen) {
    auto window = RuntimeCheckCast<Window>(RuntimeNewObject(RecorderWindow::Lookup()));
    // Making the object does not enter it; the window can be found by name only once its
    // Constructor method has run.
    EXPECT_EQ(GetImplicitWindow("WindowTest.RecorderWindow"), nullptr);
    window->Constructor();
    EXPECT_EQ(Log(), (std::vector<std::string>{"Layout", "CreateControls", "Open"}));
    EXPECT_EQ(GetImplicitWindow("WindowTest.RecorderWindow"), window);
    // The lookup goes by the object's own class name, so a derived window is not found under its
    // base class.
    EXPECT_EQ(GetImplicitWindow("Window"), nullptr);
    ASSERT_EQ(RuntimeWindows().size(), 1u);
    EXPECT_FALSE(window->ContentsChanged());

    // The framework's hold is the last one: releasing its globals frees the window.
    std::weak_ptr<Window> watch = window;
    // The local pointer has to go first, or it would keep the window alive and the weak pointer
    // could not expire.
    window.reset();
    RuntimeReleaseFrameworkGlobals();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(GetImplicitWindow("WindowTest.RecorderWindow"), nullptr);
}

TEST_F(WindowTest, AnExceptionFromAHandlerPassesOnAndTheWindowStaysHeld) {
    RecorderWindow::throwOnOpen = true;
    auto window = std::make_shared<RecorderWindow>();
    EXPECT_THROW(window->Constructor(), std::runtime_error);
    // The window is entered before any event is raised, so a throw from Open, the last of the
    // three, does not undo that.
    EXPECT_EQ(GetImplicitWindow("WindowTest.RecorderWindow"), window);
}

TEST_F(WindowTest, ControlRegistryGivesBackTheSameControlAndHoldsIt) {
    // The Constructor method is not called, so the framework does not hold this window and the
    // reset at the end is enough to free it together with its control.
    auto window = std::make_shared<Window>();
    auto made = window->New(Listbox::Lookup());
    std::weak_ptr<Object> watch = made;
    window->AddControl("SectionBox", RuntimeCheckCast<RectControl>(made));
    // From here the window's registry is the only owner, so the weak pointer tells whether the
    // registry really holds the control.
    made.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(window->ControlByName("SectionBox"), window->ControlByName("SectionBox"));
    EXPECT_NE(RuntimeCheckCast<Listbox>(window->ControlByName("SectionBox")), nullptr);
    // An unknown name gives nil, while adding a nil control raises.
    EXPECT_EQ(window->ControlByName("CmpBox"), nullptr);
    EXPECT_THROW(window->AddControl("Nil", nullptr), NilObjectException);
    window.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(WindowTest, FrameListSetsAllItsEntries) {
    using namespace propertylist;
    // The list is a compile-time constant; SetProperties receives only a view of it. Some entries
    // are read back below through their own accessors, others by name through Setting.
    constexpr auto kFrame = MakePropertyList(
        Integer("Placement", 0), Integer("Width", 1000), Integer("Height", 581),
        Integer("MinWidth", 64), Integer("MinHeight", 64), Integer("MaxWidth", 32000),
        Integer("MaxHeight", 32000), Integer("Frame", 0), Boolean("Composite", false),
        Boolean("HasBackColor", false), Color("BackColor", 0xFFFFFF),
        String("Title", "Quorvane - Tavrenko"), Boolean("Visible", true),
        Boolean("FullScreen", false), Boolean("MenuBarVisible", true), Boolean("CloseButton", true),
        Boolean("Resizeable", true), Boolean("LiveResize", true), Boolean("MaximizeButton", true),
        Boolean("MinimizeButton", true), Integer("MacProcID", 0));
    auto window = std::make_shared<Window>();
    SetProperties(*window, kFrame.View());
    EXPECT_EQ(window->Width(), 1000);
    EXPECT_EQ(window->Height(), 581);
    EXPECT_EQ(window->Title(), "Quorvane - Tavrenko");
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(window->Resizeable());
    EXPECT_EQ(window->MaxWidth(), 32000);
    // An entry given as a colour reads back as a plain 32-bit integer.
    EXPECT_EQ(window->Setting("BackColor"), Variant(int32_t{0xFFFFFF}));
    // The list spells this name "MacProcID"; asking with different letter case must still find its
    // value.
    EXPECT_EQ(window->Setting("MacProcId"), Variant(int32_t{0}));
    EXPECT_EQ(window->Setting("MinimizeButton"), Variant(true));
}

// A control's bounds and locks (left, top, right, bottom).
struct Layout {
    const char* name;
    int32_t left, top, width, height;
    bool lockLeft, lockTop, lockRight, lockBottom;
    // Factors of 0 or 1 applied to the window's growth. A control locked on both opposite sides
    // stretches, and one locked only to the far side moves. PushButton1 is locked left, right and
    // bottom: when the window grows by 100 across and 50 down, its width goes from 967 to 1067 and
    // its top from 549 to 599, while its left and height stay.
    int32_t addLeft, addTop, addWidth, addHeight;
};

// The comparison window's controls; the last four columns say whether each bound takes up the
// window's growth across (left, width: dW) and down (top, height: dH).
constexpr Layout kControls[] = {
    {"GroupBox1", 20, 14, 326, 523, true, true, false, true, 0, 0, 0, 1},
    {"SectionBox", 40, 34, 286, 351, true, true, false, true, 0, 0, 0, 1},
    {"SegmentedControl1", 40, 397, 286, 22, true, false, false, true, 0, 1, 0, 0},
    {"TextField1", 139, 431, 187, 22, true, false, false, true, 0, 1, 0, 0},
    {"Label1", 40, 432, 87, 20, true, false, false, true, 0, 1, 0, 0},
    {"GroupBox2", 375, 14, 612, 523, true, true, true, true, 0, 0, 1, 1},
    {"CmpBox", 385, 34, 592, 487, true, true, true, true, 0, 0, 1, 1},
    {"PushButton1", 20, 549, 967, 22, true, false, true, true, 0, 1, 1, 0},
    {"PushButton5", 40, 499, 286, 22, true, false, false, true, 0, 1, 0, 0},
    {"PushButton2", 40, 465, 286, 22, true, false, false, true, 0, 1, 0, 0},
};

std::shared_ptr<Window> ComparisonWindow() {
    auto window = std::make_shared<Window>();
    // The size is set while the window has no controls, so this change cannot move any. The bounds
    // in the table belong to exactly this size.
    window->SetSize(1000, 581);
    for (const auto& c : kControls) {
        // A group box stands for every kind of control, since only bounds and locks matter here.
        auto control = std::make_shared<GroupBox>();
        control->SetLeft(c.left);
        control->SetTop(c.top);
        control->SetWidth(c.width);
        control->SetHeight(c.height);
        control->SetLockLeft(c.lockLeft);
        control->SetLockTop(c.lockTop);
        control->SetLockRight(c.lockRight);
        control->SetLockBottom(c.lockBottom);
        window->AddControl(c.name, control);
    }
    return window;
}

// Growth is measured from the table's 1000 by 581, not from the previous size, so an error that
// builds up over several resizes shows.
void ExpectGrownBy(const Window& window, int32_t dW, int32_t dH) {
    for (const auto& c : kControls) {
        auto control = RuntimeCheckCast<RectControl>(window.ControlByName(c.name));
        EXPECT_EQ(control->Left(), c.left + c.addLeft * dW) << c.name;
        EXPECT_EQ(control->Top(), c.top + c.addTop * dH) << c.name;
        EXPECT_EQ(control->Width(), c.width + c.addWidth * dW) << c.name;
        EXPECT_EQ(control->Height(), c.height + c.addHeight * dH) << c.name;
    }
}

TEST_F(WindowTest, GrowingMovesAndStretchesControlsByTheirLocks) {
    auto window = ComparisonWindow();
    window->SetSize(1100, 631);
    ExpectGrownBy(*window, 100, 50);
    auto groupBox1 = RuntimeCheckCast<RectControl>(window->ControlByName("GroupBox1"));
    EXPECT_EQ(groupBox1->Width(), 326);

    // Going back in two steps, first across and then down, must restore the exact starting bounds.
    window->SetWidth(1000);
    window->SetHeight(581);
    ExpectGrownBy(*window, 0, 0);
}

TEST_F(WindowTest, SizeIsClampedToTheLeastAndGreatestSize) {
    auto window = ComparisonWindow();
    // Both sides are cut to 32000, so the controls grow by 32000 - 1000 = 31000 and 32000 - 581 =
    // 31419, not by what was asked for.
    window->SetSize(40000, 40000);
    EXPECT_EQ(window->Width(), 32000);
    EXPECT_EQ(window->Height(), 32000);
    ExpectGrownBy(*window, 31000, 31419);

    window->SetSize(10, 10);
    EXPECT_EQ(window->Width(), 64);
    EXPECT_EQ(window->Height(), 64);
    // The growth is -936 across and -517 down, more than some controls measure. GroupBox2's width
    // becomes 612 - 936 = -324, so sizes have to go negative and not stop at 0; cutting them off
    // would lose the distance needed to grow back.
    ExpectGrownBy(*window, 64 - 1000, 64 - 581);

    // Raising the minimum above the current width of 64 widens the window at once, and the
    // controls follow. The height keeps its 64.
    window->SetMinWidth(500);
    EXPECT_EQ(window->Width(), 500);
    ExpectGrownBy(*window, 500 - 1000, 64 - 581);
}

}  // namespace

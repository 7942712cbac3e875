/*
 * Checks the menu tree that MenuBar1 builds against a table of expected rows, and checks that a
 * build which fails part way leaves nothing behind. For the second part the program's global new
 * and delete are replaced by counting versions, which count and fail only while Armed is running a
 * callable. The bar is a shared implicit instance that Instance() makes on first use, so the
 * fixture drops it before and after each test. The remaining tests cover lookup by name, choosing
 * items and the class table's records.
 */
#include "shell/menubar1.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/eventloop.h"
#include "platform/ui/menuitem.h"

using namespace platform;

// Fault injection for the build of the menus: while armed, the allocation after `s_allowed`
// more throws std::bad_alloc, as a failing RuntimeNewObject or Append would. Every allocation
// of the build is a point where it can fail, with no hook in the program. The live count shows
// whether a failed build released what it had made.
namespace {
// The counters change only while this is set, which keeps the test framework's own allocations out
// of them.
bool s_armed = false;
long s_allowed = 0;
// Allocations minus releases during the armed stretch; s_made counts the allocations alone and
// does not go down.
long s_live = 0;
long s_made = 0;

void* Allocate(std::size_t size) {
    if (s_armed) {
        // Compared before it is decremented: with 2 allowed, two allocations pass and the third
        // throws. The counter is then -1, so allocations made while the failure unwinds succeed. A
        // start of -1 only moves further from zero, hence no failure.
        if (s_allowed-- == 0) throw std::bad_alloc();
        ++s_live;
        ++s_made;
    }
    // malloc may return null for a size of zero, but operator new has to give a valid pointer, so
    // at least one byte is requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void Release(void* p) {
    // Deleting null is legal and matches no allocation, so it is not counted.
    if (p && s_armed) --s_live;
    std::free(p);
}

// Counts while `run` goes; allowed: the allocations that succeed before one fails (-1: none
// fails).
template <class Run>
void Armed(long allowed, Run run) {
    s_live = s_made = 0;
    s_allowed = allowed;
    // Armed last, once the counters hold their starting values.
    s_armed = true;
    try {
        run();
    } catch (...) {
        // Disarmed before the exception goes on, so the caller's own allocations are neither
        // counted nor made to fail. The counters keep their values for the test to read.
        s_armed = false;
        throw;
    }
    s_armed = false;
}
}  // namespace

// The single, array and sized forms all lead to the same pair, since memory taken from malloc has
// to go back through free whichever form releases it.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

// Counts the requests to quit and answers yes without stopping anything, so the test process
// carries on.
class RecordingEventLoop : public EventLoop {
public:
    int Run() override { return 0; }
    bool Quit() override {
        ++quits;
        return true;
    }
    int quits = 0;
};

class MenuBar1Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Class tables are made once per process; make them before anything is counted.
        MenuBar1::ctblinit();
        MenuItem::Lookup();
        QuitMenuItem::Lookup();
        MenuBar1::ImplicitInstanceExit();
    }
    void TearDown() override { MenuBar1::ImplicitInstanceExit(); }
};

struct Row {
    std::string parent;  // empty: the bar
    std::string name;
    std::string className;
    std::string text;
    std::optional<std::string> shortcut;  // nullopt: never set
};

// The rows stand in the order that Flatten produces: a menu, then its items, then the next menu.
// Lines added here must keep that order, because rows are matched by position.
const std::vector<Row> kTree = {
    {"", "FileMenu", "MenuItem", "&File", ""},
    {"FileMenu", "FileQuit", "QuitMenuItem", "&Quit", "Cmd+Q"},
    {"", "EditMenu", "MenuItem", "&Edit", ""},
    {"EditMenu", "EditUndo", "MenuItem", "&Undo", "Cmd+Z"},
    {"EditMenu", "UntitledMenu1", "MenuItem", "-", std::nullopt},
    {"EditMenu", "EditCut", "MenuItem", "Cu&t", "Cmd+X"},
    {"EditMenu", "EditCopy", "MenuItem", "&Copy", "Cmd+C"},
    {"EditMenu", "EditPaste", "MenuItem", "&Paste", "Cmd+V"},
    {"EditMenu", "EditClear", "MenuItem", "&Delete", ""},
    {"EditMenu", "UntitledMenu0", "MenuItem", "-", std::nullopt},
    {"EditMenu", "EditSelectAll", "MenuItem", "Select &All", "Cmd+A"},
};

// Every item of the tree, each with its parent's name, depth first in child order.
std::vector<std::pair<std::string, std::shared_ptr<MenuItem>>> Flatten(const MenuItem& bar) {
    std::vector<std::pair<std::string, std::shared_ptr<MenuItem>>> items;
    for (int32_t i = 0; i < bar.Count(); ++i) {
        auto menu = bar.Item(i);
        items.emplace_back("", menu);
        for (int32_t j = 0; j < menu->Count(); ++j) {
            auto item = menu->Item(j);
            items.emplace_back(menu->Name(), item);
            // The walk goes two levels deep, so a third level would be missed by the comparison;
            // this check reports it.
            EXPECT_EQ(item->Count(), 0) << item->Name() << " has children";
        }
    }
    return items;
}

void ExpectWholeTree(const MenuItem& bar) {
    auto items = Flatten(bar);
    // Stops here on a mismatch, since the loop uses the same index for both lists.
    ASSERT_EQ(items.size(), kTree.size());
    for (size_t i = 0; i < kTree.size(); ++i) {
        const Row& row = kTree[i];
        const auto& [parent, item] = items[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(parent, row.parent);
        EXPECT_EQ(item->Name(), row.name);
        EXPECT_EQ(item->Class().name, row.className);
        EXPECT_EQ(item->Text(), row.text);
        // An empty shortcut differs from one that was not set: FileMenu has "" and counts as set,
        // while the separator UntitledMenu1 does not. Both read back as an empty string.
        EXPECT_EQ(item->IsKeyboardShortcutSet(), row.shortcut.has_value());
        EXPECT_EQ(item->KeyboardShortcut(), row.shortcut.value_or(""));
        EXPECT_TRUE(item->AutoEnable());
    }
}

TEST_F(MenuBar1Test, BuildsTheElevenEntriesInOrder) {
    auto bar = MenuBar1::Instance();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Class().name, "MenuBar1.MenuBar1");
    EXPECT_EQ(bar->Count(), 2);
    ExpectWholeTree(*bar);
}

TEST_F(MenuBar1Test, AccessorMakesTheBarOnceAndPublishesIt) {
    EXPECT_EQ(MenuBar1::_implicitInstance, nullptr);
    auto first = MenuBar1::Instance();
    EXPECT_EQ(MenuBar1::_implicitInstance, first);

    std::shared_ptr<MenuBar1> second;
    // No allocation fails here; the call is armed only for its count, which has to be zero if the
    // existing bar is handed back.
    Armed(-1, [&] { second = MenuBar1::Instance(); });
    EXPECT_EQ(second, first);
    EXPECT_EQ(s_made, 0) << "the second call built something";
    ExpectWholeTree(*second);
}

TEST_F(MenuBar1Test, ExitReleasesTheBarAndTheNextCallBuildsANewOne) {
    // The shared pointer is a temporary, so after this line the test does not keep the bar alive
    // itself. Expiry after the exit then shows that no cycle between the bar and its items holds
    // it.
    std::weak_ptr<MenuBar1> old = MenuBar1::Instance();
    MenuBar1::ImplicitInstanceExit();
    EXPECT_EQ(MenuBar1::_implicitInstance, nullptr);
    EXPECT_TRUE(old.expired());

    auto fresh = MenuBar1::Instance();
    ExpectWholeTree(*fresh);
}

TEST_F(MenuBar1Test, AFailedBuildLeavesTheGlobalNilAndReleasesThePartlyBuiltBar) {
    // Fail each allocation of the build in turn, until one build completes.
    long failures = 0;
    // `allowed` is the number of allocations that succeed, so round 0 fails the first one, round 1
    // the second, and so on up to the first round that needs no more than it is given.
    for (long allowed = 0;; ++allowed) {
        bool threw = false;
        std::shared_ptr<MenuBar1> bar;
        try {
            Armed(allowed, [&] { bar = MenuBar1::Instance(); });
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        if (!threw) {
            ExpectWholeTree(*bar);
            break;
        }
        ++failures;
        SCOPED_TRACE("allocation " + std::to_string(allowed) + " failed");
        EXPECT_EQ(MenuBar1::_implicitInstance, nullptr);
        // Objects freed during unwinding are still counted, because Armed disarms only in its
        // catch block, after the callable's locals are gone. Zero therefore means that each block
        // made in this round was given back.
        EXPECT_EQ(s_live, 0) << "the partly built bar was not released";
        // Bounds a loop that would otherwise run on if the build kept failing.
        ASSERT_LT(allowed, 10000) << "the build never completed";
    }
    // Every entry allocates at least its object.
    EXPECT_GE(failures, static_cast<long>(kTree.size()) + 1);
}

TEST_F(MenuBar1Test, LookupFindsMenusAndNestedItemsByExactName) {
    auto bar = MenuBar1::Instance();
    for (const Row& row : kTree) {
        auto found = bar->Lookup(row.name);
        ASSERT_NE(found, nullptr) << row.name;
        EXPECT_EQ(found->Name(), row.name);
    }
    EXPECT_NE(RuntimeCheckCast<QuitMenuItem>(bar->Lookup("FileQuit")), nullptr);
    // The lookup is case-sensitive: EditUndo exists, editundo does not.
    EXPECT_EQ(bar->Lookup("editundo"), nullptr);
    EXPECT_EQ(bar->Lookup("ViewMenu"), nullptr);
    // Child sees the menus only.
    EXPECT_NE(bar->Child("EditMenu"), nullptr);
    EXPECT_EQ(bar->Child("EditUndo"), nullptr);
}

TEST_F(MenuBar1Test, ChoosingQuitAsksTheEventLoopAndEditItemsDoNothing) {
    auto loop = std::make_shared<RecordingEventLoop>();
    // SetEventLoop hands back the loop it replaces, which is put back at the end of the test.
    auto previous = SetEventLoop(loop);
    auto bar = MenuBar1::Instance();

    for (const Row& row : kTree) {
        // Quit is left out here and chosen separately below, so that the count first proves the
        // menus, separators and edit items ask for nothing.
        if (row.name == "FileQuit") continue;
        EXPECT_FALSE(bar->Lookup(row.name)->Choose()) << row.name;
    }
    EXPECT_EQ(loop->quits, 0);

    EXPECT_TRUE(bar->Lookup("FileQuit")->Choose());
    EXPECT_EQ(loop->quits, 1);
    SetEventLoop(previous);
}

TEST_F(MenuBar1Test, ClassTableRecords) {
    const ClassTable& table = MenuBar1::Lookup();
    MenuBar1::ctblinit();  // again: nothing changes
    EXPECT_EQ(&MenuBar1::Lookup(), &table);
    EXPECT_EQ(RuntimeFindClass("MenuBar1.MenuBar1"), &table);
    EXPECT_EQ(table.base, &MenuBar::Lookup());
    EXPECT_EQ(MenuBar::Lookup().base, &MenuItem::Lookup());

    const std::vector<std::string> order = {"Enable",
                                            "Close",
                                            "Item",
                                            "Count",
                                            "Child",
                                            "Append",
                                            "Insert",
                                            "Remove",
                                            "Remove",
                                            "Remove",
                                            "_Lookup",
                                            "_Lookup",
                                            "MenuItem",
                                            "Constructor",
                                            "PopUp",
                                            "PopUp",
                                            "_Swap",
                                            "_DisableEntirely",
                                            "_SelfEnable",
                                            "MenuItem",
                                            "Constructor",
                                            "_InstallClone",
                                            "__DependencyList",
                                            "Untitled0",
                                            "Untitled1"};
    // Compared by position, with names that repeat, such as the three Remove entries, listed once
    // for each place they take.
    EXPECT_EQ(table.dispatchOrder, order);

    // Fixes the size first, because the loop below indexes three members.
    ASSERT_EQ(table.members.size(), 3u);
    const char* names[] = {"Untitled0", "Untitled1", "Constructor"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(table.members[i].name, names[i]);
        EXPECT_EQ(table.members[i].signature, "%%");
        EXPECT_EQ(table.members[i].attributes, std::vector<Attribute>{PublicScope()});
    }
    EXPECT_EQ(table.attributes, std::vector<Attribute>{PublicScope()});
    EXPECT_TRUE(table.fields.empty());
    EXPECT_TRUE(table.eventBindings.empty());
}

}  // namespace

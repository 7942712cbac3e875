/*
 * Builds the program's menu bar on first request and keeps it for later callers. Instance makes
 * the object through the class table, whose factory yields a MenuBar1, and then runs Constructor,
 * which fills in the File menu and the Edit menu. Each menu must be appended to the bar before its
 * entries are, because the entries find it there by name.
 */
#include "shell/menubar1.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/nil.h"

using namespace platform;

namespace {

const ClassTable* s_table = nullptr;

// The steps every entry shares: a new item of the class, constructed, named, auto-enabled and
// captioned. The shortcut and the append are the caller's.
std::shared_ptr<MenuItem> NewEntry(const ClassTable& itemClass, std::string name,
                                   std::string text) {
    // The object comes from itemClass, so a QuitMenuItem stays one behind the MenuItem pointer.
    // Its Constructor runs before the setters, which gives the values set here the last word.
    auto item = RuntimeCheckCast<MenuItem>(RuntimeNewObject(itemClass));
    Deref(item).Constructor();
    Deref(item).SetName(std::move(name));
    Deref(item).SetAutoEnable(true);
    Deref(item).SetText(std::move(text));
    return item;
}

// Appends item to the bar's menu of that name, looked up anew for each item.
void AppendToMenu(MenuBar1& bar, std::string_view menuName, std::shared_ptr<MenuItem> item) {
    // menuName is the name given to NewEntry, not the caption: "FileMenu", not "&File".
    Deref(bar.Child(menuName)).Append(std::move(item));
}

}  // namespace

std::shared_ptr<MenuBar1> MenuBar1::_implicitInstance;

void MenuBar1::ctblinit() {
    if (s_table) return;
    // MenuItem's operations, the own Constructor in the place of its no-argument one, then
    // MenuBar's, then the own methods.
    auto order = MenuBar::Lookup().dispatchOrder;
    // The index is right only while MenuBar's order begins with all of MenuItem's. With 5
    // operations in MenuItem and 7 in MenuBar, Constructor would land at index 5 and MenuBar's own
    // two would move to 6 and 7. order is a copy, so MenuBar's table is not touched.
    order.insert(
        order.begin() + static_cast<std::ptrdiff_t>(MenuItem::Lookup().dispatchOrder.size()),
        "Constructor");
    order.push_back("Untitled0");
    order.push_back("Untitled1");
    s_table = &RuntimeNewClass({
        .name = "MenuBar1.MenuBar1",
        .base = &MenuBar::Lookup(),
        .dispatchOrder = std::move(order),
        .members = {{"Untitled0", "%%", {PublicScope()}},
                    {"Untitled1", "%%", {PublicScope()}},
                    {"Constructor", "%%", {PublicScope()}}},
        .attributes = {PublicScope()},
        .factory = [] { return std::make_shared<MenuBar1>(); },
    });
}

const ClassTable& MenuBar1::Lookup() {
    ctblinit();
    return *s_table;
}

std::shared_ptr<MenuBar1> MenuBar1::Instance() {
    if (!_implicitInstance) {
        auto bar = RuntimeCheckCast<MenuBar1>(RuntimeNewObject(Lookup()));
        Deref(bar).Constructor();
        // Published only now, so nobody sees a half-built bar.
        _implicitInstance = std::move(bar);
    }
    // The caller gets a reference of its own, which keeps the bar alive even after
    // ImplicitInstanceExit.
    return _implicitInstance;
}

// The bar is destroyed here only if nobody else still holds it. A later call to Instance would
// build a new one.
void MenuBar1::ImplicitInstanceExit() { _implicitInstance = nullptr; }

void MenuBar1::Constructor() {
    Untitled0();
    Untitled1();
}

void MenuBar1::Untitled0() {
    auto fileMenu = NewEntry(MenuItem::Lookup(), "FileMenu", "&File");
    Deref(fileMenu).SetKeyboardShortcut("");
    // fileMenu is given up here, so Quit below reaches the menu through the bar.
    Append(std::move(fileMenu));

    auto fileQuit = NewEntry(QuitMenuItem::Lookup(), "FileQuit", "&Quit");
    Deref(fileQuit).SetKeyboardShortcut("Cmd+Q");
    AppendToMenu(*this, "FileMenu", std::move(fileQuit));
}

void MenuBar1::Untitled1() {
    auto editMenu = NewEntry(MenuItem::Lookup(), "EditMenu", "&Edit");
    Deref(editMenu).SetKeyboardShortcut("");
    Append(std::move(editMenu));

    auto editUndo = NewEntry(MenuItem::Lookup(), "EditUndo", "&Undo");
    Deref(editUndo).SetKeyboardShortcut("Cmd+Z");
    AppendToMenu(*this, "EditMenu", std::move(editUndo));

    // A separator keeps the shortcut of a new item.
    AppendToMenu(*this, "EditMenu", NewEntry(MenuItem::Lookup(), "UntitledMenu1", "-"));

    auto editCut = NewEntry(MenuItem::Lookup(), "EditCut", "Cu&t");
    Deref(editCut).SetKeyboardShortcut("Cmd+X");
    AppendToMenu(*this, "EditMenu", std::move(editCut));

    auto editCopy = NewEntry(MenuItem::Lookup(), "EditCopy", "&Copy");
    Deref(editCopy).SetKeyboardShortcut("Cmd+C");
    AppendToMenu(*this, "EditMenu", std::move(editCopy));

    auto editPaste = NewEntry(MenuItem::Lookup(), "EditPaste", "&Paste");
    Deref(editPaste).SetKeyboardShortcut("Cmd+V");
    AppendToMenu(*this, "EditMenu", std::move(editPaste));

    // The name and the caption differ: code that looks this item up needs "EditClear", though the
    // user sees Delete.
    auto editClear = NewEntry(MenuItem::Lookup(), "EditClear", "&Delete");
    Deref(editClear).SetKeyboardShortcut("");
    AppendToMenu(*this, "EditMenu", std::move(editClear));

    // The digits in the separators' names do not follow their position: UntitledMenu1 stands above
    // this one.
    AppendToMenu(*this, "EditMenu", NewEntry(MenuItem::Lookup(), "UntitledMenu0", "-"));

    auto editSelectAll = NewEntry(MenuItem::Lookup(), "EditSelectAll", "Select &All");
    Deref(editSelectAll).SetKeyboardShortcut("Cmd+A");
    AppendToMenu(*this, "EditMenu", std::move(editSelectAll));
}

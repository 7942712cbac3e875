/*
 * Keeps the window's frame settings as one constant property list and finds its menu items by
 * name. Layout gives the window the shared menu bar and then applies the list. The menu accessors
 * store nothing: a call searches the bar that the window has at that moment, so Layout must have
 * run before they are used.
 */
#include <memory>
#include <string_view>

#include "platform/runtime/nil.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/propertylist.h"
#include "platform/ui/propertylistwriter.h"
#include "shell/menubar1.h"
#include "window/window1.h"
#include "window/window1_propertylists.h"

using namespace platform;

namespace {

namespace pl = platform::propertylist;

// The window opens 1000 by 581, resizable between 64 by 64 and 32000 by 32000, and visible.
constexpr auto kFrameProperties = pl::MakePropertyList(
    pl::Integer("Placement", 0), pl::Integer("Width", 1000), pl::Integer("Height", 581),
    pl::Integer("MinWidth", 64), pl::Integer("MinHeight", 64), pl::Integer("MaxWidth", 32000),
    pl::Integer("MaxHeight", 32000), pl::Integer("Frame", 0), pl::Boolean("Composite", false),
    pl::Boolean("HasBackColor", false), pl::Color("BackColor", 0xFFFFFF),
    pl::String("Title", "Quorvane - Tavrenko"), pl::Boolean("Visible", true),
    pl::Boolean("FullScreen", false), pl::Boolean("MenuBarVisible", true),
    pl::Boolean("CloseButton", true), pl::Boolean("Resizeable", true),
    pl::Boolean("LiveResize", true), pl::Boolean("MaximizeButton", true),
    pl::Boolean("MinimizeButton", true), pl::Integer("MacProcID", 0));

// The item of the window's menu bar named name, anywhere in the bar's tree, as a T. Raises
// NilObjectException when the window has no menu bar.
template <class T = MenuItem>
std::shared_ptr<T> MenuBarItem(const Window& window, std::string_view name) {
    auto bar = window.MenuBar();
    return RuntimeCheckCast<T>(Deref(bar).Lookup(name));
}

}  // namespace

// The view points into a constant that lives as long as the program, so a caller may keep it. Its
// length has to travel with it, because the list holds zero bytes and a C string would end at the
// first.
std::string_view Window1FrameProperties() { return kFrameProperties.View(); }

void Window1::Layout() {
    // The very object the application holds, so both show one menu bar.
    SetMenuBar(MenuBar1::Instance());
    // The bar is already in place here, so MenuBarVisible is applied to a window that has one.
    SetProperties(*this, Window1FrameProperties());
}

// The string must match the item's name in the bar. The compiler cannot check this, so an item
// renamed there has to be renamed in its accessor too.
std::shared_ptr<MenuItem> Window1::EditMenu() const { return MenuBarItem(*this, "EditMenu"); }
std::shared_ptr<MenuItem> Window1::EditSelectAll() const {
    return MenuBarItem(*this, "EditSelectAll");
}
std::shared_ptr<MenuItem> Window1::UntitledMenu0() const {
    return MenuBarItem(*this, "UntitledMenu0");
}
std::shared_ptr<MenuItem> Window1::EditClear() const { return MenuBarItem(*this, "EditClear"); }
std::shared_ptr<MenuItem> Window1::EditPaste() const { return MenuBarItem(*this, "EditPaste"); }
std::shared_ptr<MenuItem> Window1::EditCopy() const { return MenuBarItem(*this, "EditCopy"); }
std::shared_ptr<MenuItem> Window1::EditCut() const { return MenuBarItem(*this, "EditCut"); }
std::shared_ptr<MenuItem> Window1::UntitledMenu1() const {
    return MenuBarItem(*this, "UntitledMenu1");
}
std::shared_ptr<MenuItem> Window1::EditUndo() const { return MenuBarItem(*this, "EditUndo"); }
std::shared_ptr<MenuItem> Window1::FileMenu() const { return MenuBarItem(*this, "FileMenu"); }
// Asks for the narrower QuitMenuItem, so the bar's item of this name must be of that class; the
// other accessors make do with MenuItem.
std::shared_ptr<QuitMenuItem> Window1::FileQuit() const {
    return MenuBarItem<QuitMenuItem>(*this, "FileQuit");
}
